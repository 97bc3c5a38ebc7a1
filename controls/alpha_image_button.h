#pragma once
// A picture with alpha drawn over its parent's own background: it lights up under the mouse,
// sinks a pixel while pressed, and reports a click released over it.
#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>

#include "ui/image32.h"
#include "ui/window.h"

namespace controls {

inline constexpr wchar_t kAlphaImageButtonClass[] = L"AlphaImageButton";

class AlphaImageButton : public ui::Window<AlphaImageButton> {
 public:
  // A child of `parent` that its window owns; nullptr when it cannot be made.
  static AlphaImageButton* Create(HWND parent, int id, int x, int y, int width, int height);

  // The picture drawn at the control's top-left corner; false when the file gives none.
  bool LoadPicture(const std::wstring& path);
  const ui::Image32& Picture() const { return picture_; }
  // Runs on a click: pressed and released over the control. Unset: the pointer shows no hand.
  std::function<void()> Click;

  // How strongly the white wash lights the picture (0: not under the mouse).
  std::int32_t Intensity() const { return intensity_; }
  bool Pressed() const { return pressed_; }

 private:
  friend class ui::Window<AlphaImageButton>;
  AlphaImageButton() = default;
  static ui::WindowClass Class();
  LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp);
  void OnPaint(HDC dc);

  ui::Image32 picture_;
  std::int32_t intensity_ = 0;
  bool pressed_ = false;
};

}  // namespace controls
