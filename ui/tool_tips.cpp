/*
 * Keeps one tooltip control for an owner window and attaches a text to each control, keyed by the
 * control's handle. Set and Count do nothing or return 0 until Create has succeeded.
 */
#include "ui/tool_tips.h"

#include <commctrl.h>

namespace ui {

namespace {
TOOLINFOW ToolOf(HWND owner, HWND control) {
  TOOLINFOW ti{};
  ti.cbSize = sizeof(ti);
  ti.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  ti.hwnd = owner;
  ti.uId = reinterpret_cast<UINT_PTR>(control);
  return ti;
}
}  // namespace

ToolTips::~ToolTips() {
  if (tips_ && IsWindow(tips_)) DestroyWindow(tips_);
}

bool ToolTips::Create(HWND owner, DWORD style) {
  owner_ = owner;
  tips_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | style, 0, 0, 0, 0, owner, nullptr,
                          GetModuleHandleW(nullptr), nullptr);
  return tips_ != nullptr;
}

void ToolTips::Set(HWND control, const std::wstring& tip) {
  if (!tips_ || !control) return;
  TOOLINFOW ti = ToolOf(owner_, control);
  // Removing the tool first makes Set a replace: calling it twice for one control leaves one tip,
  // and an empty text ends with none.
  SendMessageW(tips_, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&ti));
  if (tip.empty()) return;
  ti.lpszText = const_cast<wchar_t*>(tip.c_str());
  SendMessageW(tips_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&ti));
}

int ToolTips::Count() const {
  return tips_ ? static_cast<int>(SendMessageW(tips_, TTM_GETTOOLCOUNT, 0, 0)) : 0;
}

}  // namespace ui
