#include "wizard/qscan_form.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>

#include "engine/app_globals.h"
#include "engine/busy_guard.h"
#include "engine/registry_editor_jump.h"
#include "engine/scan_state.h"
#include "engine/shell_services.h"
#include "platform/language.h"
#include "platform/program_folder.h"
#include "platform/services.h"
#include "platform/window_utils.h"
#include "ui/twips.h"
#include "wizard/hit_classifier.h"
#include "wizard/scan_categories.h"
#include "wizard/scan_panel.h"
#include "wizard/scan_results.h"
#include "wizard/scan_window_paint.h"
#include "wizard/wizard_texts.h"

namespace wizard {

namespace {

constexpr wchar_t kFormClass[] = L"QScanForm";

constexpr COLORREF kFormBack = RGB(236, 241, 249);
constexpr COLORREF kColumnBack = RGB(222, 231, 245);
constexpr COLORREF kStripBack = RGB(210, 222, 240);
constexpr COLORREF kLink = RGB(0, 70, 200);

// Client size of the full window at design, and its outer size when it comes back from the panel.
constexpr int kClientW = 13830, kClientH = 10440;
constexpr int kOuterW = 13920, kOuterH = 10860;
constexpr int kPanelW = 7455, kPanelH = 3360;
constexpr int kTitleStripH = 450;  // Image13, the compact panel's drag handle

QScanForm* g_instance = nullptr;
// Posted to the window to destroy it once whatever ran on its stack has returned.
constexpr UINT kUnloadMessage = WM_APP + 41;

int PX(std::int64_t twips) { return ui::TwipsToPixelsX(twips); }
int PY(std::int64_t twips) { return ui::TwipsToPixelsY(twips); }
int ToTwipsX(int px) { return static_cast<int>(ui::PixelsToTwipsX(px)); }
int ToTwipsY(int px) { return static_cast<int>(ui::PixelsToTwipsY(px)); }
RECT TwipsToPixels(const TwipRect& t) { return RECT{PX(t.left), PY(t.top), PX(t.right()), PY(t.bottom())}; }

std::wstring Graphic(const wchar_t* name) { return platform::ProgramFolder() + L"\\Graphics\\" + name; }

ui::FontSpec Tahoma(double points, int weight, bool underline = false) {
  ui::FontSpec font;
  font.points = points;
  font.weight = weight;
  font.underline = underline;
  font.quality = CLEARTYPE_QUALITY;
  return font;
}

}  // namespace

void QScanForm::InitControlClasses() {
  static bool done = false;
  if (done) return;
  INITCOMMONCONTROLSEX icc{sizeof(icc), ICC_LISTVIEW_CLASSES | ICC_BAR_CLASSES | ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&icc);
  controls::RegisterAniGif();
  controls::RegisterXPProgressBar();
  done = true;
}

ui::WindowClass QScanForm::Class() {
  ui::WindowClass cls;
  cls.name = kFormClass;
  cls.icon = LoadIconW(nullptr, IDI_APPLICATION);
  return cls;
}

QScanForm* QScanForm::Instance() { return g_instance; }

QScanForm* QScanForm::Load() {
  if (g_instance) return g_instance;
  InitControlClasses();
  auto* form = new QScanForm();
  g_instance = form;  // the controls made at WM_CREATE find the window already
  const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
  RECT r{0, 0, PX(kClientW), PY(kClientH)};
  AdjustWindowRectEx(&r, style, FALSE, 0);
  const int w = r.right - r.left, h = r.bottom - r.top;
  const int x = (GetSystemMetrics(SM_CXSCREEN) - w) / 2, y = (GetSystemMetrics(SM_CYSCREEN) - h) / 2;
  ui::Placement at{nullptr, 0, x, y, w, h, style};
  at.text = engine::App().AppName.c_str();
  // The window owns the form from here; without a window the form is gone (and g_instance with it).
  if (!Create(std::unique_ptr<QScanForm>(form), at)) return nullptr;
  form->run_ = std::make_unique<ScanRun>(*form, form->progress_);
  form->ShowRowsOf(&form->run_->Results().Rows());
  form->StopScan = [form] { form->run_->Stop(); };
  form->RestartScan = [form] {
    engine::BusyScope busy(engine::BusyWork::Scan);
    form->BeginScanWork();
    form->run_->Restart();
    form->EndScanWork();
  };
  form->LoadForm();
  return form;
}

void QScanForm::ShowAndScan(bool hidden) {
  QScanForm* existing = Instance();
  QScanForm* form = Load();
  if (!form) return;
  // A window kept open on an earlier scan's pages starts again from the scan page.
  if (existing) form->ResetScanPage();
  if (!hidden) form->Show();
  form->LoadScanCounter();
}

void QScanForm::LoadScanCounter() {
  BeginScanWork();
  run_->LoadScanCounter();
  EndScanWork();  // may unload the window: nothing of it is touched afterwards
}

QScanForm::QScanForm()
    : labels_(RGB(0, 0, 0), RGB(255, 255, 255)),
      close_([this] { FinishUnload(); }, [this] { return session_.Repairing(); }) {
  OpenRegEdit = [](const std::wstring& keyPath) { engine::OpenRegEditAtKey(keyPath, std::wstring()); };
  bullets_.fill(Bullet::Blue);
}

QScanForm::~QScanForm() {
  if (g_instance == this) g_instance = nullptr;
}

void QScanForm::Show(bool visible) { ShowWindow(hwnd_, visible ? SW_SHOW : SW_HIDE); }

HWND QScanForm::Ctl(QCtl id) const {
  auto it = ctl_.find(static_cast<int>(id));
  return it == ctl_.end() ? nullptr : it->second;
}

HWND QScanForm::RowCtl(int row, int part) const {
  auto it = ctl_.find(static_cast<int>(QCtl::RowBase) + 3 * row + part);
  return it == ctl_.end() ? nullptr : it->second;
}

namespace {
std::wstring WindowText(HWND w) {
  if (!w) return std::wstring();
  std::wstring text(static_cast<size_t>(GetWindowTextLengthW(w)) + 1, L'\0');
  text.resize(static_cast<size_t>(GetWindowTextW(w, text.data(), static_cast<int>(text.size()))));
  return text;
}
}  // namespace

std::wstring QScanForm::Caption() const { return WindowText(hwnd_); }

std::wstring QScanForm::Text(QCtl id) const {
  auto b = buttons_.find(static_cast<int>(id));
  if (b != buttons_.end()) return b->second->Caption();
  return WindowText(Ctl(id));
}

bool QScanForm::Visible(QCtl id) const {
  HWND w = Ctl(id);
  return w && (GetWindowLongPtrW(w, GWL_STYLE) & WS_VISIBLE) != 0;
}

// ---------------------------------------------------------------------------------------------
// Messages

bool QScanForm::PanelMessage(HWND panel, UINT msg, WPARAM wp, LPARAM lp, LRESULT* result) {
  switch (msg) {
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_DRAWITEM:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
      *result = HandleMessage(msg, wp, lp);
      return true;
    case WM_MOUSEMOVE:
      // Image13, the compact panel's title strip, drags the borderless window with exactly the left button.
      if (panel == Ctl(QCtl::Picture1) && wp == MK_LBUTTON && GET_Y_LPARAM(lp) < PY(kTitleStripH)) {
        ReleaseCapture();
        SendMessageW(hwnd_, WM_NCLBUTTONDOWN, HTCAPTION, 0);
        *result = 0;
        return true;
      }
      return false;
    default: return false;
  }
}

LRESULT QScanForm::HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_CREATE:
      CreateControls();
      return 0;
    case WM_SIZE:
      if (wp != SIZE_MINIMIZED) LayoutForm();
      return 0;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
      return reinterpret_cast<LRESULT>(labels_.Answer(reinterpret_cast<HDC>(wp), reinterpret_cast<HWND>(lp)));
    case WM_DRAWITEM:
      DrawItem(reinterpret_cast<const DRAWITEMSTRUCT*>(lp));
      return TRUE;
    case WM_NOTIFY:
      return ListNotify(reinterpret_cast<NMHDR*>(lp));
    case WM_COMMAND: {
      const int id = LOWORD(wp);
      const int code = HIWORD(wp);
      if (code == BN_CLICKED || code == STN_CLICKED) {
        switch (static_cast<QCtl>(id)) {
          case QCtl::PlayGameCB: PlayGameClick(); break;
          case QCtl::Command1: CompactMode(); break;
          case QCtl::CheckAllLCB: SetAllChecked(true); break;
          case QCtl::UnCheckAllLCB: SetAllChecked(false); break;
          case QCtl::FinishLCB: FinishClick(); break;
          default: break;
        }
      }
      return 0;
    }
    case WM_SETCURSOR: {
      HWND over = reinterpret_cast<HWND>(wp);
      if (over == Ctl(QCtl::CheckAllLCB) || over == Ctl(QCtl::UnCheckAllLCB) || over == Ctl(QCtl::FinishLCB)) {
        SetCursor(LoadCursorW(nullptr, IDC_HAND));
        return TRUE;
      }
      break;
    }
    case kUnloadMessage:
      DestroyWindow(hwnd_);  // deletes this at WM_NCDESTROY
      return 0;
    case WM_CLOSE:
      // Never refused; a running scan is stopped first and the window goes once it has unwound.
      RequestUnload();
      return 0;
    default: break;
  }
  return Default(msg, wp, lp);
}

// ---------------------------------------------------------------------------------------------
// Controls

HWND QScanForm::MakeLabel(HWND parent, QCtl id, DWORD style) {
  HWND w = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | style, 0, 0, 10, 10, parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
  SendMessageW(w, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
  ctl_[static_cast<int>(id)] = w;
  return w;
}

controls::StylerButton* QScanForm::MakeButton(QCtl id, int theme) {
  controls::StylerButton* b =
      controls::StylerButton::Create(ctl_[0], static_cast<int>(id), 0, 0, PX(2160), PY(495));
  if (!b) return nullptr;
  b->SetTheme(theme);
  b->SetCaptionDisableColor(RGB(183, 182, 186));
  b->SetCaptionEffectColor(RGB(255, 255, 255));
  ctl_[static_cast<int>(id)] = b->Handle();
  buttons_[static_cast<int>(id)] = b;
  return b;
}

HWND QScanForm::MakePanel(HWND parent, QCtl id, DWORD style, int width, int height, DWORD exStyle) {
  ui::Placement at{parent, static_cast<int>(id), 0, 0, width, height, WS_CHILD | WS_CLIPCHILDREN | style, exStyle};
  HWND w = ScanPanel::Create(
      at, [this](HWND panel, HDC dc) { PaintPanel(panel, dc); },
      [this](HWND panel, UINT msg, WPARAM wp, LPARAM lp, LRESULT* result) {
        return PanelMessage(panel, msg, wp, lp, result);
      });
  ctl_[static_cast<int>(id)] = w;
  return w;
}

void QScanForm::MakeAlphaImage(HWND parent, int index, int x, int y) {
  // Index 0 back to the full window; 1 minimise and 2 the compact panel, with the same picture.
  static const wchar_t* const pictures[] = {L"001_07.png", L"001_04.png", L"001_04.png"};
  const QCtl id = static_cast<QCtl>(static_cast<int>(QCtl::AlphaImage0) + index);
  controls::AlphaImageButton* button =
      controls::AlphaImageButton::Create(parent, static_cast<int>(id), x, y, PX(375), PY(375));
  alpha_[index] = button;
  if (!button) return;
  button->LoadPicture(Graphic(pictures[index]));
  if (index == 0) button->Click = [this] { FullMode(); };
  else if (index == 1) button->Click = [this] { MinimiseClick(); };
  else button->Click = [this] { CompactMode(); };
  ctl_[static_cast<int>(id)] = button->hwnd();
}

void QScanForm::CreateControls() {
  HINSTANCE inst = GetModuleHandleW(nullptr);
  font_ = fonts_.Get(Tahoma(8, FW_NORMAL));
  boldFont_ = fonts_.Get(Tahoma(8, FW_BOLD));
  titleFont_ = fonts_.Get(Tahoma(16, FW_BOLD));
  linkFont_ = fonts_.Get(Tahoma(8, FW_NORMAL, true));
  keyFont_ = fonts_.Get(Tahoma(8, FW_NORMAL));
  whiteBrush_ = ui::SolidBrush(RGB(255, 255, 255));
  columnBrush_ = ui::SolidBrush(kColumnBack);
  LoadPictures();

  tips_.Create(hwnd_, TTS_ALWAYSTIP);

  // The left column (Vertical_Frame) has key 0 in the control map.
  HWND column = MakePanel(hwnd_, static_cast<QCtl>(0), WS_VISIBLE, 10, 10, WS_EX_CONTROLPARENT);
  labels_.SetParentBack(column, kColumnBack);

  // Picture buttons of the title areas: index 2 in the header band.
  MakeAlphaImage(hwnd_, 2, 0, 0);

  // Left column: commands and status.
  MakeButton(QCtl::HomeCB, 4)->SetFocusDottedRect(false);
  MakeButton(QCtl::StopScanCB, 4)->SetFocusDottedRect(false);
  controls::StylerButton* start = MakeButton(QCtl::StartScanCB, 5);
  start->SetCaptionEffect(4);
  controls::StylerButton* next = MakeButton(QCtl::NextCB, 4);
  next->SetFocusDottedRect(false);
  next->SetIconAlignment(2);
  MakeButton(QCtl::XPButton1, 4);
  MakeButton(QCtl::FixProblemCB, 4)->SetFocusDottedRect(false);
  MakeButton(QCtl::FinishCB, 4)->SetCaptionEffect(4);
  const std::pair<QCtl, const wchar_t*> icons[] = {{QCtl::NextCB, L"next.png"},
                                                    {QCtl::StopScanCB, L"stop.png"},
                                                    {QCtl::HomeCB, L"previous.png"},
                                                    {QCtl::XPButton1, L"radio-button_on.png"},
                                                    {QCtl::FixProblemCB, L"options.png"}};
  for (const auto& [id, file] : icons) {
    controls::StylerButton* b = buttons_[static_cast<int>(id)];
    b->SetIconSource(Graphic(file));
    b->SetIcon(true);
    // A caption beside a picture on the left is centred in the room right of it.
    if (b->IconAlignment() != 2) b->SetCaptionOffsetX(14);
  }
  buttons_[static_cast<int>(QCtl::HomeCB)]->Click = [this] { HomeClick(); };
  buttons_[static_cast<int>(QCtl::StopScanCB)]->Click = [this] { StopClick(); };
  buttons_[static_cast<int>(QCtl::StartScanCB)]->Click = [this] { RestartClick(); };
  buttons_[static_cast<int>(QCtl::NextCB)]->Click = [this] { NextClick(); };
  buttons_[static_cast<int>(QCtl::XPButton1)]->Click = [this] { SetAllChecked(true); };
  buttons_[static_cast<int>(QCtl::FixProblemCB)]->Click = [this] { FixErrorsClick(); };
  buttons_[static_cast<int>(QCtl::FinishCB)]->Click = [this] { FinishClick(); };

  aniGif1_ = controls::AniGif::Create(column, static_cast<int>(QCtl::AniGif1), PX(110), PY(1900), PX(480), PY(480));
  ctl_[static_cast<int>(QCtl::AniGif1)] = aniGif1_.hWnd();
  HWND shutDown = CreateWindowExW(0, L"BUTTON", L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX | BS_MULTILINE,
                                  PX(150), PY(2500), PX(2100), PY(600), column,
                                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(QCtl::ShutDownCh)), inst, nullptr);
  SendMessageW(shutDown, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
  ctl_[static_cast<int>(QCtl::ShutDownCh)] = shutDown;
  // Three lines of the box's caption in every language, then the status.
  MoveTwips(MakeLabel(column, QCtl::lblStatus), TwipRect{150, 3150, 2100, 1050});
  SendMessageW(Ctl(QCtl::lblStatus), WM_SETFONT, reinterpret_cast<WPARAM>(boldFont_), FALSE);
  const std::pair<QCtl, QCtl> legend[] = {{QCtl::HighDamICO, QCtl::HighDamINDL},
                                          {QCtl::MedDamICO, QCtl::MedDamINDL},
                                          {QCtl::LowDamICO, QCtl::LowDamINDL}};
  for (int i = 0; i < 3; ++i) {
    MoveTwips(MakeLabel(column, legend[i].first, SS_OWNERDRAW), TwipRect{150, 4300 + 330 * i, 240, 240});
    MoveTwips(MakeLabel(column, legend[i].second), TwipRect{450, 4320 + 330 * i, 1800, 255});
  }
  MakeLabel(column, QCtl::Logo, SS_OWNERDRAW);
  // The play button lies left of the visible area and is never moved.
  HWND play = CreateWindowExW(0, L"BUTTON", L"", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, PX(-6480), PY(6000), PX(2000),
                              PY(400), column, reinterpret_cast<HMENU>(static_cast<INT_PTR>(QCtl::PlayGameCB)), inst,
                              nullptr);
  SendMessageW(play, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
  ctl_[static_cast<int>(QCtl::PlayGameCB)] = play;
  HWND command1 = CreateWindowExW(0, L"BUTTON", L"", WS_CHILD | BS_PUSHBUTTON, 0, 0, 10, 10, hwnd_,
                                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(QCtl::Command1)), inst, nullptr);
  ctl_[static_cast<int>(QCtl::Command1)] = command1;

  // Current key box.
  aniGif2_ = controls::AniGif::Create(hwnd_, static_cast<int>(QCtl::AniGif2), 0, 0, PX(810), PY(810));
  ctl_[static_cast<int>(QCtl::AniGif2)] = aniGif2_.hWnd();
  SendMessageW(MakeLabel(hwnd_, QCtl::lblCurrentKey, SS_LEFT | SS_NOPREFIX | SS_PATHELLIPSIS), WM_SETFONT,
               reinterpret_cast<WPARAM>(keyFont_), FALSE);
  // The SS_PATHELLIPSIS above shortens one line only; two lines need the plain style.
  SetWindowLongPtrW(Ctl(QCtl::lblCurrentKey), GWL_STYLE, WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX);

  CreateRows();
  CreateResults();
  CreateReport();
  CreateCompactPanel();

  // Status strip and the links.
  for (QCtl id : {QCtl::CurrentProcessL, QCtl::CurrentScanValueL, QCtl::ScannedItemsL, QCtl::ScannedItemsValL})
    labels_.SetBack(MakeLabel(hwnd_, id), kStripBack);
  SendMessageW(Ctl(QCtl::CurrentScanValueL), WM_SETFONT, reinterpret_cast<WPARAM>(boldFont_), FALSE);
  SendMessageW(Ctl(QCtl::ScannedItemsValL), WM_SETFONT, reinterpret_cast<WPARAM>(boldFont_), FALSE);
  SetWindowTextW(Ctl(QCtl::ScannedItemsValL), L"0");
  for (QCtl id : {QCtl::CheckAllLCB, QCtl::UnCheckAllLCB, QCtl::FinishLCB}) {
    HWND link = MakeLabel(hwnd_, id);
    SendMessageW(link, WM_SETFONT, reinterpret_cast<WPARAM>(linkFont_), FALSE);
    labels_.SetBack(link, kStripBack);
    labels_.SetText(link, kLink);
    ShowWindow(link, SW_HIDE);
  }

  // Bars: the visible ones only mirror the hidden holders.
  hh_ = controls::XPProgressBar::Create(hwnd_, static_cast<int>(QCtl::hh), 0, 0, 100, 18);
  bar1_ = controls::XPProgressBar::Create(hwnd_, static_cast<int>(QCtl::XPProgressBar1), 0, 0, 100, 18);
  ctl_[static_cast<int>(QCtl::hh)] = hh_.hWnd();
  ctl_[static_cast<int>(QCtl::XPProgressBar1)] = bar1_.hWnd();
  mainMirror_.Add(bar1_);
  mainMirror_.Add(bar2_);
  subMirror_.Add(hh_);
  subMirror_.Add(bar3_);
  progress_.ScanProgBar.Change = [this] { MirrorMain(); };
  progress_.SubScanProgBar.Change = [this] { MirrorSub(); };
  MirrorMain();
  MirrorSub();

  // What the window shows before a count: the scan page's controls.
  TurnPage(PageStep::Loaded);
}

void QScanForm::CreateRows() {
  const QCtl frames[] = {QCtl::LScanStatusFrame, QCtl::MScanStatusFrame, QCtl::RScanStatusFrame};
  HWND frameWnd[3];
  for (int f = 0; f < 3; ++f) frameWnd[f] = MakePanel(hwnd_, frames[f], WS_VISIBLE, PX(3600), PY(1755));
  const auto categories = ScanCategories();
  for (int row = 0; row < 13; ++row) {
    HWND frame = frameWnd[row < 5 ? 0 : row < 10 ? 1 : 2];
    const int slot = row < 5 ? row : row < 10 ? row - 5 : row - 10;
    const int top = 60 + slot * 330;
    const int base = static_cast<int>(QCtl::RowBase) + 3 * row;
    HWND ico = MakeLabel(frame, static_cast<QCtl>(base), SS_OWNERDRAW);
    MoveTwips(ico, TwipRect{60, top, 240, 240});
    HWND title = MakeLabel(frame, static_cast<QCtl>(base + 1), SS_LEFT | SS_NOPREFIX | SS_ENDELLIPSIS);
    MoveTwips(title, TwipRect{380, top, 2500, 255});
    HWND count = MakeLabel(frame, static_cast<QCtl>(base + 2), SS_RIGHT | SS_NOPREFIX);
    MoveTwips(count, TwipRect{2900, top, 600, 255});
    SendMessageW(count, WM_SETFONT, reinterpret_cast<WPARAM>(boldFont_), FALSE);
    SetWindowTextW(count, L"0");
    labels_.SetText(title, kNavy);
    labels_.SetText(count, kNavy);
    if (row < static_cast<int>(categories.size())) SetWindowTextW(title, L"");
  }
}

void QScanForm::CreateResults() {
  images1_ = RiskImageList(riskPics_);
  images2_ = RiskImageList(riskPics_);
  ctl_[static_cast<int>(QCtl::lvwRegErrors)] = errorList_.Create(hwnd_, static_cast<int>(QCtl::lvwRegErrors), images1_);
  ctl_[static_cast<int>(QCtl::FixLV)] = fixList_.Create(hwnd_, static_cast<int>(QCtl::FixLV), images2_);
  fixList_.Attach(&session_);

  counterGif_ = controls::AniGif::Create(hwnd_, static_cast<int>(QCtl::CounterGif), 0, 0, PX(480), PY(480));
  ctl_[static_cast<int>(QCtl::CounterGif)] = counterGif_.hWnd();
  HWND wait = MakeLabel(hwnd_, QCtl::PMLPlsWaitMain, SS_CENTER | SS_NOPREFIX);
  SendMessageW(wait, WM_SETFONT, reinterpret_cast<WPARAM>(boldFont_), FALSE);
  labels_.SetText(wait, kNavy);
}

void QScanForm::CreateReport() {
  HWND frame = MakePanel(hwnd_, QCtl::FinalReport_Frame, 0, PX(5415), PY(3800));
  HWND title = MakeLabel(frame, QCtl::StaticsL);
  SendMessageW(title, WM_SETFONT, reinterpret_cast<WPARAM>(boldFont_), FALSE);
  labels_.SetText(title, kNavy);
  MoveTwips(title, TwipRect{150, 120, 5100, 300});
  const std::pair<QCtl, QCtl> lines[] = {{QCtl::TotalScanL, QCtl::TotalScanRL},
                                         {QCtl::TotalErrorsL, QCtl::TotalErrorsRL},
                                         {QCtl::IrnoredErrorsL, QCtl::IrnoredErrorsRL},
                                         {QCtl::FailFixedL, QCtl::FailFixedRL},
                                         {QCtl::FixedErrorsL, QCtl::FixedErrorsRL},
                                         {QCtl::NotFixedErrorsL, QCtl::NotFixedErrorsRL}};
  for (int i = 0; i < 6; ++i) {
    MoveTwips(MakeLabel(frame, lines[i].first), TwipRect{300, 600 + 380 * i, 3400, 255});
    HWND value = MakeLabel(frame, lines[i].second, SS_RIGHT | SS_NOPREFIX);
    SendMessageW(value, WM_SETFONT, reinterpret_cast<WPARAM>(boldFont_), FALSE);
    MoveTwips(value, TwipRect{3800, 600 + 380 * i, 1300, 255});
  }
  HWND note = MakeLabel(frame, QCtl::NFNoteL);
  labels_.SetText(note, kRed);
  MoveTwips(note, TwipRect{300, 3000, 4800, 650});
  ShowWindow(note, SW_HIDE);
}

void QScanForm::CreateCompactPanel() {
  HWND panel = MakePanel(hwnd_, QCtl::Picture1, 0, PX(kPanelW), PY(kPanelH));
  HWND title = MakeLabel(panel, QCtl::Label5, SS_LEFT | SS_NOPREFIX);
  SendMessageW(title, WM_SETFONT, reinterpret_cast<WPARAM>(boldFont_), FALSE);
  labels_.SetText(title, RGB(255, 255, 255));
  labels_.SetTransparent(title);  // drawn over the title strip
  MoveTwips(title, TwipRect{150, 110, 6000, 255});
  for (int index : {1, 0}) MakeAlphaImage(panel, index, PX(index == 1 ? 6600 : 6960), PY(40));
  aniGif3_ = controls::AniGif::Create(panel, static_cast<int>(QCtl::AniGif3), PX(150), PY(600), PX(810), PY(810));
  ctl_[static_cast<int>(QCtl::AniGif3)] = aniGif3_.hWnd();
  MoveTwips(MakeLabel(panel, QCtl::Label3), TwipRect{1100, 600, 6200, 700});
  HWND status = MakeLabel(panel, QCtl::Label4);
  SendMessageW(status, WM_SETFONT, reinterpret_cast<WPARAM>(boldFont_), FALSE);
  MoveTwips(status, TwipRect{1100, 1350, 6200, 800});
  bar3_ = controls::XPProgressBar::Create(panel, static_cast<int>(QCtl::XPProgressBar3), PX(150), PY(2350), PX(7150), PY(270));
  bar2_ = controls::XPProgressBar::Create(panel, static_cast<int>(QCtl::XPProgressBar2), PX(150), PY(2700), PX(7150), PY(270));
  ctl_[static_cast<int>(QCtl::XPProgressBar3)] = bar3_.hWnd();
  ctl_[static_cast<int>(QCtl::XPProgressBar2)] = bar2_.hWnd();
}

void QScanForm::LoadPictures() {
  const wchar_t* bullets[] = {L"bullet_gray.png", L"bullet_blue.png", L"bullet_nile.png", L"bullet_green.png",
                              L"bullet_red.png"};
  for (int i = 0; i < 5; ++i) bulletPics_[i].LoadFile(Graphic(bullets[i]));
  const wchar_t* risks[] = {L"risk_low.png", L"risk_medium.png", L"risk_high.png"};
  for (int i = 0; i < 3; ++i) riskPics_[i].LoadFile(Graphic(risks[i]));
  logoPic_.LoadFile(Graphic(L"logo.png"));
}

// ---------------------------------------------------------------------------------------------
// Load, captions, layout. Each step stands alone: one that fails leaves its control as it was.

void QScanForm::LoadForm() {
  platform::SetWindowAlpha(hwnd_, 245);
  if (engine::App().HidePlayGame) ShowCtl(QCtl::PlayGameCB, false);
  for (controls::AniGif* gif : {&aniGif1_, &aniGif2_, &aniGif3_, &counterGif_}) gif->SetBackColor(RGB(255, 255, 255));
  aniGif1_.SetFileName(Graphic(L"loading.gif"));
  aniGif2_.SetFileName(Graphic(L"scan.gif"));
  aniGif3_.SetFileName(Graphic(L"scan.gif"));
  counterGif_.SetFileName(Graphic(L"CounterLoading.gif"));
  counterGif_.PlayGif();
  SetText(QCtl::CurrentScanValueL, L"");
  HWND fix = Ctl(QCtl::FixLV);
  for (int i = 0; i < texts::kFixColumns; ++i) {
    LVCOLUMNW col{};
    col.mask = LVCF_TEXT | LVCF_WIDTH;
    col.cx = 100;
    std::wstring text = platform::Lang(texts::kFirstFixColumn + i);
    col.pszText = text.data();
    ListView_InsertColumn(fix, i, &col);
  }
  engine::Scan().ScanPercent = 0;
  LoadQScanLang();
  LayoutForm();
}

void QScanForm::SetText(QCtl id, const std::wstring& text) {
  auto b = buttons_.find(static_cast<int>(id));
  if (b != buttons_.end()) {
    b->second->SetCaption(text);
    return;
  }
  if (HWND w = Ctl(id)) {
    SetWindowTextW(w, text.c_str());
    if (id == QCtl::ScannedItemsValL) SetScannedText(text);
  }
}

void QScanForm::SetTip(HWND control, const std::wstring& tip) { tips_.Set(control, tip); }

void QScanForm::LoadQScanLang() {
  using platform::Lang;
  SetWindowTextW(hwnd_, engine::App().AppName.c_str());
  struct Caption {
    QCtl id;
    int text, tip;
  };
  using namespace texts;
  static const Caption captions[] = {
      {QCtl::NFNoteL, kRepairsFailedNote, 0},
      {QCtl::HomeCB, kHome, kHomeTip},
      {QCtl::NextCB, kNext, kNextTip},
      {QCtl::FinishCB, kFinish, kFinishTip},
      {QCtl::CheckAllLCB, kCheckAllLink, 0},
      {QCtl::UnCheckAllLCB, kUncheckAllLink, kUncheckAllTip},
      {QCtl::FinishLCB, kFinishLink, kFinishLinkTip},
      {QCtl::ScannedItemsL, kScannedItems, 0},
      {QCtl::StaticsL, kStatistics, 0},
      {QCtl::TotalScanL, kItemsScanned, 0},
      {QCtl::TotalErrorsL, kProblemsFound, 0},
      {QCtl::IrnoredErrorsL, kProblemsUnchecked, 0},
      {QCtl::FailFixedL, kRepairsFailed, 0},
      {QCtl::FixedErrorsL, kProblemsRepaired, 0},
      {QCtl::NotFixedErrorsL, kProblemsNotRepaired, 0},
      {QCtl::HighDamINDL, kHighRisk, 0},
      {QCtl::XPButton1, kSelectAll, 0},
      {QCtl::MedDamINDL, kMediumRisk, 0},
      {QCtl::LowDamINDL, kLowRisk, 0},
      {QCtl::ShutDownCh, kAutoRepair, kAutoRepairTip},
      {QCtl::StartScanCB, kRestartScan, kRestartScanTip},
      {QCtl::StopScanCB, kStop, kStopTip},
      {QCtl::PlayGameCB, kPlayGame, kPlayGameTip},
      {QCtl::FixProblemCB, kFixErrors, kFixErrorsTip},
  };
  for (const Caption& c : captions) {
    SetText(c.id, platform::Lang(c.text));
    if (c.tip) SetTip(Ctl(c.id), Lang(c.tip));
  }
  SetText(QCtl::CurrentProcessL, platform::Lang(kScanning) + L":");
  SetText(QCtl::PMLPlsWaitMain, Lang(kPleaseWaitCounting));
  const auto categories = ScanCategories();
  for (size_t row = 0; row < categories.size() && row < 13; ++row)
    SetWindowTextW(RowCtl(static_cast<int>(row), 1), Lang(categories[row].titleEntry).c_str());
  SetText(QCtl::lblStatus, Lang(kProblemsFoundStatus));
  SetText(QCtl::Label5, engine::App().AppName);
}

void QScanForm::MoveTwips(HWND control, const TwipRect& r, bool resize) {
  if (!control) return;
  UINT flags = SWP_NOZORDER | SWP_NOACTIVATE;
  if (!resize) flags |= SWP_NOSIZE;
  SetWindowPos(control, nullptr, PX(r.left), PY(r.top), PX(r.width), PY(r.height), flags);
}

namespace {
int TextWidthTwips(HWND label) {
  ui::WindowDC dc(label);
  ui::SelectScope font(dc, reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0)));
  std::wstring text = WindowText(label);
  SIZE size{0, 0};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
  return ToTwipsX(size.cx + 4);
}

int WindowHeightTwips(HWND w) {
  RECT r{};
  if (w) GetWindowRect(w, &r);
  return ToTwipsY(r.bottom - r.top);
}
int WindowWidthTwips(HWND w) {
  RECT r{};
  if (w) GetWindowRect(w, &r);
  return ToTwipsX(r.right - r.left);
}
}  // namespace

void QScanForm::LayoutForm() {
  if (!hwnd_ || compact_) return;
  RECT rc;
  GetClientRect(hwnd_, &rc);
  QScanLayoutInput in;
  in.clientWidth = ToTwipsX(rc.right);
  in.clientHeight = ToTwipsY(rc.bottom);
  in.logoHeight = logoPic_.Empty() ? 900 : ToTwipsY(logoPic_.Height());
  in.counterGifWidth = WindowWidthTwips(Ctl(QCtl::CounterGif));
  in.counterGifHeight = WindowHeightTwips(Ctl(QCtl::CounterGif));
  in.pleaseWaitWidth = std::max(3000, TextWidthTwips(Ctl(QCtl::PMLPlsWaitMain)));
  in.checkAllWidth = TextWidthTwips(Ctl(QCtl::CheckAllLCB));
  in.currentProcessWidth = TextWidthTwips(Ctl(QCtl::CurrentProcessL));
  in.scannedItemsWidth = TextWidthTwips(Ctl(QCtl::ScannedItemsL));
  const QScanLayout l = LayoutQScan(in);

  MoveTwips(Ctl(QCtl::AlphaImage2), TwipRect{13200, 360, 375, 375}, false);
  MoveTwips(Ctl(QCtl::AniGif2), l.aniGif2, false);
  const std::pair<QCtl, TwipRect QScanLayout::*> placed[] = {
      {QCtl::lblCurrentKey, &QScanLayout::lblCurrentKey},     {QCtl::LScanStatusFrame, &QScanLayout::lFrame},
      {QCtl::MScanStatusFrame, &QScanLayout::mFrame},         {QCtl::RScanStatusFrame, &QScanLayout::rFrame},
      {QCtl::XPProgressBar1, &QScanLayout::mainBar},          {QCtl::hh, &QScanLayout::subBar},
      {QCtl::CheckAllLCB, &QScanLayout::checkAll},            {QCtl::CurrentProcessL, &QScanLayout::currentProcess},
      {QCtl::CurrentScanValueL, &QScanLayout::currentScanValue}, {QCtl::ScannedItemsL, &QScanLayout::scannedItems},
      {QCtl::ScannedItemsValL, &QScanLayout::scannedItemsVal}, {QCtl::lvwRegErrors, &QScanLayout::lvwRegErrors},
      {QCtl::FixLV, &QScanLayout::fixLV},                     {QCtl::Logo, &QScanLayout::logo},
      {QCtl::FinalReport_Frame, &QScanLayout::finalReport},   {QCtl::PMLPlsWaitMain, &QScanLayout::pleaseWait}};
  for (const auto& [id, rect] : placed) MoveTwips(Ctl(id), l.*rect);
  MoveTwips(ctl_[0], l.verticalFrame);
  // The links take their text's width.
  for (QCtl id : {QCtl::FinishLCB, QCtl::UnCheckAllLCB}) {
    const TwipRect& at = id == QCtl::FinishLCB ? l.finishLink : l.unCheckAll;
    MoveTwips(Ctl(id), TwipRect{at.left, at.top, TextWidthTwips(Ctl(id)), 240});
  }
  MoveTwips(Ctl(QCtl::CounterGif), l.counterGif, false);
  // The column's buttons: one place each, a later page's button over an earlier one's.
  const std::pair<QCtl, int> buttonTops[] = {{QCtl::HomeCB, 120},      {QCtl::StopScanCB, 700},
                                             {QCtl::NextCB, 700},      {QCtl::FixProblemCB, 700},
                                             {QCtl::FinishCB, 700},    {QCtl::XPButton1, 1280},
                                             {QCtl::StartScanCB, 84000}};
  for (const auto& [id, top] : buttonTops) MoveTwips(Ctl(id), TwipRect{110, top, 2160, 495});
  if (HWND list = Ctl(QCtl::lvwRegErrors)) {
    RECT lr;
    GetClientRect(list, &lr);
    ListView_SetColumnWidth(list, 0, std::max<LONG>(lr.right - 4, 100));
  }
  InvalidateRect(hwnd_, nullptr, TRUE);
}

void QScanForm::Paint(HDC dc) {
  RECT rc;
  GetClientRect(hwnd_, &rc);
  FillRect(dc, &rc, ui::SolidBrush(kFormBack));
  const QScanLayout l = LayoutQScan(QScanLayoutInput{ToTwipsX(rc.right), ToTwipsY(rc.bottom)});
  // Header band with the product name.
  RECT header{0, 0, rc.right, PY(l.labelImage.height)};
  FillGradient(dc, header, kBandTop, kBandBottom);
  SetBkMode(dc, TRANSPARENT);
  {
    ui::SelectScope font(dc, titleFont_);
    SetTextColor(dc, RGB(255, 255, 255));
    RECT title{PX(400), PY(300), rc.right - PX(1200), PY(900)};
    DrawTextW(dc, engine::App().AppName.c_str(), -1, &title, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
  }
  DrawBox(dc, TwipsToPixels(l.searchingShape));
  if (showScanStatus_) DrawBox(dc, TwipsToPixels(l.scanStatusShape));
  if (showReportShape_) DrawBox(dc, TwipsToPixels(l.reportShape));
  RECT strip{0, PY(l.downStrip.top), rc.right, rc.bottom};
  FillRect(dc, &strip, ui::SolidBrush(kStripBack));
}

void QScanForm::PaintPanel(HWND panel, HDC dc) {
  RECT rc;
  GetClientRect(panel, &rc);
  if (panel == Ctl(QCtl::Picture1)) {
    FillRect(dc, &rc, whiteBrush_);
    RECT strip{0, 0, rc.right, PY(kTitleStripH)};
    FillGradient(dc, strip, kBandTop, kBandBottom);
    ui::Pen pen(CreatePen(PS_SOLID, 1, kBoxBorder));
    ui::SelectScope outline(dc, pen), hollow(dc, GetStockObject(NULL_BRUSH));
    Rectangle(dc, 0, 0, rc.right, rc.bottom);
    return;
  }
  if (panel == ctl_[0]) {
    FillRect(dc, &rc, columnBrush_);
    return;
  }
  FillRect(dc, &rc, whiteBrush_);
  if (panel == Ctl(QCtl::FinalReport_Frame) && Visible(QCtl::NFNoteL)) {
    // NFShape: the frame of the note on repairs that failed.
    RECT note;
    GetWindowRect(Ctl(QCtl::NFNoteL), &note);
    MapWindowPoints(nullptr, panel, reinterpret_cast<POINT*>(&note), 2);
    InflateRect(&note, 4, 4);
    ui::Pen pen(CreatePen(PS_SOLID, 1, kRed));
    ui::SelectScope outline(dc, pen), hollow(dc, GetStockObject(NULL_BRUSH));
    Rectangle(dc, note.left, note.top, note.right, note.bottom);
  }
}

void QScanForm::DrawItem(const DRAWITEMSTRUCT* item) {
  HWND w = item->hwndItem;
  HWND parent = GetParent(w);
  RECT rc = item->rcItem;
  HBRUSH back = parent == ctl_[0] ? columnBrush_ : whiteBrush_;
  FillRect(item->hDC, &rc, back);
  const int id = static_cast<int>(item->CtlID);
  const ui::Image32* picture = nullptr;
  if (id == static_cast<int>(QCtl::Logo)) picture = &logoPic_;
  else if (id == static_cast<int>(QCtl::HighDamICO)) picture = &riskPics_[2];
  else if (id == static_cast<int>(QCtl::MedDamICO)) picture = &riskPics_[1];
  else if (id == static_cast<int>(QCtl::LowDamICO)) picture = &riskPics_[0];
  else if (id >= static_cast<int>(QCtl::RowBase) && (id - static_cast<int>(QCtl::RowBase)) % 3 == 0) {
    const int row = (id - static_cast<int>(QCtl::RowBase)) / 3;
    if (row >= 0 && row < 13) picture = &bulletPics_[static_cast<int>(bullets_[row])];
  }
  if (picture && !picture->Empty()) picture->Render(item->hDC, rc.left, rc.top);
}

void QScanForm::ShowCtl(QCtl id, bool visible) {
  if (HWND w = Ctl(id)) ShowWindow(w, visible ? SW_SHOWNA : SW_HIDE);
}

void QScanForm::TurnPage(PageStep step) {
  PageFacts facts;
  facts.hasRows = !Rows().empty();
  facts.repaired = session_.Repaired();
  facts.playGameHidden = engine::App().HidePlayGame;
  if (step == PageStep::FinalReport) facts.repairsFailed = session_.Report().failed > 0;
  for (const auto& [id, show] : PageChanges(step, facts)) ShowCtl(id, show);
}

void QScanForm::SetTextColour(HWND control, COLORREF colour) {
  if (!control || labels_.Text(control) == colour) return;  // nothing to draw again
  labels_.SetText(control, colour);
}

void QScanForm::SetRowBullet(int row, Bullet bullet) {
  if (row < 0 || row >= 13 || bullets_[row] == bullet) return;
  bullets_[row] = bullet;
  InvalidateRect(RowCtl(row, 0), nullptr, FALSE);
}

// ---------------------------------------------------------------------------------------------
// Progress and its mirrors

void QScanForm::MirrorMain() { mainMirror_.Follow(progress_.ScanProgBar); }

void QScanForm::MirrorSub() { subMirror_.Follow(progress_.SubScanProgBar); }

void QScanForm::SetScannedText(const std::wstring& text) {
  SetWindowTextW(Ctl(QCtl::ScannedItemsValL), text.c_str());
  // The compact panel's copies follow the full window's texts at each change of the count.
  SetWindowTextW(Ctl(QCtl::Label3), Text(QCtl::lblCurrentKey).c_str());
  SetWindowTextW(Ctl(QCtl::Label4), Text(QCtl::lblStatus).c_str());
}

void QScanForm::CountEvent(wizard::CountEvent event) {
  if (progress_.OnCountEvent(event)) ShowProgress(progress_.Percent());
}

void QScanForm::ShowProgress(std::int32_t percent) {
  engine::Scan().ScanPercent = percent;
  SetCaption(ErrorsCaption(engine::App().AppName, countShown_, percent));
  engine::Shell().SetScanProgressTip();
}

// ---------------------------------------------------------------------------------------------
// What the run shows

void QScanForm::ShowCounting() {
  for (int row = 0; row < 13; ++row) SetRowBullet(row, Bullet::Blue);
  TurnPage(PageStep::Counting);
  counterGif_.PlayGif();
  LayoutForm();
}

void QScanForm::EndCounting() {
  counterGif_.StopAnimate(true, false);
  TurnPage(PageStep::CountEnded);
}

void QScanForm::ShowStopping() {
  counterGif_.StopAnimate(false, true);
  counterGif_.StopAnimate(true, false);
  TurnPage(PageStep::Stopping);
  aniGif1_.StopAnimate(false, true);
  aniGif2_.StopAnimate(false, true);
}

void QScanForm::BeginRun() {
  TurnPage(PageStep::RunBegun);
  // Row counters back to 0 in navy, the status red; then the bullets.
  SetScannedText(L"0");
  SetTextColour(Ctl(QCtl::lblStatus), kRed);
  for (int row = 0; row < 13; ++row) {
    SetTextColour(RowCtl(row, 1), kNavy);
    SetWindowTextW(RowCtl(row, 2), L"0");
    SetTextColour(RowCtl(row, 2), kNavy);
    SetRowBullet(row, Bullet::Blue);
  }
  aniGif1_.PlayGif();
  aniGif2_.PlayGif();
  aniGif3_.PlayGif();
  ClearLists();
  SetText(QCtl::lblStatus, platform::Lang(texts::kProblemsFoundStatus));
  SetText(QCtl::lblCurrentKey, L"");
  SetWindowTextW(hwnd_, (engine::App().AppName + L" - " + platform::Lang(texts::kScanningCaption) + L"...").c_str());
}

void QScanForm::ShowCategory(std::int32_t category, CategoryStatus status, std::int64_t count) {
  const int row = CategoryIndex(category);
  if (row < 0 || row >= 13) return;
  SetWindowTextW(RowCtl(row, 2), std::to_wstring(count).c_str());
  const CategoryRowLook look = RowLookOf(status, count);
  SetRowBullet(row, look.bullet);
  SetTextColour(RowCtl(row, 1), look.title);
  SetTextColour(RowCtl(row, 2), look.counter);
}

void QScanForm::ShowPhase(std::int32_t category) {
  const ScanCategoryInfo* info = FindCategory(category);
  SetText(QCtl::CurrentScanValueL, info ? platform::Lang(info->titleEntry) : std::wstring());
}

const std::vector<engine::DetectedError>& QScanForm::Rows() const {
  static const std::vector<engine::DetectedError> none;
  return rows_ ? *rows_ : none;
}

void QScanForm::ShowRowsOf(const std::vector<engine::DetectedError>* rows) {
  if (rows == rows_) return;
  rows_ = rows;
  errorList_.Attach(rows);
  session_.Attach(rows);
  ClearLists();
}

void QScanForm::ClearLists() {
  countShown_ = 0;
  errorList_.Clear();
  fixList_.Clear();
  session_.Reset();
}

void QScanForm::ShowRows(const ScanResults& results, bool complete) {
  // The lists read the rows in place: a new count is all they need. The fix list is hidden
  // while rows come in. The error list, once its page is full, shows a new row only in its
  // scroll bars, and redrawing them costs several time slices under Wine: they follow every
  // two seconds. The caption and the status label say the count twice a second. At each
  // category's end all of them catch up.
  constexpr ULONGLONG kScrollBarSliceMs = 2000, kCountTextSliceMs = 500;
  ShowRowsOf(&results.Rows());
  if (complete || IsWindowVisible(fixList_.hWnd())) fixList_.Sync();
  const ULONGLONG now = GetTickCount64();
  if (complete || !errorList_.PageFull() || now - errorListShownAt_ >= kScrollBarSliceMs) {
    if (errorList_.ItemCount() != results.Count()) errorListShownAt_ = now;
    errorList_.Sync();
  }
  const std::size_t n = results.Count();
  if (n == 0 || n == countShown_) return;  // a run's start keeps its "scanning" caption and status
  if (!complete && now - countShownAt_ < kCountTextSliceMs) return;
  countShown_ = n;
  countShownAt_ = now;
  SetCaption(ErrorsCaption(engine::App().AppName, n, progress_.Percent()));
  SetText(QCtl::lblStatus, ErrorsStatusText(n));
}

void QScanForm::SetCaption(const std::wstring& text) {
  if (Caption() != text) SetWindowTextW(hwnd_, text.c_str());
}

void QScanForm::ShowCurrentKey(const std::wstring& text) {
  if (!IsIconic(hwnd_)) SetText(QCtl::lblCurrentKey, text);
}

void QScanForm::ShowScannedItems(std::int64_t count) { SetScannedText(std::to_wstring(count)); }

void QScanForm::ShowSearchStopped() {
  SetText(QCtl::lblCurrentKey, platform::Lang(texts::kScanStopped));
  SetWindowTextW(hwnd_, (engine::App().AppName + L" - " + platform::Lang(texts::kScanStopped)).c_str());
}

void QScanForm::ShowSearchFailed(std::int16_t code) {
  SetText(QCtl::lblCurrentKey, platform::Lang(texts::kScanIncomplete) + L" " + platform::Lang(texts::kErrorCode) + L" = " + std::to_wstring(code));
}

void QScanForm::ShowScanEnded() {
  aniGif1_.StopAnimate(false, true);
  aniGif2_.StopAnimate(false, true);
  TurnPage(PageStep::ScanEnded);
}

void QScanForm::ShowScanCompleted() {
  const std::wstring n = std::to_wstring(Rows().size());
  aniGif1_.StopAnimate(true, true);
  aniGif2_.StopAnimate(true, true);
  SetText(QCtl::lblCurrentKey, platform::Lang(texts::kScanComplete));
  if (compact_) {
    FullMode();
    platform::SetFormAlpha(hwnd_, 255);
  }
  using namespace texts;
  SetText(QCtl::lblStatus, platform::Lang(kProblemsFoundStatus) + L":\r\n(" + n + L") " + platform::Lang(kProblems) +
                               L"\r\n" + platform::Lang(kScanFinished));
  SetTextColour(Ctl(QCtl::lblStatus), kGreen);
  SetWindowTextW(hwnd_, (engine::App().AppName + L" - " + platform::Lang(kScanFinished) + L" [ " + n + L" " + platform::Lang(kProblems) +
                         L" ] - [ 100 % ]")
                            .c_str());
  TurnPage(PageStep::ScanCompleted);
}

void QScanForm::HideBars() {
  TurnPage(PageStep::BarsHidden);
}

bool QScanForm::AutoRepairTicked() const {
  return Button_GetCheck(Ctl(QCtl::ShutDownCh)) == BST_CHECKED;
}

void QScanForm::HideAutoRepairBox() { ShowCtl(QCtl::ShutDownCh, false); }

void QScanForm::ShowResultsReady() {
  ShowCtl(QCtl::NextCB, true);
}

void QScanForm::ShowNoErrors() {
  platform::Services().ShowMessage(hwnd_, platform::Lang(texts::kNoProblems), engine::App().AppTitle, MB_OK | MB_ICONINFORMATION);
  ShowFinalReport();
  TurnPage(PageStep::NoErrors);
}

void QScanForm::RunAutoRepair() {
  ShowFixPage();
  SetAllChecked(true);
  RepairErrors(true);
}

void QScanForm::ResetScanPage() {
  progress_.Reset();
  // Back to this window's own run: rows another run showed here may be gone.
  ShowRowsOf(run_ ? &run_->Results().Rows() : nullptr);
  ClearLists();
  RedrawWindow(Ctl(QCtl::lvwRegErrors), nullptr, nullptr, RDW_INVALIDATE);
  SetScannedText(L"0");
  showScanStatus_ = showReportShape_ = true;
  TurnPage(PageStep::ScanPage);
  InvalidateRect(hwnd_, nullptr, TRUE);
}

// ---------------------------------------------------------------------------------------------
// Commands

void QScanForm::StopClick() {
  if (StopScan) {
    StopScan();
    return;
  }
  ShowStopping();
  ShowScanEnded();
}

void QScanForm::RestartClick() {
  if (ScanWorkRunning() || engine::IsBusy()) return;  // one scan, repair, backup or restore at a time
  if (RestartScan) RestartScan();
}

void QScanForm::HomeClick() { RequestUnload(); }

void QScanForm::PlayGameClick() { engine::Shell().ShowGameWindow(); }

void QScanForm::CompactMode() {
  platform::SetFormStyle(hwnd_, platform::kBorderNone, true, true, true, true, true, false);
  compact_ = true;
  HWND panel = Ctl(QCtl::Picture1);
  const int w = PX(kPanelW), h = PY(kPanelH);
  SetWindowPos(panel, HWND_TOP, 0, 0, w, h, SWP_NOACTIVATE);
  SetWindowPos(hwnd_, nullptr, GetSystemMetrics(SM_CXSCREEN) - w, GetSystemMetrics(SM_CYSCREEN) - h, w, h,
               SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  ShowWindow(panel, SW_SHOWNA);
  platform::SetFormAlpha(hwnd_, 240);
}

void QScanForm::FullMode() {
  platform::SetFormStyle(hwnd_, platform::kBorderFixedSingle, true, true, true, true, true, false);
  compact_ = false;
  const int w = PX(kOuterW), h = PY(kOuterH);
  SetWindowPos(hwnd_, nullptr, GetSystemMetrics(SM_CXSCREEN) / 2 - w / 2, GetSystemMetrics(SM_CYSCREEN) / 2 - h / 2,
               w, h, SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  ShowWindow(Ctl(QCtl::Picture1), SW_HIDE);
  LayoutForm();
}

void QScanForm::MinimiseClick() { ShowWindow(hwnd_, SW_MINIMIZE); }

void QScanForm::RequestUnload() {
  if (close_.Request()) return;
  // Stop in every state of the run, also once a failed search has hidden the Stop button: the
  // rest of the run and its finish must not go on before the window goes.
  if (ScanWorkRunning() && !engine::Scan().StopScanRequest) StopClick();
}

void QScanForm::FinishUnload() {
  engine::Scan().ScanPercent = 0;
  engine::Scan().ScanMode = engine::kScanNone;
  Destroy();
  engine::Shell().ShowMainWindow(true);
}

void QScanForm::Destroy() {
  // Posted, so a button or list whose handler asked for it has returned before its window goes.
  if (hwnd_) PostMessageW(hwnd_, kUnloadMessage, 0, 0);
}

// ---------------------------------------------------------------------------------------------
// Fix page, repair and report

void QScanForm::NextClick() { ShowFixPage(); }

void QScanForm::ShowFixPage() {
  // The fix list follows the rows and fits its columns when it comes into view, not on each
  // stop or end of a scan.
  fixList_.Sync();
  fixList_.FitColumns();
  TurnPage(PageStep::FixPage);
}

void QScanForm::SetRowChecked(std::size_t row, bool checked) {
  session_.SetChecked(row, checked);
  fixList_.Refresh();
}

void QScanForm::FixErrorsClick() {
  if (!session_.CanRepair()) return;  // the rows of one scan are repaired once
  if (engine::IsBusy()) return;          // another scan, backup or restore runs
  if (!AnyRowChecked()) {
    platform::Services().ShowMessage(hwnd_, platform::Lang(texts::kNothingChecked), engine::App().AppTitle, MB_OK | MB_ICONERROR);
    return;
  }
  ShowCtl(QCtl::FixProblemCB, false);
  RepairErrors(false);
  if (!session_.Repaired()) {
    ShowCtl(QCtl::FixProblemCB, true);
    return;
  }
  platform::Services().ShowMessage(hwnd_, std::to_wstring(session_.Fixed()) + L"  " + platform::Lang(texts::kRepairedCount),
                             engine::App().AppTitle, MB_OK | MB_ICONINFORMATION);
  fixList_.FitColumns();
  TurnPage(PageStep::Repaired);
}

void QScanForm::RepairErrors(bool automatic) {
  if (!session_.BeginRepair()) return;
  engine::BusyScope busy(engine::BusyWork::Repair);
  SetText(QCtl::lblCurrentKey, L"");
  const engine::AppGlobals& app = engine::App();
  const std::wstring base = BackupBaseName(app.RegBackupsPath, platform::Services().LocalTime());
  if (!automatic)
    platform::Services().ShowMessage(hwnd_, app.AppTitle + L" " + platform::Lang(texts::kBackupFirst) + L"\r\n<< " + base + L" >>",
                               app.AppTitle, MB_OK);
  const RepairReport report = RepairRows(Rows(), session_.CheckedRows(), base);
  session_.EndRepair(report);
  if (!report.backupWritten) {
    // Nothing was deleted: without the pair there would be no way back.
    platform::Services().ShowMessage(hwnd_, platform::Lang(texts::kBackupFailed) + L"\r\n<< " + base + L" >>", app.AppTitle,
                               MB_OK | MB_ICONERROR);
  } else {
    fixList_.Refresh();
    if (app.AutoRepair || (app.SChAutoRepair && engine::Scan().ScheduledScan) || app.AutoMode) {
      TurnPage(PageStep::AutoRepaired);
      ShowFinalReport();
    }
  }
  close_.WorkEnded();  // a close asked for during the repair
}

void QScanForm::FinishClick() { ShowFinalReport(); }

void QScanForm::ShowFinalReport() {
  showReportShape_ = showScanStatus_ = false;
  // The numbers first: the report never shows, even for a moment, without them.
  const FixReportNumbers report = session_.Report();
  SetText(QCtl::TotalScanRL, Text(QCtl::ScannedItemsValL));
  SetText(QCtl::TotalErrorsRL, std::to_wstring(report.total));
  SetText(QCtl::IrnoredErrorsRL, std::to_wstring(report.ignored));
  SetText(QCtl::FailFixedRL, std::to_wstring(report.failed));
  SetText(QCtl::FixedErrorsRL, std::to_wstring(report.fixed));
  SetText(QCtl::NotFixedErrorsRL, std::to_wstring(report.notFixed));
  TurnPage(PageStep::FinalReport);
  InvalidateRect(hwnd_, nullptr, TRUE);
}

// ---------------------------------------------------------------------------------------------
// The two lists: notifications, sorting, menus

LRESULT QScanForm::ListNotify(NMHDR* hdr) {
  if (!hdr) return 0;
  const bool isFix = hdr->hwndFrom == fixList_.hWnd();
  const bool isErrors = hdr->hwndFrom == errorList_.hWnd();
  if (!isFix && !isErrors) return 0;
  switch (hdr->code) {
    case LVN_ITEMCHANGED: {
      // Until the scan has ended with errors the list cannot be selected.
      auto* change = reinterpret_cast<NMLISTVIEW*>(hdr);
      if (isErrors && !Visible(QCtl::NextCB) && (change->uNewState & LVIS_SELECTED))
        ListView_SetItemState(hdr->hwndFrom, change->iItem, 0, LVIS_SELECTED);
      return 0;
    }
    case NM_RCLICK: {
      POINT p;
      GetCursorPos(&p);
      if (isFix && ListView_GetItemCount(hdr->hwndFrom) > 0) ShowFixMenu(p);
      if (isErrors && Visible(QCtl::NextCB) && ListView_GetItemCount(hdr->hwndFrom) > 0) ShowErrorsMenu(p);
      return 0;
    }
    default: break;
  }
  LRESULT result = 0;
  if (isFix ? fixList_.Notify(hdr, &result) : errorList_.Notify(hdr, &result)) return result;
  return 0;
}

void QScanForm::ShowFixMenu(POINT screen) {
  MenuForm& menus = MenuForm::Instance();
  MenuForm::Run(MenuForm::Track(menus.OptionsMC(), hwnd_, screen), *this);
}

void QScanForm::ShowErrorsMenu(POINT screen) {
  MenuForm& menus = MenuForm::Instance();
  MenuForm::Run(MenuForm::Track(menus.JumpRegEditMC(), hwnd_, screen), *this);
}

void QScanForm::SetSelectedChecked(bool checked) {
  const int row = fixList_.SelectedRow();
  if (row < 0) return;
  session_.SetChecked(static_cast<std::size_t>(row), checked);
  fixList_.Refresh();
}

void QScanForm::SetAllChecked(bool checked) {
  session_.SetAllChecked(checked);
  fixList_.Refresh();
}

void QScanForm::OpenSelectedFixRow() {
  const int row = fixList_.SelectedRow();
  if (row < 0 || static_cast<std::size_t>(row) >= Rows().size()) return;
  if (OpenRegEdit) OpenRegEdit(Rows()[row].HKEY_Root + L"\\" + Rows()[row].Sub_Key);
}

void QScanForm::OpenSelectedError() {
  // The line's text holds no key; the row it shows does.
  const int row = errorList_.SelectedRow();
  if (row < 0 || static_cast<std::size_t>(row) >= Rows().size()) return;
  if (OpenRegEdit) OpenRegEdit(Rows()[row].HKEY_Root + L"\\" + Rows()[row].Sub_Key);
}

}  // namespace wizard
