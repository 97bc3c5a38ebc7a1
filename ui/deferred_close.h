#pragma once
// Closing a window while its work runs: the close is remembered (the window asks the work to
// stop), and the window closes once the work has unwound, never under a handler still running on
// its stack. The work is what the window counts itself plus what `othersBusy` reports (a repair
// or restore elsewhere in the program).
#include <functional>
#include <utility>

namespace ui {

class DeferredClose {
 public:
  // close: closes the window at last (post a message, so it runs after the current handler).
  explicit DeferredClose(std::function<void()> close, std::function<bool()> othersBusy = {})
      : close_(std::move(close)), othersBusy_(std::move(othersBusy)) {}

  // The close command: closes now when nothing runs (true); otherwise remembers it (false).
  bool Request();
  bool Pending() const { return pending_; }
  void Cancel() { pending_ = false; }

  // The window's own work; the last end runs a remembered close.
  void BeginWork() { ++work_; }
  void EndWork();
  bool WorkRunning() const { return work_ > 0; }
  bool Busy() const { return WorkRunning() || (othersBusy_ && othersBusy_()); }
  // Work elsewhere has ended: a remembered close runs when nothing runs any more.
  void WorkEnded();

  // Counts one piece of the window's own work for a scope.
  class Work {
   public:
    explicit Work(DeferredClose& owner) : owner_(owner) { owner_.BeginWork(); }
    ~Work() { owner_.EndWork(); }
    Work(const Work&) = delete;
    Work& operator=(const Work&) = delete;

   private:
    DeferredClose& owner_;
  };

 private:
  std::function<void()> close_;
  std::function<bool()> othersBusy_;
  int work_ = 0;
  bool pending_ = false;
};

}  // namespace ui
