/*
 * Builds the settings dialog from the table kRows: frames, check boxes, option buttons and push
 * buttons, each placed in twips inside its parent frame or in the dialog. Control finds any listed
 * control by walking its chain of parent frames. Creation uses the same lookup, so a frame must
 * come before its children in the table. Build creates the window, sets the captions, then fills
 * the boxes from the stored settings. OK saves the boxes' state and closes; Reset only refills the
 * boxes with the defaults; Cancel, Escape and the close box close without saving. The auto
 * shutdown box stays cleared and disabled while auto repair is unticked.
 */
#include "cleaner_shell/dialogs/settings_form.h"

#include "cleaner_shell/common/dialog_host.h"
#include "cleaner_shell/common/shell_texts.h"
#include "cleaner_shell/common/shell_util.h"
#include "controls/styler_button.h"
#include "engine/product_info.h"
#include "platform/language.h"
#include "platform/window_utils.h"
#include "ui/check_box.h"
#include "ui/dialog_keys.h"
#include "ui/frame.h"
#include "ui/modal.h"
#include "ui/option_button.h"
#include "ui/twips.h"

namespace cleaner {

namespace {

constexpr int kClientWidthTwips = 6600;
constexpr int kClientHeightTwips = 7185;

enum class Kind { Frame, Check, Option, Button };

// One control of the dialog. Its position and size are in twips, relative to its parent. caption
// and tip are entries for platform::Lang, and a tip of 0 means the control gets no tip.
struct Row {
  int id;
  Kind kind;
  int parent;  // a frame's id, 0: the dialog
  int left, top, width, height;
  int caption, tip;
};

// The Tab order is the table's order.
constexpr Row kRows[] = {
    {kFrameStartUP, Kind::Frame, 0, 120, 120, 6375, 1215, texts::kStartUpFrame, 0},
    {kChkAutoStart, Kind::Check, kFrameStartUP, 120, 240, 5895, 495, texts::kStartWithWindows, texts::kStartWithWindowsTip},
    {kChkAutoMonitor, Kind::Check, kFrameStartUP, 120, 600, 5775, 495, texts::kStartMonitor, texts::kStartMonitorTip},
    {kFrameMainWindowsView, Kind::Frame, 0, 120, 1440, 6375, 2415, texts::kMainWindowFrame, 0},
    {kChkAddTrayIcon, Kind::Check, kFrameMainWindowsView, 120, 240, 5895, 495, texts::kAddTrayIcon, texts::kAddTrayIconTip},
    {kChkMWMinTray, Kind::Check, kFrameMainWindowsView, 120, 600, 5895, 495, texts::kMinimiseToTrayBox, texts::kMinimiseToTrayBoxTip},
    {kFrameMainClose, Kind::Frame, kFrameMainWindowsView, 360, 1080, 5655, 1095, texts::kOnCloseFrame, 0},
    {kOptSendTray, Kind::Option, kFrameMainClose, 120, 240, 5295, 375, texts::kSendToTray, texts::kSendToTrayTip},
    {kOptEndApplication, Kind::Option, kFrameMainClose, 120, 600, 5295, 375, texts::kEndProgram, texts::kEndProgramTip},
    {kFrameScanWindowsView, Kind::Frame, 0, 120, 3960, 6375, 1935, texts::kScanWindowFrame, 0},
    {kChkCloseToTray, Kind::Check, kFrameScanWindowsView, 120, 240, 5895, 495, texts::kCloseToTrayBox, texts::kCloseToTrayBoxTip},
    {kChkMinToTray, Kind::Check, kFrameScanWindowsView, 120, 600, 5895, 495, texts::kMinimiseToTrayBox, texts::kMinimiseToTrayBoxTip},
    {kChkAutoRepair, Kind::Check, kFrameScanWindowsView, 120, 960, 5895, 495, texts::kAutoRepair, texts::kAutoRepairTip},
    {kChkAutoShutDown, Kind::Check, kFrameScanWindowsView, 120, 1320, 5895, 495, texts::kAutoShutDown, texts::kAutoShutDownTip},
    {kBtnSettingsLanguage, Kind::Button, 0, 120, 6000, 1815, 495, texts::kLanguage, texts::kLanguageTip},
    {kBtnSettingsCancel, Kind::Button, 0, 120, 6600, 1815, 495, texts::kCancel, 0},
    {kBtnSettingsReset, Kind::Button, 0, 2393, 6600, 1815, 495, texts::kResetDefaults, 0},
    {kBtnSettingsOK, Kind::Button, 0, 4680, 6600, 1815, 495, texts::kOK, 0},
};

ui::FontSpec DialogFont() {
  ui::FontSpec f;
  f.name = L"Arial";
  f.points = 8.25;
  f.charset = DEFAULT_CHARSET;  // the stored Arabic set would draw German letters wrongly
  return f;
}

// The left and the width are converted separately, and the right edge is x plus the converted
// width. For example, at 15 twips a pixel, a left of 120 and a width of 6375 give x = 8 and a
// right edge of 8 + 425 = 433.
RECT PixelsOf(const Row& r) {
  const int x = ui::TwipsToPixelsX(r.left), y = ui::TwipsToPixelsY(r.top);
  return RECT{x, y, x + ui::TwipsToPixelsX(r.width), y + ui::TwipsToPixelsY(r.height)};
}

}  // namespace

SettingsForm::SettingsForm() : colours_(GetSysColor(COLOR_WINDOWTEXT), RGB(255, 255, 255)) {}

ui::WindowClass SettingsForm::Class() { return ShellClass(kClassName, IDC_ARROW); }

SettingsForm* SettingsForm::Open(HWND owner) {
  SettingsForm* form = Build(owner);
  if (form) ShowWindow(form->hwnd_, SW_SHOW);
  return form;
}

SettingsForm* SettingsForm::Build(HWND owner) {
  const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
  const DWORD exStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;
  RECT r{0, 0, ui::TwipsToPixelsX(kClientWidthTwips), ui::TwipsToPixelsY(kClientHeightTwips)};
  AdjustWindowRectEx(&r, style, FALSE, exStyle);
  ui::Placement at;
  at.parent = owner;
  at.width = r.right - r.left;
  at.height = r.bottom - r.top;
  // This dialog is centred on the screen, not on its owner.
  const POINT centre = platform::CentredOnScreen(at.width, at.height);
  at.x = centre.x;
  at.y = centre.y;
  at.style = style;
  at.exStyle = exStyle;
  SettingsForm* form = Create(std::unique_ptr<SettingsForm>(new SettingsForm()), at);
  // When Create fails, nothing is set up and the caller gets nullptr. ShowModal then shows
  // nothing.
  if (!form) return nullptr;
  // Enter anywhere but on a push button is OK, as in a dialog.
  ui::SetDefaultButton(form->hwnd_, kBtnSettingsOK);
  // Load: the texts, then the controls from the settings.
  form->LoadSettingsFormLang();
  // The boxes are filled from the stored settings, so the dialog opens showing the current
  // choices.
  form->Show(ChoicesFromSettings());
  return form;
}

// The dialog is built hidden, and ui::ShowModal shows it over the owner.
void SettingsForm::ShowModal(HWND owner) {
  SettingsForm* form = Build(owner);
  if (form) ui::ShowModal(form->hwnd_, owner);
}

// The lookup recurses through the parents. For example, kOptSendTray is found inside
// kFrameMainClose, which is found inside kFrameMainWindowsView, which is found in the dialog. An
// id that is not in kRows, such as IDCANCEL, gives nullptr, and so does any control whose parent
// is missing.
HWND SettingsForm::Control(int id) const {
  for (const Row& r : kRows) {
    if (r.id != id) continue;
    HWND parent = r.parent ? Control(r.parent) : hwnd_;
    return parent ? GetDlgItem(parent, id) : nullptr;
  }
  return nullptr;
}

void SettingsForm::CreateControls() {
  tips_.Create(hwnd_);
  const HFONT font = fonts_.Get(DialogFont());
  for (const Row& r : kRows) {
    // A parent found only later in the table is not there yet, and the row is then skipped.
    HWND parent = r.parent ? Control(r.parent) : hwnd_;
    if (!parent) continue;
    const RECT at = PixelsOf(r);
    HWND made = nullptr;
    switch (r.kind) {
      case Kind::Frame:
        if (ui::Frame* f = ui::Frame::New(parent, r.id, at)) made = f->hwnd();
        break;
      case Kind::Check:
        if (ui::CheckBox* c = ui::CheckBox::New(parent, r.id, at)) made = c->hwnd();
        break;
      case Kind::Option:
        if (ui::OptionButton* o = ui::OptionButton::New(parent, r.id, at)) made = o->hwnd();
        break;
      case Kind::Button:
        if (controls::StylerButton* b = controls::StylerButton::Create(parent, r.id, at.left, at.top,
                                                                      at.right - at.left, at.bottom - at.top, nullptr, L"")) {
          b->SetTheme(4);
          b->SetRoundedValue(1);
          b->SetCaptionDisableColor(RGB(183, 182, 186));
          made = b->Handle();
        }
        break;
    }
    // Every control gets the same font from the cache. It is not redrawn here because the window
    // is still being created.
    if (made) SendMessageW(made, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  }
  // The design has the shutdown box disabled until auto repair is ticked.
  ui::SetControlEnabled(Control(kChkAutoShutDown), false);
}

// This also runs again from RecaptionShellWindows after the language chooser loads a language, so
// it resets every caption and tip from the table. Frames have no tip and keep none.
void SettingsForm::LoadSettingsFormLang() {
  SetWindowTextW(hwnd_, (engine::Product().AppName + L" - " + platform::Lang(texts::kSettings)).c_str());
  for (const Row& r : kRows) {
    HWND c = Control(r.id);
    if (!c) continue;
    SetWindowTextW(c, platform::Lang(r.caption).c_str());
    if (r.tip) tips_.Set(c, platform::Lang(r.tip));
  }
}

namespace {
// Any state other than unchecked, an indeterminate one included, counts as ticked.
bool Ticked(HWND control) { return SendMessageW(control, BM_GETCHECK, 0, 0) != BST_UNCHECKED; }
void Tick(HWND control, bool on) { SendMessageW(control, BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0); }
}  // namespace

// The model is read from the boxes as they show now. Nothing is read back from the stored
// settings.
SettingsModel SettingsForm::Shown() const {
  SettingsModel c;
  c.autoStart = Ticked(Control(kChkAutoStart));
  c.autoMonitor = Ticked(Control(kChkAutoMonitor));
  c.addTrayIcon = Ticked(Control(kChkAddTrayIcon));
  c.mainMinToTray = Ticked(Control(kChkMWMinTray));
  c.sendToTray = Ticked(Control(kOptSendTray));
  c.endApplication = Ticked(Control(kOptEndApplication));
  c.scanCloseToTray = Ticked(Control(kChkCloseToTray));
  c.scanMinToTray = Ticked(Control(kChkMinToTray));
  c.autoRepair = Ticked(Control(kChkAutoRepair));
  c.autoShutDown = Ticked(Control(kChkAutoShutDown));
  return c;
}

void SettingsForm::Show(const SettingsModel& c) {
  Tick(Control(kChkAutoStart), c.autoStart);
  Tick(Control(kChkAutoMonitor), c.autoMonitor);
  Tick(Control(kChkAddTrayIcon), c.addTrayIcon);
  Tick(Control(kChkMWMinTray), c.mainMinToTray);
  // A cleared option leaves the other as it is; the chosen one clears the other.
  Tick(Control(kOptSendTray), false);
  Tick(Control(kOptEndApplication), false);
  if (c.sendToTray) Tick(Control(kOptSendTray), true);
  if (c.endApplication) Tick(Control(kOptEndApplication), true);
  Tick(Control(kChkCloseToTray), c.scanCloseToTray);
  Tick(Control(kChkMinToTray), c.scanMinToTray);
  Tick(Control(kChkAutoRepair), c.autoRepair);
  Tick(Control(kChkAutoShutDown), c.autoShutDown);
  // The rule holds right after filling too, whatever order the boxes were set in.
  UpdateAutoShutDownBox();
}

void SettingsForm::UpdateAutoShutDownBox() {
  HWND box = Control(kChkAutoShutDown);
  // Unticking auto repair also clears the shutdown box. Shown therefore reports autoShutDown only
  // together with autoRepair, as long as each change to the repair box passes through here.
  if (Ticked(Control(kChkAutoRepair))) {
    ui::SetControlEnabled(box, true);
  } else {
    Tick(box, false);
    ui::SetControlEnabled(box, false);
  }
}

// The unloading_ check keeps a second OK, arriving before the posted unload closes the window,
// from saving again.
void SettingsForm::OnOK() {
  if (unloading_) return;
  SaveChoices(Shown());
  Unload();
}

// This does not save: the defaults are stored only if OK follows.
void SettingsForm::OnReset() {
  if (unloading_) return;
  Show(DefaultChoices());
}

void SettingsForm::OnCancel() { Unload(); }

// The close is posted rather than done at once. Repeated requests post it only once.
void SettingsForm::Unload() {
  if (unloading_) return;
  unloading_ = true;
  PostUnload();
}

LRESULT SettingsForm::HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_CREATE:
      CreateControls();
      return 0;
    case WM_COMMAND: {
      const int id = LOWORD(wp);
      const WORD code = HIWORD(wp);
      // The repair box may report a change either as ui::kValueChanged or as a click, and both
      // keep the shutdown rule.
      if (id == kChkAutoRepair && (code == ui::kValueChanged || code == BN_CLICKED)) {
        UpdateAutoShutDownBox();
      } else if (code == BN_CLICKED) {
        // The chooser opens over this dialog and recaptions it when a language loads.
        if (id == kBtnSettingsLanguage) Dialogs().ShowLanguageChooser(hwnd_);
        if (id == kBtnSettingsOK) OnOK();
        if (id == kBtnSettingsReset) OnReset();
        if (id == kBtnSettingsCancel || id == IDCANCEL) OnCancel();  // Escape too
      }
      return 0;
    }
    case WM_CTLCOLORSTATIC:
      return reinterpret_cast<LRESULT>(colours_.Answer(reinterpret_cast<HDC>(wp), reinterpret_cast<HWND>(lp)));
    // The close box acts as Cancel, so closing the dialog never saves.
    case WM_CLOSE:
      OnCancel();
      return 0;
    default:
      break;
  }
  return Default(msg, wp, lp);
}

}  // namespace cleaner
