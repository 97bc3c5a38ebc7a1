#pragma once
// The Restore Manager's final report: a white frame with a green heading and rule, and five rows
// of picture, caption and number (total, not checked, failed, restored, not restored).
#include <windows.h>

#include "restore/restore_manager_model.h"
#include "ui/fonts.h"
#include "ui/image32.h"
#include "ui/label_colours.h"
#include "ui/window.h"

namespace restore {

// Label ids inside the frame.
enum ReportControl : int {
  kStaticsL = 400,
  kTotalItemsL, kIgnoredItemsL, kItemsFailedL, kRestoredItemsL, kItemsNotRestoredL,
  kTotalItemsRL, kIgnoredItemsRL, kItemsFailedRL, kRestoredItemsRL, kItemsNotRestoredRL,
};

class ReportFrame : public ui::Window<ReportFrame> {
 public:
  // A hidden child of parent at its fixed place; fonts come from the cache (not owned).
  static ReportFrame* Create(HWND parent, int id, ui::FontCache* fonts);

  void SetCaptions();
  // The five numbers: all "0", or those of the counters.
  void Clear();
  void SetNumbers(const RestoreCounters& counters);
  HWND Label(int id) const { return GetDlgItem(hwnd_, id); }

 private:
  friend class ui::Window<ReportFrame>;
  ReportFrame() : colours_(RGB(0, 0, 0), RGB(255, 255, 255)) {}
  static ui::WindowClass Class();
  LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp);
  void OnPaint(HDC dc);
  void MakeLabels();
  void SetLabel(int id, const std::wstring& text);

  ui::FontCache* fonts_ = nullptr;
  ui::LabelColours colours_;
  ui::Image32 pictures_[5];
};

}  // namespace restore
