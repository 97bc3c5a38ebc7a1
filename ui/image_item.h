#pragma once
// A picture item painted by its host window: place, opacity (0..100), enabled state, rotation,
// and a gradual fade. A fade's target is the item's opacity at once (what the program reads
// back); the drawn opacity walks towards it one step per Advance, which the host calls from a
// timer every kFadeDelayMs and then repaints.
#include <windows.h>

#include "ui/image32.h"

namespace ui {

class ImageItem {
 public:
  static constexpr int kFadeStepPercent = 10;
  static constexpr UINT kFadeDelayMs = 15;

  // The picture is not owned and must outlive the item; nullptr draws nothing.
  void SetPicture(const Image32* picture) { picture_ = picture; }

  int Left() const { return left_; }
  void SetLeft(int pixels) { left_ = pixels; }
  int Top() const { return top_; }
  void SetTop(int pixels) { top_ = pixels; }
  // 0: the picture's own size.
  void SetSize(int width, int height) { width_ = width, height_ = height; }
  RECT Bounds() const;

  // Set directly: no fade, drawn so at once.
  int Opacity() const { return target_; }
  void SetOpacity(int percent);
  int ShownOpacity() const { return shown_; }

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }

  // Degrees, clockwise; kept within 0..359.
  int Rotation() const { return rotation_; }
  void SetRotation(int degrees);

  // Starts a fade from the drawn opacity to `finalOpacity`.
  void FadeInOut(int finalOpacity);
  bool Fading() const { return shown_ != target_; }
  // One step of a running fade; true when the drawn opacity changed.
  bool Advance();

  // Draws the item at its place with its drawn opacity and rotation; false when nothing shows.
  bool Paint(HDC dc) const;

 private:
  const Image32* picture_ = nullptr;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  int target_ = 100, shown_ = 100;
  bool enabled_ = true;
  int rotation_ = 0;
};

}  // namespace ui
