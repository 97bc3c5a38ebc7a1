// The main window's controls, their places and captions, the risk texts and the statistics panel.
#include "cleaner_shell/main_form.h"

#include <commctrl.h>

#include "controls/styler_button.h"
#include "engine/app_globals.h"
#include "engine/scan_risk_levels.h"
#include "engine/scan_settings.h"
#include "platform/check_path.h"
#include "platform/language.h"
#include "platform/program_folder.h"
#include "ui/twips.h"

namespace cleaner {

namespace {

using platform::Lang;

// How CreateControls makes a control: Button is a styled button, while Label and LinkLabel are
// STATIC windows. LinkLabel also gets SS_NOTIFY, so its clicks reach OnCommand.
enum class Kind { Button, Label, LinkLabel };

// CreateControls shares one font among all controls whose three fields are equal.
struct FontSpec {
  int tenthsPt;  // 825 = 8.25 pt
  bool bold = false;
  bool underline = false;
};

struct ControlSpec {
  int id;
  Kind kind;
  int left, top, width, height;  // twips of the client area
  FontSpec font;
  // Hidden controls are still created, placed, and given fonts and texts.
  bool visible = true;
};

// 20000 twips lies far below the 8475-twip client height, so these controls exist but stay out of
// sight.
constexpr int kBelowView = 20000;  // top of the controls kept below the visible area
// The height that both the table rows and PutPos give the three centre buttons.
constexpr int kCentreButtonHeight = 735;

// Creation order is Tab order. The left column keeps one step of 720 twips and the centre column one
// of 1380, so no button covers another or a description, and each description has three lines.
// The statistics labels leave room for their longest translation on one line.
const ControlSpec kControls[] = {
    {kStartScanPicCB, Kind::Button, 60, 1680, 2400, 495, {825}},
    {kRestorePicCB, Kind::Button, 60, 2400, 2400, 495, {825}},
    {kShowIgnoresListCB, Kind::Button, 60, 3120, 2400, 495, {825}},
    {kBtnAbout, Kind::Button, 60, 3840, 2400, 495, {825}},
    {kBtnSettings, Kind::Button, 60, 4560, 2400, 495, {900}},
    {kBtnSchScan, Kind::Button, 60, 5280, 2400, 495, {900}},
    {kOptionsPicCB, Kind::Button, 60, 6000, 2400, 495, {900}},
    {kStartScanCB, Kind::Button, 3960, 1920, 6375, 735, {1425}},
    {kLabel8scan, Kind::Label, 4440, 0, 5730, 615, {825}},
    {kOptSpeedCB, Kind::Button, 3960, 3300, 6375, 735, {975, true}},
    {kLabel2op, Kind::Label, 4440, 0, 5730, 615, {825}},
    {kBtnAdvTools, Kind::Button, 3960, 4680, 6375, 735, {1425}},
    {kLabel6in, Kind::Label, 4440, 0, 5730, 195, {825}},
    {kLabel58, Kind::Label, 2520, 240, 4400, 375, {1425}},
    {kLabel59, Kind::Label, 2520, 720, 7935, 495, {825}},
    {kLabel1, Kind::Label, 3960, 1560, 5415, 300, {825, true}},
    {kStaticsL, Kind::Label, 3360, 5865, 6000, 240, {825}},
    {kLastScanL, Kind::Label, 3720, 6240, 3000, 240, {825}},
    {kLastErrorsL, Kind::Label, 3720, 6600, 3000, 240, {825}},
    {kTotalErrorL, Kind::Label, 3720, 6960, 3000, 240, {825}},
    {kLastScanRL, Kind::Label, 6780, 6240, 4740, 240, {825}},
    {kLastErrorsRL, Kind::Label, 6780, 6600, 3000, 240, {825}},
    {kTotalErrorRL, Kind::Label, 6780, 6960, 3000, 240, {825}},
    {kResetCounterL, Kind::LinkLabel, 9960, 6960, 1500, 240, {825, false, true}},
    {kHelpLCB, Kind::Button, 9720, kBelowView, 1935, 615, {825}},
    {kCheckUpdatesLCB, Kind::Button, 5850, kBelowView, 2700, 615, {825}},
    {kLangCB, Kind::Button, 60, kBelowView, 1935, 615, {825}, false},
    {kBtnCloseForm, Kind::Button, 11430, 50, 300, 300, {825}, false},
    {kBtnMinForm, Kind::Button, 11130, 50, 300, 300, {825}, false},
    {kStartQuickScanCB, Kind::Button, 3960, kBelowView, 1935, 615, {825}, false},
    {kStartFullScanCB, Kind::Button, 3960, kBelowView, 1935, 615, {825}, false},
    {kCustomScanCB, Kind::Button, 3960, kBelowView, 1935, 615, {825}, false},
    {kBackLCB, Kind::LinkLabel, 60, kBelowView, 1935, 240, {825, false, true}, false},
    {kBarURLLCB, Kind::LinkLabel, 60, kBelowView, 1935, 240, {825, false, true}, false},
};

// Caption and tip entries (0: none).
struct TextSpec {
  // text and tip are entry numbers for platform::Lang; LangMainForm skips a zero.
  int id, text, tip;
};
// Controls with no entry here, such as the statistic values and kLabel6in, get their texts
// elsewhere.
const TextSpec kTexts[] = {
    {kStartScanPicCB, 10, 33}, {kRestorePicCB, 12, 20}, {kShowIgnoresListCB, 26, 1044}, {kBtnAbout, 13, 21},
    {kBtnSettings, 306, 0},    {kBtnSchScan, 1193, 0},  {kOptionsPicCB, 0, 19},         {kStartScanCB, 2, 15},
    {kOptSpeedCB, 3, 16},      {kBtnAdvTools, 14, 180}, {kLabel8scan, 178, 0},          {kLabel2op, 179, 0},
    {kLabel59, 1426, 0},       {kStaticsL, 4, 0},       {kLastScanL, 5, 0},             {kLastErrorsL, 6, 0},
    {kTotalErrorL, 7, 0},      {kResetCounterL, 8, 17}, {kHelpLCB, 29, 30},             {kCheckUpdatesLCB, 0, 28},
    {kLangCB, 90, 91},         {kBtnCloseForm, 0, 578}, {kBtnMinForm, 0, 547},
};

// Label colours fixed at design time.
struct ColorSpec {
  int id;
  COLORREF color;
};
// CreateControls copies these into colors_. The GetSysColor entry is read once, at static
// initialisation, not when the label is drawn.
const ColorSpec kColors[] = {
    {kLabel8scan, RGB(128, 128, 128)}, {kLabel2op, RGB(128, 0, 0)},      {kLabel6in, RGB(128, 128, 128)},
    {kLabel58, RGB(170, 215, 66)},     {kLabel59, RGB(255, 255, 255)},   {kLabel1, GetSysColor(COLOR_WINDOWTEXT)},
    {kStaticsL, RGB(82, 139, 235)},    {kLastScanL, RGB(64, 64, 64)},    {kLastErrorsL, RGB(64, 64, 64)},
    {kTotalErrorL, RGB(64, 64, 64)},   {kResetCounterL, RGB(0, 0, 0)},   {kBackLCB, RGB(0, 0, 255)},
    {kBarURLLCB, RGB(0, 0, 255)},
};

// The look of the styled buttons.
struct ButtonLook {
  int id;
  // ApplyLook also gives theme 4 a shadow offset and theme 5 a caption offset.
  int theme;
  int captionEffect;
  COLORREF effectColor;
  COLORREF foreColor;
  // Whether the dotted focus rectangle is drawn.
  bool focusRect;
  const wchar_t* picture;  // in Graphics
};
constexpr COLORREF kWhite = RGB(255, 255, 255), kBlack = RGB(0, 0, 0);
// Buttons not listed here keep the StylerButton's own look.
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

// Applies the first entry matching id and returns; an unlisted id leaves the button unchanged.
void ApplyLook(controls::StylerButton* b, int id) {
  for (const ButtonLook& look : kLooks) {
    if (look.id != id) continue;
    b->SetTheme(look.theme);
    b->SetRoundedValue(1);
    b->SetFocusDottedRect(look.focusRect);
    b->SetCaptionDisableColor(RGB(183, 182, 186));
    b->SetCaptionEffect(look.captionEffect);
    b->SetCaptionEffectColor(look.effectColor);
    b->SetForeColor(look.foreColor);
    if (look.theme == 4) b->SetShadowOffsetX(10);
    // The left column's captions are centred in the room right of their pictures.
    if (look.theme == 5) b->SetCaptionOffsetX(14);
    // The button keeps this relative path; the existence test below checks the full path under the
    // program folder.
    const std::wstring picture = std::wstring(L"Graphics\\") + look.picture;
    b->SetIconSource(picture);
    // A picture that is not installed leaves the button without one.
    b->SetIcon(platform::CheckPathExist(platform::ProgramFolder() + L"\\" + picture));
    return;
  }
}

HFONT MakeFont(const FontSpec& f) {
  HDC dc = GetDC(nullptr);
  const int dpi = GetDeviceCaps(dc, LOGPIXELSY);
  ReleaseDC(nullptr, dc);
  // MulDiv(tenthsPt, dpi, 7200) converts to pixels with rounding. At 96 dpi, 825 × 96 / 7200 = 11.
  // The minus sign asks for 11-pixel characters rather than an 11-pixel cell.
  const int height = -MulDiv(f.tenthsPt, dpi, 7200);
  return CreateFontW(height, 0, 0, 0, f.bold ? FW_BOLD : FW_NORMAL, FALSE, f.underline, FALSE, DEFAULT_CHARSET,
                     OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY, DEFAULT_PITCH | FF_SWISS, L"Tahoma");
}

// Linear search of kControls; returns null for an id not in the table.
const ControlSpec* SpecOf(int id) {
  for (const ControlSpec& c : kControls)
    if (c.id == id) return &c;
  return nullptr;
}

}  // namespace

// Runs from WM_CREATE, inside CreateWindowExW, so every control exists before Load sets texts and
// positions.
void MainForm::CreateControls() {
  HINSTANCE inst = GetModuleHandleW(nullptr);
  // Made first; if it fails, tips_ stays null and SetTip does nothing.
  tips_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, 0, 0, 0,
                          0, hwnd_, nullptr, inst, nullptr);
  for (const ControlSpec& c : kControls) {
    HWND h = nullptr;
    if (c.kind == Kind::Button) {
      // Made at 1x1 and sized by Place below. A failed creation skips the control entirely, with
      // no font and no place.
      controls::StylerButton* b = controls::StylerButton::Create(hwnd_, c.id, 0, 0, 1, 1, nullptr, L"");
      if (!b) continue;
      h = b->Handle();
      ApplyLook(b, c.id);
      if (!c.visible) ShowWindow(h, SW_HIDE);
    } else {
      // SS_NOPREFIX shows an ampersand as written rather than as an underline marker.
      const DWORD style = WS_CHILD | (c.visible ? WS_VISIBLE : 0) | SS_LEFT | SS_NOPREFIX |
                          (c.kind == Kind::LinkLabel ? SS_NOTIFY : 0);
      h = CreateWindowExW(0, L"STATIC", L"", style, 0, 0, 0, 0, hwnd_,
                          reinterpret_cast<HMENU>(static_cast<INT_PTR>(c.id)), inst, nullptr);
    }
    // Bold and underline take the two low bits under the size times 4, so each spec has its own
    // key: 825 gives 3300, bold 975 gives 3901, underlined 825 gives 3302. Each font is made once
    // per key and deleted in WM_DESTROY.
    auto key = c.font.tenthsPt * 4 + (c.font.bold ? 1 : 0) + (c.font.underline ? 2 : 0);
    auto it = fonts_.find(key);
    if (it == fonts_.end()) it = fonts_.emplace(key, MakeFont(c.font)).first;
    // FALSE asks for no immediate redraw.
    SendMessageW(h, WM_SETFONT, reinterpret_cast<WPARAM>(it->second), FALSE);
    Place(c.id, c.left, c.top, c.width, c.height);
  }
  for (const ColorSpec& c : kColors) colors_[c.id] = c.color;
  // Fixed texts, not taken from the language file.
  SetText(kLabel58, L"Registry Velmora 2012");
  SetText(kLabel1, L"Please Select an Action");
}

// The tables and callers use twips and the window gets pixels; z-order and activation stay as they
// are.
void MainForm::Place(int id, int left, int top, int width, int height) {
  SetWindowPos(Control(id), nullptr, ui::TwipsToPixelsX(left), ui::TwipsToPixelsY(top), ui::TwipsToPixelsX(width),
               ui::TwipsToPixelsY(height), SWP_NOZORDER | SWP_NOACTIVATE);
}

void MainForm::SetText(int id, const std::wstring& text) { SetWindowTextW(Control(id), text.c_str()); }

// Removes any existing tool for the control first, so a repeat call replaces the tip rather than
// adding a second one, and an empty tip leaves none. TTF_SUBCLASS lets the tooltip see the
// control's mouse messages.
void MainForm::SetTip(int id, const std::wstring& tip) {
  if (!tips_) return;
  TOOLINFOW ti{};
  ti.cbSize = sizeof(ti);
  ti.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  ti.hwnd = hwnd_;
  ti.uId = reinterpret_cast<UINT_PTR>(Control(id));
  ti.lpszText = const_cast<wchar_t*>(tip.c_str());
  SendMessageW(tips_, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&ti));
  if (!tip.empty()) SendMessageW(tips_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&ti));
}

// Invalidating with erase makes the control repaint, so WM_CTLCOLORSTATIC picks up the new colour.
void MainForm::SetColor(int id, COLORREF color) {
  colors_[id] = color;
  InvalidateRect(Control(id), nullptr, TRUE);
}

// Ids with no entry, from kColors or SetColor, use the system window-text colour.
COLORREF MainForm::TextColor(int id) const {
  const auto it = colors_.find(id);
  return it == colors_.end() ? GetSysColor(COLOR_WINDOWTEXT) : it->second;
}

// Loads the risk texts, then every caption and tip listed in kTexts; the three captions below are
// built with extra prefixes.
void MainForm::LangMainForm() {
  engine::LoadRiskLevelTexts();
  for (const TextSpec& t : kTexts) {
    if (t.text) SetText(t.id, platform::Lang(t.text));
    if (t.tip) SetTip(t.id, platform::Lang(t.tip));
  }
  // The German caption of Custom Scan leaves room for the button's picture.
  SetText(kOptionsPicCB, (engine::App().LangFileName == L"German.lng" ? L"      " : L"") + platform::Lang(11));
  SetText(kCheckUpdatesLCB, L"        " + Lang(27));
  // kLabel6in has no kTexts entry, so its caption is set only here.
  SetText(kLabel6in, L"* " + Lang(180));
}

// Places each centre button, reads its actual height back from the window, and puts its
// description under it with a gap of 20, 20 or 100 twips. With an exact 735-twip round trip, the
// first description starts at 1920+735+20 = 2675 and the third at 4680+735+100 = 5515.
void MainForm::PutPos() {
  const int tops[] = {1920, 3300, 4680};
  const int buttons[] = {kStartScanCB, kOptSpeedCB, kBtnAdvTools};
  const int labels[] = {kLabel8scan, kLabel2op, kLabel6in};
  const int gaps[] = {20, 20, 100};
  for (int i = 0; i < 3; ++i) {
    Place(buttons[i], 3960, tops[i], 6375, kCentreButtonHeight);
    RECT r{};
    GetWindowRect(Control(buttons[i]), &r);
    const std::int64_t height = ui::PixelsToTwipsY(r.bottom - r.top);
    const ControlSpec* desc = SpecOf(labels[i]);
    // Description height comes from kControls, or 555 if the id is absent.
    Place(labels[i], 4440, static_cast<int>(tops[i] + height + gaps[i]), 5730, desc ? desc->height : 555);
  }
}

// The last operation shows in green, or as the fallback entry in red when it is empty or "Error".
// Each count shows green when zero and red otherwise.
void MainForm::PutStatic() {
  const engine::ScanStatics& s = engine::Statics();
  constexpr COLORREF kRed = RGB(255, 0, 0), kGreen = RGB(0, 128, 0);
  if (s.LastScanOperation.empty() || s.LastScanOperation == L"Error") {
    SetText(kLastScanRL, platform::Lang(22));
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
    SetColor(c.id, c.count == 0 ? kGreen : kRed);
  }
}

}  // namespace cleaner
