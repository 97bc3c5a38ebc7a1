#pragma once
// The tool tips of one window: one tip control, and a text per control (set again whenever the
// language changes; an empty text removes the tip).
#include <windows.h>
#include <commctrl.h>

#include <string>

namespace ui {

class ToolTips {
 public:
  ToolTips() = default;
  ~ToolTips();
  ToolTips(const ToolTips&) = delete;
  ToolTips& operator=(const ToolTips&) = delete;

  // Makes the tip control of `owner` (it goes with its owner); false when it cannot be made.
  bool Create(HWND owner, DWORD style = TTS_ALWAYSTIP | TTS_NOPREFIX);
  void Set(HWND control, const std::wstring& tip);
  // How many controls have a tip.
  int Count() const;
  HWND hwnd() const { return tips_; }

 private:
  HWND owner_ = nullptr;
  HWND tips_ = nullptr;
};

}  // namespace ui
