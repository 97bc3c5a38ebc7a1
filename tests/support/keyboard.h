#pragma once
// Keys as a user types them: posted to the window with the focus, so the loop that waits (the
// program's or a modal window's) hands them on as it hands on every key.
#include <windows.h>

#include <functional>
#include <vector>

namespace testsupport {

inline void PressKey(UINT vk) {
  HWND to = GetFocus();
  if (!to) to = GetActiveWindow();
  const UINT scan = MapVirtualKeyW(vk, MAPVK_VK_TO_VSC);
  PostMessageW(to, WM_KEYDOWN, vk, MAKELPARAM(1, scan));
  PostMessageW(to, WM_KEYUP, vk, MAKELPARAM(1, scan | 0xC000));
}

// A key held down (Ctrl, Shift) or let go, for the keys pressed meanwhile: the thread's keyboard
// state, which a control reads when the key reaches it. Let go once the keys have been handled.
inline void HoldKey(UINT vk, bool down) {
  BYTE state[256] = {};
  GetKeyboardState(state);
  state[vk] = down ? 0x80 : 0;
  SetKeyboardState(state);
}

// What a real message box does to the window it is shown over: the window is disabled, the box
// takes the activation, and when the box goes the window is enabled and activated again.
inline void BoxOver(HWND owner) {
  HWND top = owner ? GetAncestor(owner, GA_ROOT) : nullptr;
  const bool enabled = top && IsWindowEnabled(top);
  if (enabled) EnableWindow(top, FALSE);
  HWND box = CreateWindowExW(WS_EX_TOPMOST, L"STATIC", L"box", WS_POPUP | WS_VISIBLE | WS_BORDER, 0, 0, 80, 30, top,
                             nullptr, GetModuleHandleW(nullptr), nullptr);
  SetActiveWindow(box);
  if (enabled) EnableWindow(top, TRUE);
  DestroyWindow(box);
  if (top && GetActiveWindow() != top) SetActiveWindow(top);
}

// Steps run one at a time from a timer, by whichever loop waits meanwhile (a modal window's): a
// test drives a window that its own call waits on. Each step may end the wait; when the steps are
// done, `last` runs (it closes what a failed step left open, so the test cannot wait forever).
class TimedSteps {
 public:
  TimedSteps(std::vector<std::function<void()>> steps, std::function<void()> last, UINT everyMs = 60)
      : steps_(std::move(steps)), last_(std::move(last)) {
    Current() = this;
    timer_ = SetTimer(nullptr, 0, everyMs, &TimedSteps::Tick);
  }
  ~TimedSteps() {
    if (timer_) KillTimer(nullptr, timer_);
    Current() = nullptr;
  }
  TimedSteps(const TimedSteps&) = delete;
  TimedSteps& operator=(const TimedSteps&) = delete;
  bool Done() const { return next_ > steps_.size(); }
  // Called by a step: it runs again at the next tick (what it waits for is not there yet), at most
  // a few hundred times in all.
  static void Again() {
    if (TimedSteps* self = Current(); self && self->repeats_ < kMaxRepeats) {
      ++self->repeats_;
      self->again_ = true;
    }
  }

 private:
  static TimedSteps*& Current() {
    static TimedSteps* current = nullptr;
    return current;
  }
  static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
    TimedSteps* self = Current();
    if (!self || self->running_) return;
    self->running_ = true;
    const size_t at = self->next_++;
    if (at < self->steps_.size()) {
      self->again_ = false;
      self->steps_[at]();
      if (self->again_) --self->next_;
    } else if (at == self->steps_.size()) {
      KillTimer(nullptr, self->timer_);
      self->timer_ = 0;
      if (self->last_) self->last_();
    }
    self->running_ = false;
  }

  std::vector<std::function<void()>> steps_;
  std::function<void()> last_;
  static constexpr int kMaxRepeats = 300;
  size_t next_ = 0;
  UINT_PTR timer_ = 0;
  bool running_ = false;
  bool again_ = false;
  int repeats_ = 0;
};

}  // namespace testsupport
