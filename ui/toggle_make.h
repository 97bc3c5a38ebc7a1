#pragma once
// Makes a check box or an option button as a child of its parent.
#include <windows.h>

#include <memory>
#include <string>

#include "ui/window.h"

namespace ui {

template <class T>
T* MakeToggle(std::unique_ptr<T> object, HWND parent, int id, const RECT& at, const std::wstring& caption,
              DWORD style) {
  Placement p{parent, id, at.left, at.top, at.right - at.left, at.bottom - at.top, style};
  p.text = caption.c_str();
  return T::Create(std::move(object), p);
}

}  // namespace ui
