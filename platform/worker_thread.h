#pragma once
// Work that needs no window (reading a large file) runs on a thread of its own while the GUI
// thread makes and paints the window; the GUI thread then waits for its end handling messages,
// so the window paints and its close box answers. The work never calls a window: what the GUI
// side shows of it, it reads from the work's own atomics between messages.
#include <windows.h>

#include <functional>

namespace platform {

class WorkerThread {
 public:
  WorkerThread() = default;
  // A thread still running is waited for: nothing it uses may go before it.
  ~WorkerThread() { Join(); }
  WorkerThread(const WorkerThread&) = delete;
  WorkerThread& operator=(const WorkerThread&) = delete;

  // Runs work on a new thread. False when no thread could be made (work did not run). An
  // exception out of work ends the thread quietly: work keeps its outcome in its own state.
  // stackBytes: the thread's stack, when the work needs less than a default thread's (0).
  bool Start(std::function<void()> work, SIZE_T stackBytes = 0);
  // Started and not yet joined.
  bool Joinable() const { return thread_ != nullptr; }
  // Handles messages until the work has ended, and calls tick after each batch of messages and
  // at least every sliceMs meanwhile; then joins. A Join from inside a message ends the wait.
  // A WM_QUIT met is posted again once the work has ended.
  void WaitPumping(DWORD sliceMs, const std::function<void()>& tick);
  // Waits for the end without handling messages and lets the thread go.
  void Join();
  // Threads of the whole program started and not yet joined.
  static int Unjoined();

 private:
  static DWORD WINAPI Run(void* self);

  std::function<void()> work_;
  HANDLE thread_ = nullptr;
};

}  // namespace platform
