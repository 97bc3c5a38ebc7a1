#include "ui/option_button.h"

#include <algorithm>
#include <vector>

#include "ui/toggle_make.h"

namespace ui {

OptionButton* OptionButton::New(HWND parent, int id, const RECT& at, const std::wstring& caption) {
  OptionButton* made =
      MakeToggle(std::unique_ptr<OptionButton>(new OptionButton()), parent, id, at, caption, WS_CHILD | WS_VISIBLE);
  if (made) made->UpdateTabStops();
  return made;
}

void OptionButton::SetValue(bool chosen) {
  if (chosen) {
    // The others first, so the parent hears the cleared ones before the chosen one.
    for (HWND s = GetWindow(GetParent(hwnd_), GW_CHILD); s; s = GetWindow(s, GW_HWNDNEXT)) {
      OptionButton* other = FromHandle(s);
      if (other && other != this) other->StoreValue(false);
    }
  }
  StoreValue(chosen);
  UpdateTabStops();
}

void OptionButton::OnKey(WPARAM key) {
  int step = 0;
  if (key == VK_RIGHT || key == VK_DOWN) step = 1;
  if (key == VK_LEFT || key == VK_UP) step = -1;
  if (!step) return;
  // The group: the option buttons of the parent, in their Tab order.
  std::vector<OptionButton*> group;
  for (HWND s = GetWindow(GetParent(hwnd_), GW_CHILD); s; s = GetWindow(s, GW_HWNDNEXT))
    if (OptionButton* b = FromHandle(s)) group.push_back(b);
  const auto self = std::find(group.begin(), group.end(), this);
  if (self == group.end()) return;
  const int n = static_cast<int>(group.size());
  const int at = static_cast<int>(self - group.begin());
  for (int k = 1; k < n; ++k) {
    OptionButton* next = group[static_cast<size_t>(((at + step * k) % n + n) % n)];
    const HWND h = next->hwnd_;
    if (!IsWindowEnabled(h) || !(GetWindowLongPtrW(h, GWL_STYLE) & WS_VISIBLE)) continue;
    SetFocus(h);
    next->ClickedByUser();
    return;
  }
}

void OptionButton::UpdateTabStops() {
  // The chosen button of the group takes Tab; with none chosen, the first one does.
  HWND parent = GetParent(hwnd_);
  HWND first = nullptr, chosen = nullptr;
  for (HWND s = GetWindow(parent, GW_CHILD); s; s = GetWindow(s, GW_HWNDNEXT)) {
    OptionButton* b = FromHandle(s);
    if (!b) continue;
    if (!first) first = s;
    if (b->Value() && !chosen) chosen = s;
  }
  const HWND stop = chosen ? chosen : first;
  for (HWND s = GetWindow(parent, GW_CHILD); s; s = GetWindow(s, GW_HWNDNEXT)) {
    if (!FromHandle(s)) continue;
    LONG_PTR style = GetWindowLongPtrW(s, GWL_STYLE) & ~static_cast<LONG_PTR>(WS_TABSTOP | WS_GROUP);
    if (s == stop) style |= WS_TABSTOP;
    if (s == first) style |= WS_GROUP;
    SetWindowLongPtrW(s, GWL_STYLE, style);
  }
}

}  // namespace ui
