/*
 * Builds and runs the launcher's single main window. Load creates the window and records it as the
 * instance. It then makes every control from the layout and wires their clicks and hover frames
 * back through the window handle. Next it fills the start page's status rows, the tray and the
 * captions, and may ask for the password before the animation, system panel and please-wait timer
 * start. After that, OnClick sends each control's click to a category switch, a hot-spot tool, a
 * header action or a tool start. The timer ticks the please-wait steps until they finish.
 */
#include "launcher/launcher_window.h"

#include <memory>

#include "controls/alpha_image_button.h"
#include "controls/ani_gif.h"
#include "controls/kit_button.h"
#include "controls/link_label.h"
#include "controls/styler_button.h"
#include "launcher/caption_rule.h"
#include "launcher/control_factory.h"
#include "launcher/dialogs.h"
#include "launcher/identity.h"
#include "launcher/launcher_box.h"
#include "launcher/launcher_layout.h"
#include "launcher/launcher_texts.h"
#include "launcher/password_store.h"
#include "launcher/system_info.h"
#include "launcher/tool_start.h"
#include "launcher/tray_menu_window.h"
#include "platform/language.h"
#include "platform/services.h"
#include "platform/sounds.h"
#include "platform/window_utils.h"
#include "ui/background_drag.h"
#include "ui/twips.h"

namespace launcher {

namespace {

constexpr COLORREF kChosen = RGB(173, 208, 255), kHeaderBack = RGB(22, 62, 120);

LauncherWindow* g_instance = nullptr;

// Layout sizes are kept in twips; these two turn them into pixels along each axis.
int X(int twips) { return ui::TwipsToPixelsX(twips); }
int Y(int twips) { return ui::TwipsToPixelsY(twips); }

// The header buttons' icons, beside their captions.
const struct {
  int id;
  const wchar_t* file;
} kIcons[] = {{kSettings, L"package_games_sports.png"}, {kWebSite, L"up.png"}, {kHelp, L"help_book.png"},
              {kAbout, L"emblem-info.png"}};

// The start page's rows: date label, message label and status picture of each.
constexpr COLORREF kFresh = RGB(0, 128, 0), kStaleDate = RGB(255, 128, 0), kStaleMessage = RGB(255, 0, 0);
const struct {
  StatusRow row;
  int date, message, picture;
} kStatusControls[] = {
    {StatusRow::Registry, kDateRegistry, kMsgRegistry, kStatusRegistry},
    {StatusRow::Disk, kDateDisk, kMsgDisk, kStatusDisk},
    {StatusRow::Services, kDateServices, kMsgServices, kStatusServices},
    {StatusRow::Shortcuts, kDateShortcuts, kMsgShortcuts, kStatusShortcuts},
};

}  // namespace

ui::WindowClass LauncherWindow::Class() {
  ui::WindowClass c{kClassName, 0, IDC_ARROW};
  // The window's icon is resource 1 of the running executable.
  c.icon = LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1));
  return c;
}

LauncherWindow* LauncherWindow::Instance() { return g_instance; }

LauncherWindow::~LauncherWindow() {
  // The instance pointer is cleared only when it still names this window, so destroying some other
  // instance leaves it alone.
  if (g_instance == this) g_instance = nullptr;
}

LauncherWindow* LauncherWindow::Load() {
  // Client area 11895 x 8085 twips, fixed single border, a minimise box, centred.
  const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
  // The client size is converted from twips, and AdjustWindowRectEx grows it to the outer size for
  // this style, so the client area keeps exactly the layout's size.
  RECT rc{0, 0, X(kClientWidth), Y(kClientHeight)};
  AdjustWindowRectEx(&rc, style, FALSE, 0);
  const int w = rc.right - rc.left, h = rc.bottom - rc.top;
  const POINT centre = platform::CentredOnScreen(w, h);
  ui::Placement at{nullptr, 0, centre.x, centre.y, w, h, style};
  at.text = L"Olvaren Registry Velmora 2012";
  LauncherWindow* window = Create(std::unique_ptr<LauncherWindow>(new LauncherWindow()), at);
  if (!window) return nullptr;
  // The instance is recorded before any control exists, so code run during the rest of the load
  // can already reach the window through Instance.
  g_instance = window;
  const HWND self = window->hwnd_;
  window->tips_.Create(self);
  window->faceHeader_.LoadFile(GraphicsFile(L"launcher_header.png"));
  window->faceBody_.LoadFile(GraphicsFile(L"launcher_back.png"));
  ControlEvents events;
  // The handlers capture the HWND, not the object, and look the window up on each call. A click
  // that arrives after the window is gone finds nothing and does nothing.
  events.click = [self](int id) {
    if (LauncherWindow* w = FromHandle(self)) w->OnClick(id);
  };
  events.showFrame = [self](int link, int frame, bool visible) {
    if (LauncherWindow* w = FromHandle(self)) w->ShowFrame(link, frame, visible);
  };
  MakeControls(self, window->fonts_, events, window->made_);

  // The load sequence.
  window->FillStatusRows();
  window->tray_ = TrayMenuWindow::Create([self] {
    if (LauncherWindow* w = FromHandle(self)) w->Restore();
  });
  if (window->tray_) window->tray_->SetCaptions();
  // Every icon source is set in one pass before any icon is switched on in the next.
  for (const auto& icon : kIcons) {
    if (controls::StylerButton* b = window->Styler(icon.id)) b->SetIconSource(GraphicsFile(icon.file));
  }
  for (const auto& icon : kIcons) {
    if (controls::StylerButton* b = window->Styler(icon.id)) b->SetIcon(true);
  }
  // Sets the whole window's alpha to 243 on the usual 0–255 scale.
  platform::SetWindowAlpha(self, 243);
  // Captions are applied before the lock, so the window already carries its texts while the
  // password prompt runs.
  window->ApplyCaptions();
  // The lock: without the right password the launcher is never shown.
  if (PasswordSet()) {
    // The window stays disabled while the modal prompt runs, so it cannot be used behind the
    // prompt.
    EnableWindow(self, FALSE);
    const bool accepted = AskPassword(self);
    // The window may no longer exist once the prompt returns, so IsWindow is checked as well as
    // the answer. On refusal the tray and the window are both destroyed, and Load reports failure.
    if (!accepted || !IsWindow(self)) {
      if (window->tray_) DestroyWindow(window->tray_->hwnd());
      if (IsWindow(self)) DestroyWindow(self);
      return nullptr;
    }
    EnableWindow(self, TRUE);
  }
  controls::AniGifEarly(window->Control(kAniGif)).LoadFile(GraphicsFile(L"lod.gif"), false);
  window->ShowSystemInfo();
  // SetTimer returns zero on failure, so timerRunning_ is false whenever the please-wait steps
  // will never tick.
  window->timerRunning_ = SetTimer(self, kPleaseWaitTimer, kPleaseWaitMs, nullptr) != 0;
  return window;
}

// ---------------------------------------------------------------- controls

HWND LauncherWindow::Control(int id) const { return made_.Control(id); }
controls::LinkLabel* LauncherWindow::Link(int id) const { return controls::LinkLabel::FromHandle(Control(id)); }
controls::KitButton* LauncherWindow::Kit(int id) const { return controls::KitButton::FromHandle(Control(id)); }
controls::StylerButton* LauncherWindow::Styler(int id) const {
  return controls::StylerButton::FromHandle(Control(id));
}
LauncherBox* LauncherWindow::Box(int id) const { return made_.Box(id); }

void LauncherWindow::ApplyCaptions() {
  SetHotSpotTips();
  const int bound = platform::LanguageTexts().Bound();
  for (const Row& row : Layout()) {
    // A row whose Tag has no entry within the language table's bound, or whose control was never
    // made, keeps its current text.
    const auto entry = TagEntry(row.tag, bound);
    const HWND control = Control(row.id);
    if (!entry || !control) continue;
    const std::wstring& text = platform::Lang(*entry);
    // Every kind with a caption mirrors it as its window text.
    if (row.kind == Kind::Label || row.kind == Kind::Link || row.kind == Kind::Kit || row.kind == Kind::Styler)
      SetWindowTextW(control, text.c_str());
  }
}

// ---------------------------------------------------------------- start page

void LauncherWindow::FillStatusRows() {
  const std::wstring placeholder = platform::Lang(kPlaceholderEntry);
  for (const auto& c : kStatusControls) {
    // The same placeholder is handed to both the caption read and the evaluation, so a row whose
    // caption is still the placeholder is judged against that same text.
    const std::wstring caption = ReadRowCaption(SpecOf(c.row), placeholder, platform::Services().LocalTime());
    SetWindowTextW(Control(c.date), caption.c_str());
    EvaluateRow(c.row, caption, placeholder);
  }
}

void LauncherWindow::EvaluateRow(StatusRow row, const std::wstring& caption, const std::wstring& placeholder) {
  const StatusRowSpec& rowSpec = SpecOf(row);
  const bool fresh = IsFresh(rowSpec, caption, placeholder, platform::Services().LocalTime());
  for (const auto& c : kStatusControls) {
    // Only the kStatusControls entry for this row is touched. A row missing from the table is
    // still recorded in rowFresh_ below.
    if (c.row != row) continue;
    if (LauncherBox* page = Box(kStartPage)) {
      page->Labels().SetText(Control(c.date), fresh ? kFresh : kStaleDate);
      page->Labels().SetText(Control(c.message), fresh ? kFresh : kStaleMessage);
    }
    if (auto* picture = controls::AlphaImageButton::FromHandle(Control(c.picture))) {
      picture->LoadPicture(GraphicsFile(fresh ? kCheckPicture : kCrossPicture));
      ShowWindow(picture->hwnd(), SW_SHOW);
    }
    // Once one row is stale the overall picture is the cross.
    if (!fresh) {
      if (auto* overall = controls::AlphaImageButton::FromHandle(Control(kStatusOverall)))
        overall->LoadPicture(GraphicsFile(kCrossPicture));
      overallStale_ = true;
    }
    SetWindowTextW(Control(c.message), platform::Lang(fresh ? rowSpec.freshEntry : rowSpec.staleEntry).c_str());
    for (int id : {c.date, c.message, c.picture}) InvalidateRect(Control(id), nullptr, TRUE);
  }
  // The result is stored under the row's integer value; RowFresh reports nullopt for any row never
  // evaluated.
  rowFresh_[static_cast<int>(row)] = fresh;
}

std::optional<bool> LauncherWindow::RowFresh(StatusRow row) const {
  const auto it = rowFresh_.find(static_cast<int>(row));
  if (it == rowFresh_.end()) return std::nullopt;
  return it->second;
}

void LauncherWindow::ShowSystemInfo() {
  const SystemInfo info = GatherSystemInfo();
  const PanelValues values = ReadPanelValues(info);
  SetWindowTextW(Control(kPanelText), ComposePanel(values).c_str());
  const std::wstring owner =
      ShellRegRead(L"HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\RegisteredOwner");
  // The welcome line combines the language's greeting with the owner name that the shell read
  // returned.
  SetWindowTextW(Control(kWelcome), WelcomeLine(platform::Lang(texts::kWelcome), owner).c_str());
  SetWindowTextW(Control(kProcessorLabel), ProcessorLabel(values.processor).c_str());
}

// ---------------------------------------------------------------- handlers

void LauncherWindow::OnClick(int id) {
  const HWND self = hwnd_;
  // Category buttons are checked first, so an id that is both a category button and a tool is
  // treated as a category.
  for (const Category& c : Categories())
    if (c.button == id) return ChooseCategory(id);
  // Hot spots 4 to 7 (inclusive) start the tool that belongs to the current category. The load
  // sound is played here, which is why the start is told to play none.
  if (id >= kHotSpot4 && id <= kHotSpot7) {
    platform::PlayFormLoadSound();
    if (auto start = HotSpotTool(id, category_)) {
      start->sound = Sound::None;  // played already
      StartTool(*start, self);
    }
    return;
  }
  switch (id) {
    case kExit:
    case kClose:
      return End();
    case kMinimise:
      ShowWindow(self, SW_MINIMIZE);
      return;
    case kWebSite:
      platform::PlayFormLoadSound();
      OpenAddress(ThisLauncher().MakerWebSite);
      return;
    case kSettings:
      return ShowSettings(self);
    case kAbout:
      return ShowAbout(self);
    default:
      break;
  }
  // Any id not handled above is looked up as a tool. The launcher ends only when EndsLauncher
  // names that id and the tool actually started.
  if (const auto start = ToolOf(id)) {
    const bool started = StartTool(*start, self);
    // Only a locker that really started may take the launcher's place.
    if (started && EndsLauncher(id)) End();
  }
}

void LauncherWindow::ChooseCategory(int button) {
  platform::PlayClickSound();
  const Category* chosen = nullptr;
  // If several categories share the button, the last one found wins.
  for (const Category& c : Categories())
    if (c.button == button) chosen = &c;
  if (!chosen) return;
  // A button that could not be made is passed over, as every other step of the switch.
  const auto setValue = [this](int id, bool value) {
    if (controls::KitButton* b = Kit(id)) b->SetValue(value);
  };
  const auto setBack = [this](int id, COLORREF colour) {
    if (controls::KitButton* b = Kit(id)) b->SetBackColor(colour);
  };
  SetCategoryText(std::to_wstring(chosen->number));
  for (const Category& c : Categories())
    if (c.button != button) setValue(c.button, false);
  if (button == kCat1) setValue(kCat8, false);
  if (button == kCat3) setValue(kCat3, true);
  // The chosen page is moved to the frame origin and raised without resizing or activation. Only
  // then are all other pages and the start page's overlays hidden, so the content area is never
  // left empty.
  const HWND page = Control(chosen->page);
  SetWindowPos(page, HWND_TOP, X(kFrameLeft), Y(kFrameTop), 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
  ShowWindow(page, SW_SHOW);
  for (const Category& c : Categories())
    if (c.page != chosen->page) ShowWindow(Control(c.page), SW_HIDE);
  for (int id : {kQuickInfo, kPleaseWait, kCover, kStartPage}) ShowWindow(Control(id), SW_HIDE);
  // Only the chosen button gets the highlight colour; every other category button, and kCat8, gets
  // the column colour.
  for (const Category& c : Categories()) setBack(c.button, c.button == button ? kChosen : kColumnBack);
  setBack(kCat8, kColumnBack);
}

void LauncherWindow::SetCategoryText(const std::wstring& text) {
  category_ = text;
  for (int id = kHotSpot4; id <= kHotSpot7; ++id)
    if (const auto shown = HotSpotVisible(id, text)) ShowWindow(Control(id), *shown ? SW_SHOW : SW_HIDE);
  SetHotSpotTips();
}

void LauncherWindow::SetHotSpotTips() {
  for (int id = kHotSpot4; id <= kHotSpot7; ++id) {
    // An entry of 0 means the hot spot has no tip in this category, so its tip is set to empty
    // text.
    const int entry = HotSpotTip(id, category_);
    tips_.Set(Control(id), entry ? platform::Lang(entry) : std::wstring());
  }
}

void LauncherWindow::ShowFrame(int link, int frame, bool visible) {
  // A link with no layout row asks for box 0; otherwise the frame is shown on the box that is the
  // row's parent.
  if (LauncherBox* box = Box(RowOf(link) ? RowOf(link)->parent : 0)) box->ShowFrame(frame, visible);
}

void LauncherWindow::PleaseWaitTick() {
  const PleaseWait::Step step = pleaseWait_.Tick();
  // Until PleaseWait reports finished, each tick only shows the step's text. The finishing tick
  // hides the overlays and stops the timer for good.
  if (!step.finished) {
    SetWindowTextW(Control(kStepText), platform::Lang(step.entry).c_str());
    return;
  }
  ShowWindow(Control(kPleaseWait), SW_HIDE);
  ShowWindow(Control(kCover), SW_HIDE);
  KillTimer(hwnd_, kPleaseWaitTimer);
  timerRunning_ = false;
}

void LauncherWindow::Restore() {
  // SW_RESTORE brings a minimised window back, and SW_SHOW covers one that was hidden.
  ShowWindow(hwnd_, SW_RESTORE);
  ShowWindow(hwnd_, SW_SHOW);
  SetForegroundWindow(hwnd_);
}

void LauncherWindow::End() { platform::Services().ExitProcess(0); }

LRESULT LauncherWindow::HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_TIMER:
      if (wp == kPleaseWaitTimer) PleaseWaitTick();
      return 0;
    case WM_MOUSEMOVE:
      // Dragging by the window's own surface moves the window.
      if (wp == MK_LBUTTON) ui::DragByBackground(hwnd_);
      return 0;
    case WM_CLOSE:
      // Closing ends the process outright rather than destroying the window.
      End();
      return 0;
    case WM_DESTROY:
      KillTimer(hwnd_, kPleaseWaitTimer);
      // PostQuitMessage runs only when SetQuitOnDestroy(true) was called, as Main does; otherwise
      // the message loop keeps running after the window is destroyed.
      if (quitOnDestroy_) PostQuitMessage(0);
      return 0;
    default:
      return Default(msg, wp, lp);
  }
}

void LauncherWindow::OnPaint(HDC dc) {
  RECT rc;
  GetClientRect(hwnd_, &rc);
  // The header band is 1050 twips high; the body fills the rest of the client area.
  const int headerHeight = Y(1050);
  RECT header{0, 0, rc.right, headerHeight}, body{0, headerHeight, rc.right, rc.bottom};
  // Each part falls back to a solid colour when its picture is empty or fails to render. For
  // example, a missing header file leaves a dark blue band across the top.
  if (faceHeader_.Empty() || !faceHeader_.Render(dc, 0, 0, rc.right, headerHeight)) {
    ui::Brush b = ui::SolidBrush(kHeaderBack);
    FillRect(dc, &header, b);
  }
  if (faceBody_.Empty() || !faceBody_.Render(dc, 0, headerHeight, rc.right, rc.bottom - headerHeight)) {
    ui::Brush b = ui::SolidBrush(RGB(255, 255, 255));
    FillRect(dc, &body, b);
  }
}

}  // namespace launcher
