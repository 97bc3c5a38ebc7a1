#pragma once
// The scan wizard's window: the pre-count, the running scan (thirteen category rows, the key
// being read, the detected errors, two progress bars), the fix page and the final report. It can
// shrink to a small translucent panel in the bottom-right corner of the screen and grow back.
// The scan run and the repair are models of their own; this window only shows them.
#include <windows.h>
#include <commctrl.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls/ani_gif.h"
#include "controls/xp_progress_bar.h"
#include "engine/scan_detected_error.h"
#include "ui/deferred_close.h"
#include "ui/gdi.h"
#include "ui/tool_tips.h"
#include "ui/window.h"
#include "wizard/category_rows.h"
#include "wizard/command_column.h"
#include "wizard/compact_panel.h"
#include "wizard/final_report_frame.h"
#include "wizard/progress_mirror.h"
#include "wizard/qscan_controls.h"
#include "wizard/repair.h"
#include "wizard/result_lists.h"
#include "wizard/scan_pages.h"
#include "wizard/scan_progress.h"
#include "wizard/scan_run.h"
#include "wizard/scan_view.h"
#include "wizard/scan_window_parts.h"

namespace wizard {

class QScanForm : public ui::Window<QScanForm>, public ScanView {
 public:
  // Loads the window hidden (load steps, captions, layout); the loaded one when it exists.
  static QScanForm* Load();
  // The loaded window, or nullptr.
  static QScanForm* Instance();

  HWND hWnd() const { return hwnd_; }
  HWND Ctl(QCtl id) const { return parts_.Get(id); }
  const CategoryRows& Categories() const { return categories_; }
  void Show(bool visible = true);
  std::wstring Caption() const;
  std::wstring Text(QCtl id) const;
  bool Visible(QCtl id) const;

  // The shell's way in: loads the window (an open one goes back to the scan page) and, unless
  // hidden, shows and paints it at once.
  static QScanForm* Open(bool hidden);
  // Open unless Open came first, then the count and the scan; returns when the scan and any
  // automatic repair are over.
  static void ShowAndScan(bool hidden);
  // Runs the pre-count and the scan in this window (ScanMode says which count).
  void LoadScanCounter();
  ScanRun& Run() { return *run_; }

  // ---- Scan work running in this window ----
  // The run holds the window's scan work from the count to its tail. While it is held, closing
  // the window or Home act as Stop and the window goes only when the work has ended.
  void BeginScanWork() { close_.BeginWork(); }
  void EndScanWork() { close_.EndWork(); }  // may unload the window
  bool ScanWorkRunning() const { return close_.WorkRunning(); }
  // The Stop command's work on the count and the search (set by the run).
  std::function<void()> StopScan;
  // The restart's work: a new count and run in this window (set by the run).
  std::function<void()> RestartScan;

  // ---- Progress: the hidden holders the walkers' count events move ----
  ScanProgress& Progress() { return progress_; }
  // A count event of a walker: moves the bars when ProgressSource lets it, then the caption.
  void CountEvent(wizard::CountEvent event);

  // ---- ScanView ----
  void ShowCounting() override;
  void EndCounting() override;
  void ShowStopping() override;
  void BeginRun() override;
  void ShowCategory(std::int32_t category, CategoryStatus status, std::int64_t count) override;
  void ShowPhase(std::int32_t category) override;
  void ShowRows(const ScanResults& results, bool complete) override;
  void ShowCurrentKey(const std::wstring& text) override;
  void ShowScannedItems(std::int64_t count) override;
  void ShowProgress(std::int32_t percent) override;
  void ShowSearchStopped() override;
  void ShowSearchFailed(std::int16_t code) override;
  void ShowScanEnded() override;
  void ShowScanCompleted() override;
  void HideBars() override;
  bool AutoRepairTicked() const override;
  void HideAutoRepairBox() override;
  void ShowResultsReady() override;
  void ShowNoErrors() override;
  void RunAutoRepair() override;
  void ResetScanPage() override;

  // ---- Commands ----
  void StopClick();
  void RestartClick();
  void HomeClick();
  void NextClick();  // the fix page
  void FixErrorsClick();
  void FinishClick();  // the final report
  void PlayGameClick();
  void CompactMode();  // Command1
  void FullMode();     // aicAlphaImage1(0)
  void MinimiseClick();  // aicAlphaImage1(1)
  // Close box or Home: while a scan runs this stops it, and the window goes once it has unwound.
  void RequestUnload();

  // ---- The two lists over the shown results' rows, with the fix list model's checks and outcomes ----
  ResultLists& Lists() { return lists_; }
  const ResultLists& Lists() const { return lists_; }

  bool IsCompact() const { return compactPanel_.Shown(); }
  // The header's picture button that shrinks the window: how lit it is.
  std::int32_t CompactButtonIntensity() const { return compactButton_ ? compactButton_->Intensity() : 0; }

  QScanForm(const QScanForm&) = delete;
  QScanForm& operator=(const QScanForm&) = delete;

 private:
  friend class ui::Window<QScanForm>;
  friend struct std::default_delete<QScanForm>;
  QScanForm();
  ~QScanForm();
  static void InitControlClasses();
  static ui::WindowClass Class();
  LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp);
  void OnPaint(HDC dc) { Paint(dc); }

  void CreateControls();
  void CreateResults();
  void CreateStatusStrip();
  void LoadForm();
  void LoadQScanLang();
  void LayoutForm();
  void Paint(HDC dc);

  void SetText(QCtl id, const std::wstring& text);
  void ShowCtl(QCtl id, bool visible);
  // Paints the shown window and its controls now.
  void PaintNow();
  // Shows and hides what the step's row of the page table names.
  void TurnPage(PageStep step);
  void MirrorMain();
  void MirrorSub();
  void SetScannedText(const std::wstring& text);
  void SetCaption(const std::wstring& text);
  void ShowFixPage();
  void ShowFinalReport();
  void RepairErrors(bool automatic);
  void ClearLists();
  void FinishUnload();
  void Destroy();

  ScanWindowParts parts_;
  ui::ToolTips tips_;
  CommandColumn column_;
  CategoryRows categories_;
  CompactPanel compactPanel_;
  FinalReportFrame report_;
  controls::AlphaImageButton* compactButton_ = nullptr;  // owned by its window
  controls::AniGif aniGif2_, counterGif_;
  controls::XPProgressBar hh_, bar1_;

  ScanProgress progress_;
  std::unique_ptr<ScanRun> run_;
  ProgressMirror mainMirror_, subMirror_;  // the main bar and its copy; the sub bar and its copy
  ResultLists lists_;
  std::size_t countShown_ = 0;  // the count the caption and the status label say
  ULONGLONG countShownAt_ = 0;
  // The close waits for the scan work and a running repair to unwind.
  ui::DeferredClose close_;
  bool showScanStatus_ = true, showReportShape_ = true;
};

}  // namespace wizard
