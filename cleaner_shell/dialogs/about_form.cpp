/*
 * The borderless About window. Build creates the hidden window, CreateControls runs on WM_CREATE
 * and lays out the table of labels and the close button over two PNG pictures, and LoadTexts then
 * fills in product and language texts. Open, ShowModal and Show all check Instance first, so only
 * one About window exists in this process at a time. The window follows the mouse itself while a
 * button is held, using capture and the dragButton_ and dragFrom_ fields.
 */
#include "cleaner_shell/dialogs/about_form.h"

#include <windowsx.h>

#include "cleaner_shell/common/shell_texts.h"
#include "cleaner_shell/common/shell_util.h"
#include "controls/styler_button.h"
#include "engine/product_info.h"
#include "platform/language.h"
#include "platform/program_folder.h"
#include "platform/shell_utils.h"
#include "platform/sounds.h"
#include "platform/window_utils.h"
#include "ui/control_table.h"
#include "ui/modal.h"
#include "ui/twips.h"

namespace cleaner {

namespace {

// The window's size in twips, converted to pixels when it is built.
constexpr int kWidthTwips = 5985;
constexpr int kHeightTwips = 4500;
constexpr COLORREF kBlack = RGB(0, 0, 0), kWhite = RGB(255, 255, 255), kLinkBlue = RGB(0, 0, 255);

// Only the weight is set; the font's name and size stay FontSpec's defaults.
ui::FontSpec Tahoma(bool bold = false) {
  ui::FontSpec f;
  f.weight = bold ? FW_BOLD : FW_NORMAL;
  return f;
}

using ui::ControlKind;
// Widths and heights leave room for the longest translation; the texts are set on load.
const ui::ControlRow kControls[] = {
    {kAboutLabel1, ControlKind::Label, 360, 320, 4500, 240, Tahoma(true), kWhite},
    {kVersionL, ControlKind::Label, 2520, 885, 1980, 240, Tahoma(true), kBlack},
    {kBuildL, ControlKind::Label, 4560, 885, 1320, 240, Tahoma(), kBlack},
    {kScanEngL, ControlKind::Label, 2520, 1245, 3360, 240, Tahoma(true), kBlack},
    {kCoRightsL, ControlKind::Label, 2520, 1560, 3360, 720, Tahoma(true), kBlack},
    {kWWWL, ControlKind::Label, 720, 2475, 1020, 240, Tahoma(true), kBlack},
    {kSiteURLL, ControlKind::LinkLabel, 1800, 2475, 3960, 240, Tahoma(), kLinkBlue},
    {kEmailL, ControlKind::Label, 720, 2820, 1020, 240, Tahoma(true), kBlack},
    {kSiteEmailL, ControlKind::LinkLabel, 1800, 2820, 3960, 240, Tahoma(), kLinkBlue},
    {kWarningL, ControlKind::Label, 360, 3480, 5400, 960, Tahoma(), RGB(64, 64, 64)},
    {kBtnCloseAbout, ControlKind::Custom, 5160, 240, 780, 420, Tahoma(true), ui::kNoColour, 0, texts::kCloseToTrayTip},
};

// The factory ControlHost calls for the Custom row. The 1x1 placement and the themed "X" button
// come from here; nullptr means it could not be made.
HWND MakeCloseButton(HWND parent, const ui::ControlRow& row) {
  controls::StylerButton* b = controls::StylerButton::Create(parent, row.id, 0, 0, 1, 1, nullptr, L"X");
  if (!b) return nullptr;
  b->SetTheme(4);
  b->SetRoundedValue(1);
  b->SetFocusDottedRect(false);
  return b->Handle();
}

}  // namespace

// The company name comes from the product info, and the trailing words come from the language.
std::wstring LegalNotice() {
  return L"Copyright \u00A9 2012 " + engine::Product().CompanyName + L". " + platform::Lang(texts::kLegalNotice);
}

AboutForm::AboutForm() : colours_(kBlack, kWhite) {}

ui::WindowClass AboutForm::Class() { return ShellClass(kClassName, IDC_ARROW); }

// Finds the window by its class among this process's top-level windows, so a window in another
// process is never returned.
AboutForm* AboutForm::Instance() { return FromHandle(OwnTopWindow(kClassName)); }

// An open window is restored to its normal state and brought forward instead of being built again.
AboutForm* AboutForm::Open(HWND owner) {
  if (AboutForm* open = Instance()) {
    ShowWindow(open->hwnd_, SW_SHOWNORMAL);
    SetForegroundWindow(open->hwnd_);
    return open;
  }
  AboutForm* form = Build(owner);
  if (form) ShowWindow(form->hwnd_, SW_SHOWNORMAL);
  return form;
}

AboutForm* AboutForm::Build(HWND owner) {
  ui::Placement at;
  at.parent = owner;
  at.width = ui::TwipsToPixelsX(kWidthTwips);
  at.height = ui::TwipsToPixelsY(kHeightTwips);
  // Centred on the screen, not on the owner.
  const POINT centre = platform::CentredOnScreen(at.width, at.height);
  at.x = centre.x;
  at.y = centre.y;
  at.style = WS_POPUP | WS_CLIPSIBLINGS;
  at.exStyle = WS_EX_TOOLWINDOW | WS_EX_CONTROLPARENT;  // not in the taskbar
  // Create sends WM_CREATE, so the controls exist before LoadTexts sets their texts.
  AboutForm* form = Create(std::unique_ptr<AboutForm>(new AboutForm()), at);
  if (!form) return nullptr;
  form->LoadTexts();
  return form;
}

void AboutForm::ShowModal(HWND owner) {
  if (Instance()) {
    Open(owner);  // brought forward, not opened twice
    return;
  }
  // ui::ShowModal returns only when the window is gone.
  if (AboutForm* form = Build(owner)) ui::ShowModal(form->hwnd_, owner);
}

// A hidden or null owner gets the modeless window with no owner at all.
void AboutForm::Show(HWND owner) {
  if (owner && IsWindowVisible(owner))
    ShowModal(owner);
  else
    Open(nullptr);
}

void AboutForm::CreateControls() {
  tips_.Create(hwnd_);
  ui::ControlHost host{hwnd_, &fonts_, &colours_, &tips_, &MakeCloseButton};
  ui::CreateControls(kControls, host);
  // The labels lie on the background picture.
  for (const ui::ControlRow& row : kControls)
    if (row.kind != ControlKind::Custom) colours_.SetTransparent(Control(row.id));
  // A missing picture file is left to Image32; the window is still built.
  const std::wstring graphics = platform::ProgramFolder() + L"\\Graphics\\";
  back_.LoadFile(graphics + L"AboutBack.png");
  logo_.LoadFile(graphics + L"AboutLogo.png");
}

void AboutForm::LoadTexts() {
  const engine::ProductInfo& app = engine::Product();
  // Control(id) looks the child up by id, so a row that failed to create gets no text.
  auto set = [this](int id, const std::wstring& text) { SetWindowTextW(Control(id), text.c_str()); };
  SetWindowTextW(hwnd_, platform::Lang(texts::kAbout).c_str());
  set(kAboutLabel1, L"Registry Velmora 2012");
  set(kVersionL, L"Version: " + app.AppVersion);
  set(kSiteURLL, app.CompanyWebSite);
  set(kSiteEmailL, app.CompanyEmail);
  // The host has no factory here because it only sets captions and creates nothing.
  ui::ControlHost host{hwnd_, &fonts_, &colours_, &tips_, nullptr};
  ui::SetCaptions(kControls, host, [](int entry) { return platform::Lang(entry); });
  set(kBuildL, L"Build: " + app.AppBuild + L"F");
  set(kScanEngL, platform::Lang(texts::kScanEngine) + L": " + app.ScanEngineVersion);
  set(kCoRightsL, LegalNotice());
  set(kWWWL, L"WWW :");
  set(kEmailL, L"Email :");
  set(kWarningL, platform::Lang(texts::kAboutWarning) + L" " + LegalNotice());
  // Transparent labels leave their old text behind: the window draws itself anew under them.
  RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

// Texts longer than 1023 characters come back cut off; id 0 reads the window's own caption.
std::wstring AboutForm::Text(int id) const {
  wchar_t text[1024] = L"";
  GetWindowTextW(id ? Control(id) : hwnd_, text, 1024);
  return text;
}

void AboutForm::OnLinkClick(int id) {
  const engine::ProductInfo& app = engine::Product();
  // Clicks on any other control are ignored without a sound.
  if (id != kSiteURLL && id != kSiteEmailL) return;
  platform::PlayClickSound();
  // A target the shell cannot open passes silently; the window stays open.
  platform::ShellOpen(id == kSiteURLL ? app.CompanyWebSite : L"mailto:" + app.CompanyEmail, L"");
}

void AboutForm::Unload() { PostUnload(); }

void AboutForm::OnPaint(HDC dc) {
  RECT client;
  GetClientRect(hwnd_, &client);
  FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  // The background picture spans 6015x4545 twips, a little beyond the 5985x4500 window, so no
  // white edge shows.
  back_.Render(dc, 0, 0, ui::TwipsToPixelsX(6015), ui::TwipsToPixelsY(4545));
  logo_.Render(dc, ui::TwipsToPixelsX(240), ui::TwipsToPixelsY(720), ui::TwipsToPixelsX(2085), ui::TwipsToPixelsY(1980));
}

void AboutForm::OnButtonDown(UINT msg, LPARAM lp) {
  // Any button drags the window. The window follows the pointer itself: the system's move loop,
  // started for another button than the left one, would hold on until a left click.
  dragButton_ = msg == WM_LBUTTONDOWN ? WM_LBUTTONUP : msg == WM_RBUTTONDOWN ? WM_RBUTTONUP : WM_MBUTTONUP;
  dragFrom_ = POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
  // Kept in screen coordinates because the window moves under the pointer, which would skew client
  // coordinates.
  ClientToScreen(hwnd_, &dragFrom_);
  SetCapture(hwnd_);
}

void AboutForm::OnDrag(LPARAM lp) {
  POINT now{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
  ClientToScreen(hwnd_, &now);
  RECT r;
  GetWindowRect(hwnd_, &r);
  // Moves by the pointer's change since the last move. If the pointer went from (100,50) to
  // (110,45), the window moves 10 right and 5 up.
  SetWindowPos(hwnd_, nullptr, r.left + now.x - dragFrom_.x, r.top + now.y - dragFrom_.y, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  // Each move measures from the previous one, so the steps never add up twice.
  dragFrom_ = now;
}

LRESULT AboutForm::HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_CREATE:
      CreateControls();
      return 0;
    case WM_COMMAND:
      if (LOWORD(wp) == kBtnCloseAbout && HIWORD(wp) == BN_CLICKED) Unload();
      // Link labels send STN_CLICKED when clicked.
      if ((LOWORD(wp) == kSiteURLL || LOWORD(wp) == kSiteEmailL) && HIWORD(wp) == STN_CLICKED) OnLinkClick(LOWORD(wp));
      if (LOWORD(wp) == IDCANCEL) Unload();  // Escape
      return 0;
    case WM_SETCURSOR: {
      const HWND over = reinterpret_cast<HWND>(wp);
      // Only the two link labels show the hand cursor; other children fall through to the default
      // handling.
      if (over == Control(kSiteURLL) || over == Control(kSiteEmailL)) {
        SetCursor(LoadCursorW(nullptr, IDC_HAND));
        return TRUE;
      }
      break;
    }
    case WM_CTLCOLORSTATIC:
      // LabelColours gives each label its colour and transparency.
      return reinterpret_cast<LRESULT>(colours_.Answer(reinterpret_cast<HDC>(wp), reinterpret_cast<HWND>(lp)));
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
      OnButtonDown(msg, lp);
      return 0;
    case WM_MOUSEMOVE:
      // Moves only while a drag is on and this window still holds the capture.
      if (dragButton_ && GetCapture() == hwnd_) OnDrag(lp);
      return 0;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
      // A release of another button than the one that started the drag leaves it going.
      if (msg == dragButton_) {
        dragButton_ = 0;
        if (GetCapture() == hwnd_) ReleaseCapture();
      }
      return 0;
    case WM_CAPTURECHANGED:
      // Losing capture to another window ends the drag without a release message.
      dragButton_ = 0;
      return 0;
    case WM_CLOSE:
      Unload();
      return 0;
    default:
      break;
  }
  return Default(msg, wp, lp);
}

}  // namespace cleaner
