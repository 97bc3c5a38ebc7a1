/*
 * Creates the suite's check box by handing a fresh object, its caption and the child styles to the
 * shared toggle maker.
 */
#include "ui/check_box.h"

#include "ui/toggle_make.h"

namespace ui {

CheckBox* CheckBox::New(HWND parent, int id, const RECT& at, const std::wstring& caption) {
  // The new object goes in a unique_ptr, so it is handed on rather than left unowned.
  return MakeToggle(std::unique_ptr<CheckBox>(new CheckBox()), parent, id, at, caption,
                    WS_CHILD | WS_VISIBLE | WS_TABSTOP);
}

}  // namespace ui
