// The main window's controls, their places and captions, the risk texts and the statistics panel.
#include "cleaner_shell/main/main_form.h"

#include <commctrl.h>

#include "cleaner_shell/common/shell_texts.h"
#include "controls/styler_button.h"
#include "engine/app_paths.h"
#include "engine/scan_risk_levels.h"
#include "engine/scan_settings.h"
#include "platform/check_path.h"
#include "platform/language.h"
#include "platform/program_folder.h"
#include "ui/control_table.h"
#include "ui/twips.h"

namespace cleaner {

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255), kBlack = RGB(0, 0, 0);

using platform::Lang;
using ui::ControlKind;
namespace t = texts;

// Buttons are ControlKind::Custom, so the table's factory, MakeButton, creates them as styled
// buttons.
constexpr ControlKind kButton = ControlKind::Custom, kLabel = ControlKind::Label, kLink = ControlKind::LinkLabel;

// Tahoma, drawn with ClearType, as every control of this window.
ui::FontSpec Tahoma(double points, bool bold = false, bool underline = false) {
  ui::FontSpec f;
  f.points = points;
  f.weight = bold ? FW_BOLD : FW_NORMAL;
  f.underline = underline;
  f.quality = CLEARTYPE_QUALITY;
  f.pitchAndFamily = DEFAULT_PITCH | FF_SWISS;
  return f;
}

// 20000 twips is far below the 8475-twip client height, so these controls exist for Tab and
// commands but are never seen. Rows with a top of 0 are the descriptions that PutPos places.
constexpr int kBelowView = 20000;  // top of the controls kept below the visible area
// The height PutPos gives to each centre button; the table gives the same 735.
constexpr int kCentreButtonHeight = 735;
constexpr COLORREF kGrey = RGB(128, 128, 128), kDarkGrey = RGB(64, 64, 64), kLinkBlue = RGB(0, 0, 255);
constexpr COLORREF kNone = ui::kNoColour;

// Creation order is Tab order. The left column keeps one step of 720 twips and the centre column one
// of 1380, so no button covers another or a description, and each description has three lines.
// The statistics labels leave room for their longest translation on one line. Captions left at 0
// are set by LangMainForm (built texts) or at creation (fixed texts).
const ui::ControlRow kControls[] = {
    {kStartScanPicCB, kButton, 60, 1680, 2400, 495, Tahoma(8.25), kNone, t::kQuickScan, t::kQuickScanTip},
    {kRestorePicCB, kButton, 60, 2400, 2400, 495, Tahoma(8.25), kNone, t::kRestore, t::kRestoreTip},
    {kShowIgnoresListCB, kButton, 60, 3120, 2400, 495, Tahoma(8.25), kNone, t::kIgnoreList, t::kIgnoreListTip},
    {kBtnAbout, kButton, 60, 3840, 2400, 495, Tahoma(8.25), kNone, t::kAbout, t::kAboutTip},
    {kBtnSettings, kButton, 60, 4560, 2400, 495, Tahoma(9), kNone, t::kSettings},
    {kBtnSchScan, kButton, 60, 5280, 2400, 495, Tahoma(9), kNone, t::kScheduleScan},
    {kOptionsPicCB, kButton, 60, 6000, 2400, 495, Tahoma(9), kNone, 0, t::kCustomScanTip},
    {kStartScanCB, kButton, 3960, 1920, 6375, 735, Tahoma(14.25), kNone, t::kScanRegistry, t::kScanRegistryTip},
    {kLabel8scan, kLabel, 4440, 0, 5730, 615, Tahoma(8.25), kGrey, t::kScanRegistryAbout},
    {kOptSpeedCB, kButton, 3960, 3300, 6375, 735, Tahoma(9.75, true), kNone, t::kSpeedUpWindows,
     t::kSpeedUpWindowsTip},
    {kLabel2op, kLabel, 4440, 0, 5730, 615, Tahoma(8.25), RGB(128, 0, 0), t::kSpeedUpWindowsAbout},
    {kBtnAdvTools, kButton, 3960, 4680, 6375, 735, Tahoma(14.25), kNone, t::kAdvancedTools, t::kAdvancedToolsAbout},
    {kLabel6in, kLabel, 4440, 0, 5730, 195, Tahoma(8.25), kGrey},
    {kLabel58, kLabel, 2520, 240, 4400, 375, Tahoma(14.25), RGB(170, 215, 66)},
    {kLabel59, kLabel, 2520, 720, 7935, 495, Tahoma(8.25), kWhite, t::kTagline},
    {kLabel1, kLabel, 3960, 1560, 5415, 300, Tahoma(8.25, true)},
    {kStaticsL, kLabel, 3360, 5865, 6000, 240, Tahoma(8.25), RGB(82, 139, 235), t::kScanStatistics},
    {kLastScanL, kLabel, 3720, 6240, 3000, 240, Tahoma(8.25), kDarkGrey, t::kLastScan},
    {kLastErrorsL, kLabel, 3720, 6600, 3000, 240, Tahoma(8.25), kDarkGrey, t::kErrorsLastTime},
    {kTotalErrorL, kLabel, 3720, 6960, 3000, 240, Tahoma(8.25), kDarkGrey, t::kErrorsInTotal},
    {kLastScanRL, kLabel, 6780, 6240, 4740, 240, Tahoma(8.25)},
    {kLastErrorsRL, kLabel, 6780, 6600, 3000, 240, Tahoma(8.25)},
    {kTotalErrorRL, kLabel, 6780, 6960, 3000, 240, Tahoma(8.25)},
    {kResetCounterL, kLink, 9960, 6960, 1500, 240, Tahoma(8.25, false, true), kBlack, t::kResetCounter,
     t::kResetCounterTip},
    {kHelpLCB, kButton, 9720, kBelowView, 1935, 615, Tahoma(8.25), kNone, t::kHelp, t::kHelpTip},
    {kCheckUpdatesLCB, kButton, 5850, kBelowView, 2700, 615, Tahoma(8.25), kNone, 0, t::kCheckForUpdatesTip},
    {kLangCB, kButton, 60, kBelowView, 1935, 615, Tahoma(8.25), kNone, t::kLanguage, t::kLanguageTip, false},
    {kBtnCloseForm, kButton, 11430, 50, 300, 300, Tahoma(8.25), kNone, 0, t::kCloseToTrayTip, false},
    {kBtnMinForm, kButton, 11130, 50, 300, 300, Tahoma(8.25), kNone, 0, t::kMinimiseToTrayTip, false},
    {kStartQuickScanCB, kButton, 3960, kBelowView, 1935, 615, Tahoma(8.25), kNone, 0, 0, false},
    {kStartFullScanCB, kButton, 3960, kBelowView, 1935, 615, Tahoma(8.25), kNone, 0, 0, false},
    {kCustomScanCB, kButton, 3960, kBelowView, 1935, 615, Tahoma(8.25), kNone, 0, 0, false},
    {kBackLCB, kLink, 60, kBelowView, 1935, 240, Tahoma(8.25, false, true), kLinkBlue, 0, 0, false},
    {kBarURLLCB, kLink, 60, kBelowView, 1935, 240, Tahoma(8.25, false, true), kLinkBlue, 0, 0, false},
};

// The look of the styled buttons.
struct ButtonLook {
  int id;
  int theme;
  int captionEffect;
  COLORREF effectColor;
  COLORREF foreColor;
  bool focusRect;
  const wchar_t* picture;  // in Graphics
};
// One row per styled button with a picture. Buttons without a row, such as language, close and
// minimise, keep the StylerButton defaults, because ApplyLook finds nothing for them.
const ButtonLook kLooks[] = {
    {kStartScanPicCB, 5, 1, kWhite, kBlack, false, L"Quick Scan Small.png"},
    {kRestorePicCB, 5, 1, kWhite, kBlack, false, L"Restore.png"},
    {kShowIgnoresListCB, 5, 1, kWhite, kBlack, false, L"Ignore.png"},
    {kBtnAbout, 5, 1, kWhite, kBlack, false, L"About.png"},
    {kBtnSettings, 5, 3, kWhite, kBlack, false, L"Main Settings.png"},
    {kBtnSchScan, 5, 3, kWhite, kBlack, false, L"Schedule Scan.png"},
    {kOptionsPicCB, 5, 3, kWhite, kBlack, false, L"Custom Scan Small.png"},
    {kStartScanCB, 4, 4, RGB(251, 254, 255), kBlack, false, L"Reg Scan.png"},
    {kOptSpeedCB, 4, 1, RGB(255, 128, 0), RGB(64, 64, 64), true, L"OptWin.png"},
    {kBtnAdvTools, 4, 4, kWhite, kBlack, true, L"AdvTools.png"},
    {kHelpLCB, 2, 1, kWhite, kWhite, true, L"Help.png"},
    {kCheckUpdatesLCB, 2, 1, kWhite, kWhite, true, L"Upgrade.png"},
};

void ApplyLook(controls::StylerButton* b, int id) {
  // A linear search that stops at the first row matching the id; ids are unique in kLooks, so at
  // most one row applies.
  for (const ButtonLook& look : kLooks) {
    if (look.id != id) continue;
    b->SetTheme(look.theme);
    b->SetRoundedValue(1);
    b->SetFocusDottedRect(look.focusRect);
    b->SetCaptionDisableColor(RGB(183, 182, 186));
    b->SetCaptionEffect(look.captionEffect);
    b->SetCaptionEffectColor(look.effectColor);
    b->SetForeColor(look.foreColor);
    // Only the theme-4 centre buttons get a horizontal shadow offset.
    if (look.theme == 4) b->SetShadowOffsetX(10);
    // The left column's captions are centred in the room right of their pictures.
    if (look.theme == 5) b->SetCaptionOffsetX(14);
    // The icon source is relative to the program folder, and the existence check below builds the
    // full path from the same string.
    const std::wstring picture = std::wstring(L"Graphics\\") + look.picture;
    b->SetIconSource(picture);
    // A picture that is not installed leaves the button without one.
    b->SetIcon(platform::CheckPathExist(platform::ProgramFolder() + L"\\" + picture));
    return;
  }
}

// The custom-control factory of the table: a styled button with its look.
HWND MakeButton(HWND parent, const ui::ControlRow& row) {
  // The position and size given here are placeholders; this function never applies the row's left,
  // top, width or height.
  controls::StylerButton* b = controls::StylerButton::Create(parent, row.id, 0, 0, 1, 1, nullptr, L"");
  if (!b) return nullptr;
  ApplyLook(b, row.id);
  // Rows marked not visible are hidden right after they are made; a failed creation returns
  // nullptr before any look is applied.
  if (!row.visible) ShowWindow(b->Handle(), SW_HIDE);
  return b->Handle();
}

}  // namespace

ui::ControlHost MainForm::Host() {
  // Built anew on each call but always points at the same fonts, colours and tips, so creating
  // controls and setting captions share one cache.
  ui::ControlHost host;
  host.parent = hwnd_;
  host.fonts = &fonts_;
  host.colours = &colours_;
  host.tips = &tips_;
  host.makeCustom = &MakeButton;
  return host;
}

void MainForm::CreateControls() {
  // The tool-tip window must exist before the table is created, so the rows' tip entries have
  // somewhere to go.
  tips_.Create(hwnd_);
  ui::CreateControls(kControls, Host());
  // Fixed texts that are not in the language table, set once here; LangMainForm does not change
  // them.
  SetText(kLabel58, L"Registry Velmora 2012");
  SetText(kLabel1, L"Please Select an Action");
}

void MainForm::Place(int id, int left, int top, int width, int height) {
  // Twips in, pixels out, through ui::PlaceTwips.
  ui::PlaceTwips(Control(id), left, top, width, height);
}

void MainForm::SetText(int id, const std::wstring& text) { SetWindowTextW(Control(id), text.c_str()); }

void MainForm::SetColor(int id, COLORREF color) { colours_.SetText(Control(id), color); }

COLORREF MainForm::TextColor(int id) const { return colours_.Text(Control(id)); }

void MainForm::LangMainForm() {
  // Risk-level texts are loaded with the rest of the language, before the table captions are set
  // from their entries.
  engine::LoadRiskLevelTexts();
  ui::SetCaptions(kControls, Host(), [](int entry) { return Lang(entry); });
  // The German caption of Custom Scan leaves room for the button's picture.
  SetText(kOptionsPicCB, (engine::Paths().LangFileName == L"German.lng" ? L"      " : L"") + Lang(t::kCustomScan));
  // The Check for Updates caption always starts with eight spaces, and the Custom Scan caption has
  // six more only for German.
  SetText(kCheckUpdatesLCB, L"        " + Lang(t::kCheckForUpdates));
  SetText(kLabel6in, L"* " + Lang(t::kAdvancedToolsAbout));
}

void MainForm::PutPos() {
  const int tops[] = {1920, 3300, 4680};
  const int buttons[] = {kStartScanCB, kOptSpeedCB, kBtnAdvTools};
  const int labels[] = {kLabel8scan, kLabel2op, kLabel6in};
  const int gaps[] = {20, 20, 100};
  for (int i = 0; i < 3; ++i) {
    Place(buttons[i], 3960, tops[i], 6375, kCentreButtonHeight);
    RECT r{};
    GetWindowRect(Control(buttons[i]), &r);
    // The button's real height is read back, so rounding from twips to pixels moves its
    // description with it.
    const std::int64_t height = ui::PixelsToTwipsY(r.bottom - r.top);
    const ui::ControlRow* desc = ui::RowOf(kControls, labels[i]);
    // Example: Scan Registry sits at 1920, plus 735, plus a gap of 20, which puts its description
    // at 2675; that description ends at 3290, below the next button at 3300. The third description
    // lands at 4680 + 735 + 100 = 5515 and ends at 5710, above the statistics at 5865. A label
    // missing from the table falls back to 555.
    Place(labels[i], 4440, static_cast<int>(tops[i] + height + gaps[i]), 5730, desc ? desc->height : 555);
  }
}

void MainForm::PutStatic() {
  const engine::ScanStatics& s = engine::Statics();
  constexpr COLORREF kRed = RGB(255, 0, 0), kGreen = RGB(0, 128, 0);
  // An empty last scan or the literal text "Error" shows as the "never" text in red; any other
  // text is shown as it is, in green.
  if (s.LastScanOperation.empty() || s.LastScanOperation == L"Error") {
    SetText(kLastScanRL, Lang(t::kNever));
    SetColor(kLastScanRL, kRed);
  } else {
    SetText(kLastScanRL, s.LastScanOperation);
    SetColor(kLastScanRL, kGreen);
  }
  const struct {
    int id;
    std::int64_t count;
  } counts[] = {{kLastErrorsRL, s.LastDetectedErrors}, {kTotalErrorRL, s.TotalDetectedErrors}};
  for (const auto& c : counts) {
    SetText(c.id, std::to_wstring(c.count));
    // Zero errors is shown in green and any other count in red; for example, 3 detected errors
    // shows "3" in red.
    SetColor(c.id, c.count == 0 ? kGreen : kRed);
  }
}

}  // namespace cleaner
