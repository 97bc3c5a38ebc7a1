// The scan window's controls and views, their captions, their places and what the window paints
// itself.
#include "wizard/qscan_form.h"

#include <commctrl.h>

#include <algorithm>

#include "engine/auto_mode.h"
#include "engine/product_info.h"
#include "engine/scan_state.h"
#include "platform/language.h"
#include "platform/window_utils.h"
#include "ui/program_icon.h"
#include "wizard/scan_window_paint.h"
#include "wizard/wizard_texts.h"

namespace wizard {

namespace {
constexpr COLORREF kFormBack = RGB(236, 241, 249);
constexpr COLORREF kStripBack = RGB(210, 222, 240);
constexpr COLORREF kLink = RGB(0, 70, 200);
}  // namespace

// Runs once per process: the static flag is set only after the common control classes and the
// animated-picture and progress-bar classes are registered, so later calls return at once.
void QScanForm::InitControlClasses() {
  static bool done = false;
  if (done) return;
  // Registers the list-view classes for the two result lists, the bar classes and the standard
  // classes before any of this window's controls are created from them.
  INITCOMMONCONTROLSEX icc{sizeof(icc), ICC_LISTVIEW_CLASSES | ICC_BAR_CLASSES | ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&icc);
  controls::RegisterAniGif();
  controls::RegisterXPProgressBar();
  done = true;
}

// Builds the window class from the scan window's class name, with a large and a small program icon
// for the caption and task switcher.
ui::WindowClass QScanForm::Class() {
  ui::WindowClass cls;
  cls.name = kScanWindowClass;
  // The program's own icon in the caption, as on the program's other windows.
  cls.icon = ui::ProgramIcon(false);
  cls.smallIcon = ui::ProgramIcon(true);
  return cls;
}

// Creates every child in an order that matters: parts_ is loaded first because each later step
// stores its handles there for Ctl to find, and the tooltip window exists before LoadQScanLang
// attaches tips to controls.
void QScanForm::CreateControls() {
  parts_.Load();
  tips_.Create(hwnd_, TTS_ALWAYSTIP);
  // Each column command calls back into this window, so the lambdas capture this and the column
  // must not outlive the window.
  ColumnCommands commands;
  commands.home = [this] { HomeClick(); };
  commands.stop = [this] { StopClick(); };
  commands.restart = [this] { RestartClick(); };
  commands.next = [this] { NextClick(); };
  commands.selectAll = [this] { lists_.SetAllChecked(true); };
  commands.fixErrors = [this] { FixErrorsClick(); };
  commands.finish = [this] { FinishClick(); };
  commands.playGame = [this] { PlayGameClick(); };
  column_.Create(hwnd_, parts_, std::move(commands));
  // The header band's picture button shrinks the window to the compact panel.
  compactButton_ = parts_.MakePictureButton(hwnd_, QCtl::AlphaImage2, 0, 0, L"001_04.png", [this] { CompactMode(); });
  // Command1 is created without WS_VISIBLE, so it stays hidden; its id goes in the menu slot so
  // that its WM_COMMAND carries QCtl::Command1.
  parts_.Put(QCtl::Command1, CreateWindowExW(0, L"BUTTON", L"", WS_CHILD | BS_PUSHBUTTON, 0, 0, 10, 10, hwnd_,
                                             reinterpret_cast<HMENU>(static_cast<INT_PTR>(QCtl::Command1)),
                                             GetModuleHandleW(nullptr), nullptr));

  // Current key box.
  aniGif2_ = controls::AniGif::Create(hwnd_, static_cast<int>(QCtl::AniGif2), 0, 0, PX(810), PY(810));
  // The animated box is registered under its QCtl id like the plain controls, so layout and
  // show/hide reach it through Ctl.
  parts_.Put(QCtl::AniGif2, aniGif2_.hWnd());
  // Two lines: the plain style, since SS_PATHELLIPSIS shortens one line only.
  parts_.MakeLabel(hwnd_, QCtl::lblCurrentKey, SS_LEFT | SS_NOPREFIX);

  // The category rows, result lists, report frame and compact panel come before the bars, because
  // the mirrors below need the compact panel's bars to exist.
  categories_.Create(hwnd_, parts_);
  CreateResults();
  report_.Create(hwnd_, parts_);
  compactPanel_.Create(hwnd_, parts_, [this] { FullMode(); }, [this] { MinimiseClick(); });
  CreateStatusStrip();

  // Bars: the visible ones only mirror the hidden holders.
  hh_ = controls::XPProgressBar::Create(hwnd_, static_cast<int>(QCtl::hh), 0, 0, 100, 18);
  bar1_ = controls::XPProgressBar::Create(hwnd_, static_cast<int>(QCtl::XPProgressBar1), 0, 0, 100, 18);
  parts_.Put(QCtl::hh, hh_.hWnd());
  parts_.Put(QCtl::XPProgressBar1, bar1_.hWnd());
  mainMirror_.Add(bar1_);
  mainMirror_.Add(compactPanel_.MainBar());
  subMirror_.Add(hh_);
  subMirror_.Add(compactPanel_.SubBar());
  // Every change to a hidden holder copies its state into both of its visible bars; the two direct
  // calls copy the holders' starting state once, before any count event arrives.
  progress_.ScanProgBar.Change = [this] { MirrorMain(); };
  progress_.SubScanProgBar.Change = [this] { MirrorSub(); };
  MirrorMain();
  MirrorSub();

  // What the window shows before a count: the scan page's controls.
  TurnPage(PageStep::Loaded);
}

void QScanForm::CreateResults() {
  // The two list handles are stored in parts_ so Ctl, layout and the page table can reach them;
  // the risk pictures give the rows their icons.
  const auto [errors, fix] = lists_.Create(hwnd_, parts_.pictures.risks);
  parts_.Put(QCtl::lvwRegErrors, errors);
  parts_.Put(QCtl::FixLV, fix);

  counterGif_ = controls::AniGif::Create(hwnd_, static_cast<int>(QCtl::CounterGif), 0, 0, PX(480), PY(480));
  parts_.Put(QCtl::CounterGif, counterGif_.hWnd());
  HWND wait = parts_.MakeLabel(hwnd_, QCtl::PMLPlsWaitMain, SS_CENTER | SS_NOPREFIX);
  SendMessageW(wait, WM_SETFONT, reinterpret_cast<WPARAM>(parts_.boldFont), FALSE);
  parts_.labels.SetText(wait, kNavy);
}

void QScanForm::CreateStatusStrip() {
  // The four status labels take the strip's colour, so they blend into the band that Paint fills
  // below downStrip.top.
  for (QCtl id : {QCtl::CurrentProcessL, QCtl::CurrentScanValueL, QCtl::ScannedItemsL, QCtl::ScannedItemsValL})
    parts_.labels.SetBack(parts_.MakeLabel(hwnd_, id), kStripBack);
  SendMessageW(Ctl(QCtl::CurrentScanValueL), WM_SETFONT, reinterpret_cast<WPARAM>(parts_.boldFont), FALSE);
  SendMessageW(Ctl(QCtl::ScannedItemsValL), WM_SETFONT, reinterpret_cast<WPARAM>(parts_.boldFont), FALSE);
  // The value label starts at "0" so the strip shows a count before the first scanned-items event.
  SetWindowTextW(Ctl(QCtl::ScannedItemsValL), L"0");
  // The three links get the link font and colour and start hidden; the page table decides when
  // they appear.
  for (QCtl id : {QCtl::CheckAllLCB, QCtl::UnCheckAllLCB, QCtl::FinishLCB}) {
    HWND link = parts_.MakeLabel(hwnd_, id);
    SendMessageW(link, WM_SETFONT, reinterpret_cast<WPARAM>(parts_.linkFont), FALSE);
    parts_.labels.SetBack(link, kStripBack);
    parts_.labels.SetText(link, kLink);
    ShowWindow(link, SW_HIDE);
  }
}

// ---------------------------------------------------------------------------------------------
// Load, captions, layout. Each step stands alone: one that fails leaves its control as it was.

void QScanForm::LoadForm() {
  platform::SetWindowAlpha(hwnd_, 245);
  // With the switch set, the Play Game command stays hidden from the start.
  if (engine::Switches().HidePlayGame) ShowCtl(QCtl::PlayGameCB, false);
  // All four pictures get a white back before their files are loaded; only the counter animation
  // is started here, and the others are only loaded.
  for (controls::AniGif* gif : {&column_.Picture(), &aniGif2_, &compactPanel_.Picture(), &counterGif_})
    gif->SetBackColor(RGB(255, 255, 255));
  column_.Picture().SetFileName(Graphic(L"loading.gif"));
  aniGif2_.SetFileName(Graphic(L"scan.gif"));
  compactPanel_.Picture().SetFileName(Graphic(L"scan.gif"));
  counterGif_.SetFileName(Graphic(L"CounterLoading.gif"));
  counterGif_.PlayGif();
  SetText(QCtl::CurrentScanValueL, L"");
  lists_.SetColumnTitles();
  // The shared scan percent is reset to 0 so the new window does not show a value left from an
  // earlier scan.
  engine::Scan().ScanPercent = 0;
  // Captions must come before layout, since LayoutForm measures the caption widths of the wait
  // label, the links and the strip labels.
  LoadQScanLang();
  LayoutForm();
}

void QScanForm::LoadQScanLang() {
  using platform::Lang;
  SetWindowTextW(hwnd_, engine::Product().AppName.c_str());
  struct Caption {
    QCtl id;
    int text, tip;
  };
  using namespace texts;
  // A tip of 0 means the control gets a caption but no tooltip.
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
    if (c.tip) tips_.Set(Ctl(c.id), Lang(c.tip));
  }
  // The strip label is the scanning text followed by a colon.
  SetText(QCtl::CurrentProcessL, platform::Lang(kScanning) + L":");
  SetText(QCtl::PMLPlsWaitMain, Lang(kPleaseWaitCounting));
  categories_.SetTitles();
  SetText(QCtl::lblStatus, Lang(kProblemsFoundStatus));
  compactPanel_.SetTitle(engine::Product().AppName);
}

// Does nothing while the compact panel is shown, so the full layout is applied only to the
// full-size window; the inputs are the client size and the widths measured from the shown
// captions, all in twips.
void QScanForm::LayoutForm() {
  if (!hwnd_ || compactPanel_.Shown()) return;
  RECT rc;
  GetClientRect(hwnd_, &rc);
  QScanLayoutInput in;
  in.clientWidth = ToTwipsX(rc.right);
  in.clientHeight = ToTwipsY(rc.bottom);
  // Without a loaded logo the layout assumes a logo 900 twips high.
  in.logoHeight = parts_.pictures.logo.Empty() ? 900 : ToTwipsY(parts_.pictures.logo.Height());
  RECT gif{};
  // If the counter control is missing, the rectangle stays zero and its width and height go in as
  // 0.
  if (HWND counter = Ctl(QCtl::CounterGif)) GetWindowRect(counter, &gif);
  in.counterGifWidth = ToTwipsX(gif.right - gif.left);
  in.counterGifHeight = ToTwipsY(gif.bottom - gif.top);
  // The wait label is given at least 3000 twips: a caption measuring 2400 twips still gets 3000.
  in.pleaseWaitWidth = std::max(3000, TextWidthTwips(Ctl(QCtl::PMLPlsWaitMain)));
  in.checkAllWidth = TextWidthTwips(Ctl(QCtl::CheckAllLCB));
  in.currentProcessWidth = TextWidthTwips(Ctl(QCtl::CurrentProcessL));
  in.scannedItemsWidth = TextWidthTwips(Ctl(QCtl::ScannedItemsL));
  const QScanLayout l = LayoutQScan(in);

  // The shrink button keeps a fixed place and size in the header band instead of a rectangle from
  // LayoutQScan.
  MoveTwips(Ctl(QCtl::AlphaImage2), TwipRect{13200, 360, 375, 375}, false);
  MoveTwips(Ctl(QCtl::AniGif2), l.aniGif2, false);
  // Each entry pairs a control with the member of QScanLayout that holds its rectangle, so one
  // loop moves them all.
  const std::pair<QCtl, TwipRect QScanLayout::*> placed[] = {
      {QCtl::lblCurrentKey, &QScanLayout::lblCurrentKey},     {QCtl::LScanStatusFrame, &QScanLayout::lFrame},
      {QCtl::MScanStatusFrame, &QScanLayout::mFrame},         {QCtl::RScanStatusFrame, &QScanLayout::rFrame},
      {QCtl::XPProgressBar1, &QScanLayout::mainBar},          {QCtl::hh, &QScanLayout::subBar},
      {QCtl::CheckAllLCB, &QScanLayout::checkAll},            {QCtl::CurrentProcessL, &QScanLayout::currentProcess},
      {QCtl::CurrentScanValueL, &QScanLayout::currentScanValue}, {QCtl::ScannedItemsL, &QScanLayout::scannedItems},
      {QCtl::ScannedItemsValL, &QScanLayout::scannedItemsVal}, {QCtl::lvwRegErrors, &QScanLayout::lvwRegErrors},
      {QCtl::FixLV, &QScanLayout::fixLV},                     {QCtl::FinalReport_Frame, &QScanLayout::finalReport},   {QCtl::PMLPlsWaitMain, &QScanLayout::pleaseWait}};
  for (const auto& [id, rect] : placed) MoveTwips(Ctl(id), l.*rect);
  column_.Place(l.verticalFrame, l.logo);
  // The links take their text's width.
  for (QCtl id : {QCtl::FinishLCB, QCtl::UnCheckAllLCB}) {
    // The links keep the left and top the layout gives them, but take their caption's width and a
    // fixed height of 240 twips.
    const TwipRect& at = id == QCtl::FinishLCB ? l.finishLink : l.unCheckAll;
    MoveTwips(Ctl(id), TwipRect{at.left, at.top, TextWidthTwips(Ctl(id)), 240});
  }
  MoveTwips(Ctl(QCtl::CounterGif), l.counterGif, false);
  if (HWND list = Ctl(QCtl::lvwRegErrors)) {
    RECT lr;
    GetClientRect(list, &lr);
    // Column 0 fills the list's client width less 4 pixels, with at least 100: a 600-pixel list
    // gives 596, and a 50-pixel list gives 100.
    ListView_SetColumnWidth(list, 0, std::max<LONG>(lr.right - 4, 100));
  }
  // Invalidating with erase makes Paint redraw the bands and boxes at the new sizes.
  InvalidateRect(hwnd_, nullptr, TRUE);
}

void QScanForm::Paint(HDC dc) {
  RECT rc;
  GetClientRect(hwnd_, &rc);
  FillRect(dc, &rc, ui::SolidBrush(kFormBack));
  // Paint recomputes the layout from the client size alone, so the header, boxes and strip follow
  // the window's current size.
  const QScanLayout l = LayoutQScan(QScanLayoutInput{ToTwipsX(rc.right), ToTwipsY(rc.bottom)});
  // Header band with the product name.
  RECT header{0, 0, rc.right, PY(l.labelImage.height)};
  FillGradient(dc, header, kBandTop, kBandBottom);
  SetBkMode(dc, TRANSPARENT);
  {
    ui::SelectScope font(dc, parts_.titleFont);
    SetTextColor(dc, RGB(255, 255, 255));
    // The title starts 400 twips in and stops 1200 twips short of the right edge, and is cut with
    // an ellipsis when it does not fit.
    RECT title{PX(400), PY(300), rc.right - PX(1200), PY(900)};
    DrawTextW(dc, engine::Product().AppName.c_str(), -1, &title, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
  }
  DrawBox(dc, TwipsToPixels(l.searchingShape));
  // The scan status and report boxes are drawn only while their flags are set; the searching box
  // is always drawn.
  if (showScanStatus_) DrawBox(dc, TwipsToPixels(l.scanStatusShape));
  if (showReportShape_) DrawBox(dc, TwipsToPixels(l.reportShape));
  // The bottom strip runs from the layout's downStrip top to the bottom of the client area.
  RECT strip{0, PY(l.downStrip.top), rc.right, rc.bottom};
  FillRect(dc, &strip, ui::SolidBrush(kStripBack));
}

}  // namespace wizard
