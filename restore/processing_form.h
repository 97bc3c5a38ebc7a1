#pragma once
// The please-wait window: a bar that fills in random steps at random intervals and a line of
// text; when the bar is full it closes itself with a warning. No command of the program opens it.
#include <windows.h>

#include <memory>

#include "controls/xp_progress_bar.h"
#include "restore/processing_model.h"
#include "ui/fonts.h"
#include "ui/label_colours.h"
#include "ui/window.h"

namespace restore {

enum ProcessingControl : int {
  kProgressBar1 = 200,
  kProcessL,
};

class ProcessingForm : public ui::Window<ProcessingForm> {
 public:
  static constexpr const wchar_t* kClassName = L"ClerovanProcessingForm";
  static constexpr UINT_PTR kTimer1 = 1;
  static constexpr UINT kFirstInterval = 80;  // ms

  // Loads and shows the window centred on the screen, its timer running; random (empty: the
  // program's own) draws the steps.
  static ProcessingForm* Open(ProcessingModel::Random random = {});

  HWND Control(int id) const { return GetDlgItem(hwnd_, id); }
  int Value() const { return progress_.Value(); }
  UINT Interval() const { return interval_; }
  // One tick of Timer1, as the timer runs it.
  void Tick();

 private:
  friend class ui::Window<ProcessingForm>;
  friend struct std::default_delete<ProcessingForm>;
  explicit ProcessingForm(ProcessingModel::Random random);
  static ui::WindowClass Class();
  LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp);
  void CreateControls();
  void LoadProgBarFLang();
  void Finish();

  ProcessingModel progress_;
  controls::XPProgressBar bar_;
  ui::FontCache fonts_;
  ui::LabelColours colours_;
  UINT interval_ = kFirstInterval;
  bool finished_ = false;
};

}  // namespace restore
