#pragma once
// Long work runs inside a window handler on the one GUI thread; it hands control to the
// message loop now and then so Stop, progress and captions stay live.
#include <windows.h>

#include "platform/work_yield.h"

namespace ui {

// How a pump hands on the keys: as they come, or as the program's loops do (DispatchLoopMessage),
// so that Escape still closes the window whose work pumps, the close then waiting for the work.
enum class PumpKeys { Plain, AsLoop };

// Handles every pending message, then returns. A WM_QUIT seen here is posted again so the
// program's own loop still ends.
void DoEvents(PumpKeys keys = PumpKeys::Plain);

// Pumps at most once per time slice of the services' clock: a pass per registry item doubles a
// walk's time under Wine.
class YieldPump : public platform::WorkYield {
 public:
  explicit YieldPump(ULONGLONG sliceMs = 15, PumpKeys keys = PumpKeys::Plain);
  // Pumps when the slice has passed since the last pump; cheap otherwise.
  void Tick() override;
  // Pumps now and restarts the slice.
  void PumpNow();

 private:
  ULONGLONG slice_;
  PumpKeys keys_;
  ULONGLONG last_;
};

// One message of the program's loops (its own and the modal one): Enter and Escape as in a
// dialog, Tab and the other keys of the active window's dialog manager, the rest dispatched.
void DispatchLoopMessage(MSG& msg);

// The program's message loop; returns the WM_QUIT exit code.
int RunMessageLoop();

}  // namespace ui
