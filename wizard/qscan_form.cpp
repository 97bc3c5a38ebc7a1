#include "wizard/qscan_form.h"

#include <commctrl.h>
#include <windowsx.h>

#include "engine/app_paths.h"
#include "engine/auto_mode.h"
#include "engine/product_info.h"
#include "engine/scan_state.h"
#include "platform/busy_guard.h"
#include "platform/language.h"
#include "platform/services.h"
#include "platform/window_utils.h"
#include "ui/first_frame.h"
#include "wizard/scan_categories.h"
#include "wizard/shell_services.h"
#include "wizard/wizard_texts.h"

namespace wizard {

namespace {

// Client size of the full window at design, and its outer size when it comes back from the panel.
constexpr int kClientW = 13830, kClientH = 10440;
constexpr int kOuterW = 13920, kOuterH = 10860;

QScanForm* g_instance = nullptr;
QScanForm* g_opened = nullptr;  // opened for the scan that comes next

}  // namespace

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
  const auto [x, y] = platform::CentredOnScreen(w, h);
  ui::Placement at{nullptr, 0, x, y, w, h, style};
  at.text = engine::Product().AppName.c_str();
  // The window owns the form from here; without a window the form is gone (and g_instance with it).
  if (!Create(std::unique_ptr<QScanForm>(form), at)) return nullptr;
  form->run_ = std::make_unique<ScanRun>(*form, form->progress_);
  form->lists_.ShowRowsOf(&form->run_->Results().Rows());
  form->StopScan = [form] { form->run_->Stop(); };
  form->RestartScan = [form] {
    platform::BusyScope busy(platform::BusyWork::Scan);
    form->BeginScanWork();
    form->run_->Restart();
    form->EndScanWork();
  };
  form->LoadForm();
  return form;
}

QScanForm* QScanForm::Open(bool hidden) {
  QScanForm* existing = Instance();
  QScanForm* form = Load();
  if (!form) return nullptr;
  // A window kept open on an earlier scan's pages starts again from the scan page.
  if (existing) form->ResetScanPage();
  if (!hidden) {
    form->Show();
    form->PaintNow();
  }
  g_opened = form;
  return form;
}

void QScanForm::ShowAndScan(bool hidden) {
  QScanForm* form = g_opened ? g_opened : Open(hidden);
  g_opened = nullptr;
  if (form) form->LoadScanCounter();
}

void QScanForm::PaintNow() {
  // The window and its controls are painted before long work starts: the work hands control
  // to the message loop only after its first time slice, and a short count is over by then.
  if (IsWindowVisible(hwnd_)) RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

void QScanForm::LoadScanCounter() {
  BeginScanWork();
  run_->LoadScanCounter();
  EndScanWork();  // may unload the window: nothing of it is touched afterwards
}

QScanForm::QScanForm()
    : close_([this] { FinishUnload(); }, [this] { return lists_.Model().Repairing(); }) {
  lists_.ErrorsSelectable = [this] { return Visible(QCtl::NextCB); };
}

QScanForm::~QScanForm() {
  if (g_instance == this) g_instance = nullptr;
  if (g_opened == this) g_opened = nullptr;
}

void QScanForm::Show(bool visible) {
  if (visible)
    ui::ShowDrawn(hwnd_);
  else
    ShowWindow(hwnd_, SW_HIDE);
}

std::wstring QScanForm::Caption() const { return WindowText(hwnd_); }

std::wstring QScanForm::Text(QCtl id) const {
  if (const controls::StylerButton* b = column_.Button(id)) return b->Caption();
  return WindowText(Ctl(id));
}

bool QScanForm::Visible(QCtl id) const {
  HWND w = Ctl(id);
  return w && (GetWindowLongPtrW(w, GWL_STYLE) & WS_VISIBLE) != 0;
}

// ---------------------------------------------------------------------------------------------
// Messages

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
      return reinterpret_cast<LRESULT>(parts_.labels.Answer(reinterpret_cast<HDC>(wp), reinterpret_cast<HWND>(lp)));
    case WM_NOTIFY:
      return lists_.Notify(reinterpret_cast<NMHDR*>(lp));
    case WM_COMMAND: {
      const int id = LOWORD(wp);
      const int code = HIWORD(wp);
      if (code == BN_CLICKED || code == STN_CLICKED) {
        switch (static_cast<QCtl>(id)) {
          case QCtl::Command1: CompactMode(); break;
          case QCtl::CheckAllLCB: lists_.SetAllChecked(true); break;
          case QCtl::UnCheckAllLCB: lists_.SetAllChecked(false); break;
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
    case WM_CLOSE:
      // Never refused; a running scan is stopped first and the window goes once it has unwound.
      RequestUnload();
      return 0;
    default: break;
  }
  return Default(msg, wp, lp);
}

void QScanForm::SetText(QCtl id, const std::wstring& text) {
  if (controls::StylerButton* b = column_.Button(id)) {
    b->SetCaption(text);
    return;
  }
  if (HWND w = Ctl(id)) {
    SetWindowTextW(w, text.c_str());
    if (id == QCtl::ScannedItemsValL) SetScannedText(text);
  }
}

void QScanForm::ShowCtl(QCtl id, bool visible) {
  HWND w = Ctl(id);
  if (!w || compactPanel_.KeepForFullWindow(w, visible)) return;
  ShowWindow(w, visible ? SW_SHOWNA : SW_HIDE);
}

void QScanForm::TurnPage(PageStep step) {
  PageFacts facts;
  facts.hasRows = !lists_.Rows().empty();
  facts.repaired = lists_.Model().Repaired();
  facts.playGameHidden = engine::Switches().HidePlayGame;
  if (step == PageStep::FinalReport) facts.repairsFailed = lists_.Model().Report().failed > 0;
  for (const auto& [id, show] : PageChanges(step, facts)) ShowCtl(id, show);
}

// ---------------------------------------------------------------------------------------------
// Progress and its mirrors

void QScanForm::MirrorMain() { mainMirror_.Follow(progress_.ScanProgBar); }

void QScanForm::MirrorSub() { subMirror_.Follow(progress_.SubScanProgBar); }

void QScanForm::SetScannedText(const std::wstring& text) {
  SetWindowTextW(Ctl(QCtl::ScannedItemsValL), text.c_str());
  // The compact panel's copies follow the full window's texts at each change of the count.
  compactPanel_.Follow(Text(QCtl::lblCurrentKey), Text(QCtl::lblStatus));
}

void QScanForm::CountEvent(wizard::CountEvent event) {
  if (progress_.OnCountEvent(event)) ShowProgress(progress_.Percent());
}

void QScanForm::ShowProgress(std::int32_t percent) {
  engine::Scan().ScanPercent = percent;
  SetCaption(ErrorsCaption(engine::Product().AppName, countShown_, percent));
  Shell().SetScanProgressTip();
}

// ---------------------------------------------------------------------------------------------
// What the run shows

void QScanForm::ShowCounting() {
  categories_.ShowWaiting(false);
  TurnPage(PageStep::Counting);
  counterGif_.PlayGif();
  LayoutForm();
  PaintNow();  // the count page is seen even when the count is short
}

void QScanForm::EndCounting() {
  counterGif_.StopAnimate(true, false);
  TurnPage(PageStep::CountEnded);
}

void QScanForm::ShowStopping() {
  counterGif_.StopAnimate(false, true);
  counterGif_.StopAnimate(true, false);
  TurnPage(PageStep::Stopping);
  column_.Picture().StopAnimate(false, true);
  aniGif2_.StopAnimate(false, true);
}

void QScanForm::BeginRun() {
  TurnPage(PageStep::RunBegun);
  // Row counters back to 0 in navy, the status red; then the bullets.
  SetScannedText(L"0");
  parts_.SetTextColour(Ctl(QCtl::lblStatus), kRed);
  categories_.ShowWaiting(true);
  column_.Picture().PlayGif();
  aniGif2_.PlayGif();
  compactPanel_.Picture().PlayGif();
  ClearLists();
  SetText(QCtl::lblStatus, platform::Lang(texts::kProblemsFoundStatus));
  SetText(QCtl::lblCurrentKey, L"");
  SetWindowTextW(hwnd_, (engine::Product().AppName + L" - " + platform::Lang(texts::kScanningCaption) + L"...").c_str());
}

void QScanForm::ShowCategory(std::int32_t category, CategoryStatus status, std::int64_t count) {
  categories_.Show(category, status, count);
}

void QScanForm::ShowPhase(std::int32_t category) {
  const ScanCategoryInfo* info = FindCategory(category);
  SetText(QCtl::CurrentScanValueL, info ? platform::Lang(info->titleEntry) : std::wstring());
}

void QScanForm::ClearLists() {
  countShown_ = 0;
  lists_.Clear();
}

void QScanForm::ShowRows(const ScanResults& results, bool complete) {
  // The caption and the status label say the count twice a second; at each category's end
  // they catch up.
  constexpr ULONGLONG kCountTextSliceMs = 500;
  if (lists_.Follow(results, complete)) countShown_ = 0;
  const ULONGLONG now = GetTickCount64();
  const std::size_t n = results.Count();
  if (n == 0 || n == countShown_) return;  // a run's start keeps its "scanning" caption and status
  if (!complete && now - countShownAt_ < kCountTextSliceMs) return;
  countShown_ = n;
  countShownAt_ = now;
  SetCaption(ErrorsCaption(engine::Product().AppName, n, progress_.Percent()));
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
  SetWindowTextW(hwnd_, (engine::Product().AppName + L" - " + platform::Lang(texts::kScanStopped)).c_str());
}

void QScanForm::ShowSearchFailed(std::int16_t code) {
  SetText(QCtl::lblCurrentKey, platform::Lang(texts::kScanIncomplete) + L" " + platform::Lang(texts::kErrorCode) + L" = " + std::to_wstring(code));
}

void QScanForm::ShowScanEnded() {
  column_.Picture().StopAnimate(false, true);
  aniGif2_.StopAnimate(false, true);
  TurnPage(PageStep::ScanEnded);
}

void QScanForm::ShowScanCompleted() {
  const std::wstring n = std::to_wstring(lists_.Rows().size());
  column_.Picture().StopAnimate(true, true);
  aniGif2_.StopAnimate(true, true);
  SetText(QCtl::lblCurrentKey, platform::Lang(texts::kScanComplete));
  if (compactPanel_.Shown()) {
    FullMode();
    platform::SetFormAlpha(hwnd_, 255);
  }
  using namespace texts;
  SetText(QCtl::lblStatus, platform::Lang(kProblemsFoundStatus) + L":\r\n(" + n + L") " + platform::Lang(kProblems) +
                               L"\r\n" + platform::Lang(kScanFinished));
  parts_.SetTextColour(Ctl(QCtl::lblStatus), kGreen);
  SetWindowTextW(hwnd_, (engine::Product().AppName + L" - " + platform::Lang(kScanFinished) + L" [ " + n + L" " + platform::Lang(kProblems) +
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
  platform::Services().ShowMessage(hwnd_, platform::Lang(texts::kNoProblems), engine::Product().AppTitle, MB_OK | MB_ICONINFORMATION);
  ShowFinalReport();
  TurnPage(PageStep::NoErrors);
}

void QScanForm::RunAutoRepair() {
  ShowFixPage();
  lists_.SetAllChecked(true);
  RepairErrors(true);
}

void QScanForm::ResetScanPage() {
  progress_.Reset();
  // Back to this window's own run: rows another run showed here may be gone.
  lists_.ShowRowsOf(run_ ? &run_->Results().Rows() : nullptr);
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
  if (ScanWorkRunning() || platform::IsBusy()) return;  // one scan, repair, backup or restore at a time
  if (RestartScan) RestartScan();
}

void QScanForm::HomeClick() { RequestUnload(); }

void QScanForm::PlayGameClick() { Shell().ShowGameWindow(); }

void QScanForm::CompactMode() { compactPanel_.Shrink(); }

void QScanForm::FullMode() {
  compactPanel_.Grow(kOuterW, kOuterH);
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
  Shell().ShowMainWindow(true);
}

void QScanForm::Destroy() {
  // Posted, so a button or list whose handler asked for it has returned before its window goes.
  PostUnload();
}

// ---------------------------------------------------------------------------------------------
// Fix page, repair and report

void QScanForm::NextClick() { ShowFixPage(); }

void QScanForm::ShowFixPage() {
  // The fix list follows the rows and fits its columns when it comes into view, not on each
  // stop or end of a scan.
  lists_.ShowFixList();
  TurnPage(PageStep::FixPage);
}

void QScanForm::FixErrorsClick() {
  FixListModel& session = lists_.Model();
  if (!session.CanRepair()) return;  // the rows of one scan are repaired once
  if (platform::IsBusy()) return;      // another scan, backup or restore runs
  if (!session.AnyChecked()) {
    platform::Services().ShowMessage(hwnd_, platform::Lang(texts::kNothingChecked), engine::Product().AppTitle, MB_OK | MB_ICONERROR);
    return;
  }
  ShowCtl(QCtl::FixProblemCB, false);
  RepairErrors(false);
  if (!session.Repaired()) {
    ShowCtl(QCtl::FixProblemCB, true);
    return;
  }
  platform::Services().ShowMessage(hwnd_, std::to_wstring(session.Fixed()) + L"  " + platform::Lang(texts::kRepairedCount),
                                   engine::Product().AppTitle, MB_OK | MB_ICONINFORMATION);
  lists_.FitFixColumns();
  TurnPage(PageStep::Repaired);
}

void QScanForm::RepairErrors(bool automatic) {
  FixListModel& session = lists_.Model();
  if (!session.BeginRepair()) return;
  platform::BusyScope busy(platform::BusyWork::Repair);
  SetText(QCtl::lblCurrentKey, L"");
  const engine::ProductInfo& app = engine::Product();
  const std::wstring base = BackupBaseName(engine::Paths().RegBackupsPath, platform::Services().LocalTime());
  if (!automatic)
    platform::Services().ShowMessage(hwnd_, app.AppTitle + L" " + platform::Lang(texts::kBackupFirst) + L"\r\n<< " + base + L" >>",
                                     app.AppTitle, MB_OK);
  const RepairReport report = RepairRows(lists_.Rows(), session.CheckedRows(), base);
  session.EndRepair(report);
  if (!report.Done()) {
    // Nothing was deleted: without the pair there would be no way back.
    platform::Services().ShowMessage(hwnd_, platform::Lang(texts::kBackupFailed) + L"\r\n<< " + base + L" >>", app.AppTitle,
                                     MB_OK | MB_ICONERROR);
  } else {
    lists_.RefreshFixList();
    // The unattended and automatic repairs go on to the report by themselves.
    const engine::AutoModeSwitches& sw = engine::Switches();
    if (sw.AutoRepair || (sw.SChAutoRepair && engine::Scan().ScheduledScan) || sw.AutoMode) {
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
  report_.ShowNumbers(lists_.Model().Report(), Text(QCtl::ScannedItemsValL));
  TurnPage(PageStep::FinalReport);
  InvalidateRect(hwnd_, nullptr, TRUE);
}

}  // namespace wizard
