#pragma once
// The white panel with the registered owner and organisation and the logon notice. It lies over
// the rows and passes its controls' notifications on to the tweaks window.
#include <windows.h>

#include "ui/label_colours.h"
#include "ui/window.h"

namespace tweaks {

class OwnerPanel : public ui::Window<OwnerPanel> {
 public:
  static ui::WindowClass Class() { return {L"PimselOwnerPanel", 0, IDC_ARROW, nullptr}; }
  explicit OwnerPanel(ui::LabelColours* colours) : colours_(colours) {}

 private:
  friend class ui::Window<OwnerPanel>;
  LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp);
  void OnPaint(HDC dc);

  ui::LabelColours* colours_;
};

}  // namespace tweaks
