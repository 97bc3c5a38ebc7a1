#pragma once
// The schedule dialog: whether scheduled scans run, what they do and when. A thin view over
// ScheduleDialogModel; OK stores the schedule and switches the scheduler's timer, Cancel and the
// close box change nothing.
#include <windows.h>

#include <array>

#include "cleaner_shell/schedule/schedule_dialog_model.h"
#include "ui/fonts.h"
#include "ui/label_colours.h"
#include "ui/tool_tips.h"
#include "ui/window.h"

namespace cleaner {

inline constexpr const wchar_t* kScheduleFormClass = L"ClerovanScheduleForm";
inline constexpr int kSchBtnCancel = 300, kSchBtnReset = 301, kSchBtnOk = 302;

class ScheduleForm : public ui::Window<ScheduleForm> {
 public:
  // Creates the dialog over `owner`, filled from the schedule, not shown yet.
  static ScheduleForm* Open(HWND owner);
  // Shows it modally over `owner` and returns once it is closed.
  static void ShowModal(HWND owner);

  HWND Control(SchCtl c) const { return controls_[static_cast<int>(c)]; }
  HWND Button(int id) const { return GetDlgItem(hwnd_, id); }
  const ScheduleDialogModel& Model() const { return model_; }

 private:
  friend class ui::Window<ScheduleForm>;
  ScheduleForm();
  static ui::WindowClass Class();
  LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp);
  void CreateControls();
  void LoadSchScanLang();
  void Sync();
  void OnValueChanged(HWND control);
  void OnPickerChanged(HWND picker);
  void OnButton(int id);

  ScheduleDialogModel model_;
  std::array<HWND, kSchCtlCount> controls_{};
  ui::FontCache fonts_;
  ui::LabelColours colours_;
  ui::ToolTips tips_;
  bool syncing_ = false;
};

}  // namespace cleaner
