#pragma once
// What was sent to the windows of this thread while the log lives: enabling (WM_ENABLE with TRUE),
// WM_DESTROY and WM_SETTEXT. Tells the order in which a closing modal window gives the input back
// (its owner must be enabled before the modal window is destroyed, or the system activates some
// other window as it goes) and how often a window's caption was set. One log at a time.
#include <windows.h>

#include <vector>

namespace testsupport {

class SentLog {
 public:
  SentLog() {
    Current() = this;
    hook_ = SetWindowsHookExW(WH_CALLWNDPROC, Hear, nullptr, GetCurrentThreadId());
  }
  ~SentLog() {
    UnhookWindowsHookEx(hook_);
    Current() = nullptr;
  }
  SentLog(const SentLog&) = delete;
  SentLog& operator=(const SentLog&) = delete;

  void Clear() { heard_.clear(); }
  int Count(HWND window, UINT message) const {
    int n = 0;
    for (const Heard& h : heard_) n += h.hwnd == window && h.message == message;
    return n;
  }
  // True when `owner` was enabled, and that before `modal` was destroyed.
  bool OwnerEnabledFirst(HWND owner, HWND modal) const {
    const size_t enabled = First(owner, WM_ENABLE), destroyed = First(modal, WM_DESTROY);
    return destroyed < heard_.size() && enabled < destroyed;
  }

 private:
  struct Heard {
    HWND hwnd;
    UINT message;
  };
  size_t First(HWND window, UINT message) const {
    for (size_t i = 0; i < heard_.size(); ++i)
      if (heard_[i].hwnd == window && heard_[i].message == message) return i;
    return heard_.size();
  }
  static SentLog*& Current() {
    static SentLog* current = nullptr;
    return current;
  }
  static LRESULT CALLBACK Hear(int code, WPARAM wp, LPARAM lp) {
    const auto* call = reinterpret_cast<const CWPSTRUCT*>(lp);
    const bool wanted = (call->message == WM_ENABLE && call->wParam) || call->message == WM_DESTROY ||
                        call->message == WM_SETTEXT;
    if (code == HC_ACTION && Current() && wanted) Current()->heard_.push_back({call->hwnd, call->message});
    return CallNextHookEx(nullptr, code, wp, lp);
  }

  HHOOK hook_ = nullptr;
  std::vector<Heard> heard_;
};

}  // namespace testsupport
