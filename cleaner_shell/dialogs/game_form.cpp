#include "cleaner_shell/dialogs/game_form.h"

#include "cleaner_shell/common/shell_texts.h"
#include "cleaner_shell/common/shell_util.h"
#include "platform/check_path.h"
#include "platform/language.h"
#include "platform/program_folder.h"
#include "platform/window_utils.h"
#include "ui/twips.h"
#include "wizard/qscan_controls.h"

namespace cleaner {

namespace {

// The window's size in twips, converted to pixels in Open.
constexpr int kWidthTwips = 5775;
constexpr int kHeightTwips = 4890;
// The white panel in front of the player that holds the game buttons; their clicks go on to the
// games window.
class GamePanel : public ui::Window<GamePanel> {
 public:
  // Returns the panel's handle, or nullptr when it could not be created.
  static HWND New(HWND parent, int id, const RECT& at) {
    ui::Placement p;
    p.parent = parent;
    p.id = id;
    p.x = at.left;
    p.y = at.top;
    p.width = at.right - at.left;
    p.height = at.bottom - at.top;
    p.style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
    p.exStyle = WS_EX_CONTROLPARENT;
    GamePanel* panel = Create(std::unique_ptr<GamePanel>(new GamePanel()), p);
    return panel ? panel->hwnd() : nullptr;
  }

 private:
  friend class ui::Window<GamePanel>;
  GamePanel() = default;
  static ui::WindowClass Class() { return ui::WindowClass{L"ClerovanGamePanel"}; }
  void OnPaint(HDC dc) {
    RECT rc;
    GetClientRect(hwnd_, &rc);
    FillRect(dc, &rc, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  }
  LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
    // Passing commands to the parent lets GameForm::OnCommand see the game buttons, which are
    // children of the panel and not of the window.
    if (msg == WM_COMMAND) return SendMessageW(GetParent(hwnd_), msg, wp, lp);
    return Default(msg, wp, lp);
  }
};

// Converts the corner and the size separately: Twips(480, 480, 4815, 3615) spans from the pixels
// of 480 to those of 480 plus those of 4815.
RECT Twips(int left, int top, int width, int height) {
  const int x = ui::TwipsToPixelsX(left), y = ui::TwipsToPixelsY(top);
  return RECT{x, y, x + ui::TwipsToPixelsX(width), y + ui::TwipsToPixelsY(height)};
}

// The three game items get command ids kGame1MC to kGame1MC+2. The pop-up's and the exit item's
// empty texts are filled in by LoadGameLang, and the bar owns the pop-up.
HMENU MakeMenu() {
  HMENU games = CreatePopupMenu();
  for (int i = 0; i < 3; ++i) AppendMenuW(games, MF_STRING, kGame1MC + i, kGames[i].menuText);
  AppendMenuW(games, MF_SEPARATOR, 0, nullptr);
  AppendMenuW(games, MF_STRING, kExitMC, L"");
  HMENU bar = CreateMenu();
  AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(games), L"");
  return bar;
}

}  // namespace

ui::WindowClass GameForm::Class() { return ShellClass(kClassName, IDC_ARROW); }

GameForm* GameForm::Instance() { return FromHandle(OwnTopWindow(kClassName)); }

GameForm* GameForm::Open() {
  if (GameForm* open = Instance()) {
    ShowWindow(open->hwnd_, SW_SHOWNORMAL);
    SetForegroundWindow(open->hwnd_);
    return open;
  }
  ui::Placement at;
  at.width = ui::TwipsToPixelsX(kWidthTwips);
  at.height = ui::TwipsToPixelsY(kHeightTwips);
  RECT around = platform::ScreenRect();
  // Centres on the scan window only while it is visible; otherwise it centres on the whole screen.
  if (HWND scan = OwnTopWindow(wizard::kScanWindowClass); scan && IsWindowVisible(scan)) GetWindowRect(scan, &around);
  const POINT centre = platform::CentredIn(around, at.width, at.height);
  at.x = centre.x;
  at.y = centre.y;
  at.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
  at.exStyle = WS_EX_DLGMODALFRAME | WS_EX_TOOLWINDOW | WS_EX_CONTROLPARENT;  // not in the taskbar
  at.text = L"Play Game.................";
  at.menu = MakeMenu();
  GameForm* form = Create(std::unique_ptr<GameForm>(new GameForm()), at);
  if (!form) {
    // The menu is attached only by a successful Create, so on failure it is destroyed here.
    DestroyMenu(at.menu);
    return nullptr;
  }
  form->LoadGameLang();
  ShowWindow(form->hwnd_, SW_SHOWNORMAL);
  return form;
}

HWND GameForm::Control(int id) const {
  // The game buttons are children of the panel, so they are looked up there; every other id is
  // looked up on the window.
  if (id >= kGame1CB && id <= kGame3CB) return GetDlgItem(frame_, id);
  return GetDlgItem(hwnd_, id);
}

void GameForm::CreateControls() {
  // The player covers the window; the panel of buttons lies in front of it.
  standIn_ = ui::MovieStandIn::New(hwnd_, kGamePlayer, Twips(0, 0, kWidthTwips, 4935));
  player_ = standIn_;
  frame_ = GamePanel::New(hwnd_, kGameFrame, Twips(480, 480, 4815, 3615));
  // Raised above the player, which was created first and covers the whole window.
  if (frame_) SetWindowPos(frame_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  ui::FontSpec font;
  font.name = L"MS Sans Serif";
  font.points = 9.75;
  font.weight = FW_BOLD;
  for (int i = 0; i < 3; ++i) {
    // Each button sits 960 twips below the previous one: tops at 360, 1320 and 2280 inside the
    // panel.
    const RECT r = Twips(840, 360 + 960 * i, 3255, 735);
    HWND b = CreateWindowExW(0, L"BUTTON", kGames[i].caption, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON,
                             r.left, r.top, r.right - r.left, r.bottom - r.top, frame_,
                             reinterpret_cast<HMENU>(static_cast<INT_PTR>(kGame1CB + i)), GetModuleHandleW(nullptr),
                             nullptr);
    SendMessageW(b, WM_SETFONT, reinterpret_cast<WPARAM>(fonts_.Get(font)), FALSE);
  }
}

void GameForm::LoadGameLang() {
  HMENU bar = Menu();
  // Position 0 of the bar, the pop-up, is addressed by position; the exit item is addressed by
  // command id.
  platform::SetMenuText(bar, 0, true, platform::Lang(texts::kGamesMenu));
  platform::SetMenuText(bar, kExitMC, false, platform::Lang(texts::kExitGames));
  DrawMenuBar(hwnd_);
  if (standIn_) standIn_->SetNotice(platform::Lang(texts::kCannotPlayHere));
}

void GameForm::PlayGame(int game) {
  // Only games 0 to 2 exist; any other index does nothing.
  if (game < 0 || game > 2) return;
  const std::wstring path = platform::ProgramFolder() + kGames[game].file;
  // A missing file does nothing: the buttons and any game that plays stay as they are.
  if (!platform::CheckPathExist(path)) return;
  // The panel stays hidden from here on, so the buttons do not come back after a game.
  ShowWindow(frame_, SW_HIDE);
  if (!player_) return;
  player_->Stop();
  player_->Movie(path, kGames[game].caption);
}

void GameForm::OnExit() {
  if (player_) player_->Stop();
  PostUnload();
}

// Buttons and menu items both map to the game index 0 to 2.
void GameForm::OnCommand(int id) {
  if (id >= kGame1CB && id <= kGame3CB) PlayGame(id - kGame1CB);
  if (id >= kGame1MC && id <= kGame3MC) PlayGame(id - kGame1MC);
  if (id == kExitMC) OnExit();
}

LRESULT GameForm::HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_CREATE:
      CreateControls();
      return 0;
    case WM_COMMAND:
      // Menu commands carry 0 in the high word, and BN_CLICKED is 0 as well, so both menu and
      // button clicks pass this test.
      if (HIWORD(wp) == BN_CLICKED || HIWORD(wp) == 0) OnCommand(LOWORD(wp));
      return 0;
    default:
      break;
  }
  return Default(msg, wp, lp);
}

}  // namespace cleaner
