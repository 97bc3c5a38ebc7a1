/*
 * Option buttons find their group by walking the parent's children in Tab order and keeping those
 * that are option buttons, and every group operation starts from that walk. Choosing one clears
 * the others before storing its own value, then moves the Tab stop to the chosen one. The arrow
 * keys move both the focus and the choice round the group.
 */
#include "ui/option_button.h"

#include <algorithm>
#include <vector>

#include "ui/toggle_make.h"

namespace ui {

OptionButton* OptionButton::New(HWND parent, int id, const RECT& at, const std::wstring& caption) {
  OptionButton* made =
      MakeToggle(std::unique_ptr<OptionButton>(new OptionButton()), parent, id, at, caption, WS_CHILD | WS_VISIBLE);
  // A new button joins the group, so the Tab stops are set again across the whole group.
  if (made) made->UpdateTabStops();
  return made;
}

std::vector<OptionButton*> OptionButton::Group() const {
  std::vector<OptionButton*> group;
  for (HWND s = GetWindow(GetParent(hwnd_), GW_CHILD); s; s = GetWindow(s, GW_HWNDNEXT))
    if (OptionButton* b = FromHandle(s)) group.push_back(b);
  return group;
}

void OptionButton::SetValue(bool chosen) {
  if (chosen) {
    // The others first, so the parent hears the cleared ones before the chosen one.
    for (OptionButton* other : Group())
      if (other != this) other->StoreValue(false);
  }
  StoreValue(chosen);
  UpdateTabStops();
}

void OptionButton::OnKey(WPARAM key) {
  int step = 0;
  if (key == VK_RIGHT || key == VK_DOWN) step = 1;
  if (key == VK_LEFT || key == VK_UP) step = -1;
  if (!step) return;
  const std::vector<OptionButton*> group = Group();
  const auto self = std::find(group.begin(), group.end(), this);
  if (self == group.end()) return;
  const int n = static_cast<int>(group.size());
  const int at = static_cast<int>(self - group.begin());
  for (int k = 1; k < n; ++k) {
    // The index wraps both ways: with n = 4, at = 0 and step = -1, k = 1 gives (-1 % 4 + 4) % 4 =
    // 3, the last button.
    OptionButton* next = group[static_cast<size_t>(((at + step * k) % n + n) % n)];
    const HWND h = next->hwnd_;
    // Disabled or hidden buttons are passed over; when none qualifies, nothing changes.
    if (!IsWindowEnabled(h) || !(GetWindowLongPtrW(h, GWL_STYLE) & WS_VISIBLE)) continue;
    SetFocus(h);
    next->ClickedByUser();
    return;
  }
}

void OptionButton::UpdateTabStops() {
  // The chosen button of the group takes Tab; with none chosen, the first one does.
  const std::vector<OptionButton*> group = Group();
  if (group.empty()) return;
  const auto chosen = std::find_if(group.begin(), group.end(), [](OptionButton* b) { return b->Value(); });
  const HWND first = group.front()->hwnd_;
  const HWND stop = chosen != group.end() ? (*chosen)->hwnd_ : first;
  for (OptionButton* b : group) {
    const HWND s = b->hwnd_;
    LONG_PTR style = GetWindowLongPtrW(s, GWL_STYLE) & ~static_cast<LONG_PTR>(WS_TABSTOP | WS_GROUP);
    if (s == stop) style |= WS_TABSTOP;
    // WS_GROUP on the first button marks where the group starts for the dialog manager.
    if (s == first) style |= WS_GROUP;
    SetWindowLongPtrW(s, GWL_STYLE, style);
  }
}

}  // namespace ui
