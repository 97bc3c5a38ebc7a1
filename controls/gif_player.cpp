/*
 * GifCanvas holds a logical-screen-sized surface of 0x00RRGGBB pixels that frames are composited
 * onto, plus one saved rectangle for disposal 3. AniGifModel owns the decoded animation and the
 * canvas, and steps frames through Tick while keeping the timer state (enabled, interval) that its
 * window reads. Loading runs LoadFile into Play, which resets the canvas, sets current_ to 0, and
 * then either ticks once or enables the timer. Each Tick applies the previous frame's disposal
 * before saving under and drawing the new frame, so frames must be stepped in order for the saved
 * area to match its restore.
 */
#include "controls/gif_player.h"

#include <algorithm>

namespace controls {

// ---- GifCanvas ----

std::uint32_t GifCanvas::BackPixel() const {
  // The alpha byte stays 0, matching the layout of pixels_, so background and drawn pixels compare
  // and copy alike.
  return (static_cast<std::uint32_t>(GetRValue(back_)) << 16) | (static_cast<std::uint32_t>(GetGValue(back_)) << 8) |
         GetBValue(back_);
}

void GifCanvas::Reset(int width, int height) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  pixels_.assign(static_cast<std::size_t>(width_) * height_, BackPixel());
  saved_.clear();
  savedIndex_ = 0;
}

void GifCanvas::Clear() {
  std::fill(pixels_.begin(), pixels_.end(), BackPixel());
  saved_.clear();
  savedIndex_ = 0;
}

void GifCanvas::SetBackColor(COLORREF color) { back_ = color & 0xFFFFFF; }

// Calls f(canvas index, frame index) for every pixel of the frame that lies on the surface.
template <class F>
void GifCanvas::ForEachInside(const GifFrame& frame, F&& f) {
  // Clipped to both the frame and the surface. A frame partly off-screen, for example with a
  // negative left, visits only the overlap, and a frame with no overlap visits nothing.
  const int x0 = std::max(frame.left, 0), x1 = std::min(frame.left + frame.width, width_);
  const int y0 = std::max(frame.top, 0), y1 = std::min(frame.top + frame.height, height_);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      f(static_cast<std::size_t>(y) * width_ + x,
        static_cast<std::size_t>(y - frame.top) * frame.width + (x - frame.left));
}

void GifCanvas::Draw(const GifFrame& frame) {
  // A frame whose pixel count disagrees with width * height is skipped, so `from` can never index
  // past its buffer.
  if (frame.pixels.size() != static_cast<std::size_t>(frame.width) * frame.height) return;
  ForEachInside(frame, [&](std::size_t at, std::size_t from) {
    const std::uint32_t p = frame.pixels[from];
    // Pixels with alpha 0 leave the canvas untouched; the alpha is dropped for the stored colour.
    if (p >> 24) pixels_[at] = p & 0xFFFFFF;
  });
}

void GifCanvas::FillBackground(const GifFrame& frame) {
  const std::uint32_t back = BackPixel();
  ForEachInside(frame, [&](std::size_t at, std::size_t) { pixels_[at] = back; });
}

void GifCanvas::SaveUnder(const GifFrame& frame, int index) {
  saved_.clear();
  savedIndex_ = 0;
  try {
    // Saved in the same visiting order that RestoreUnder replays, so each value goes back to its
    // own pixel.
    ForEachInside(frame, [&](std::size_t at, std::size_t) { saved_.push_back(pixels_[at]); });
    // Set only after every push succeeds. On failure it stays 0, which no 1-based frame index
    // matches, so the restore is skipped.
    savedIndex_ = index;
  } catch (...) {  // no memory: that frame will not be restored
    saved_.clear();
  }
}

void GifCanvas::RestoreUnder(const GifFrame& frame, int index) {
  // This also skips the first Tick after a load, where savedIndex_ is still 0.
  if (index != savedIndex_) return;  // nothing was shown before that frame in this cycle
  std::size_t i = 0;
  ForEachInside(frame, [&](std::size_t at, std::size_t) {
    // The bound guards against a saved area shorter than the frame's visible part.
    if (i < saved_.size()) pixels_[at] = saved_[i++];
  });
}

COLORREF GifCanvas::PixelAt(int x, int y) const {
  std::uint32_t p = BackPixel();
  if (x >= 0 && y >= 0 && x < width_ && y < height_) p = pixels_[static_cast<std::size_t>(y) * width_ + x];
  // Returns the parts to COLORREF order, with red in the low byte.
  return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}

// ---- AniGifModel ----

void AniGifModel::Unload() {
  animation_ = GifAnimation{};
  canvas_.Reset(0, 0);
  current_ = 0;
}

int AniGifModel::PlayGif() { return LoadFile(std::wstring(fileName_), false); }

int AniGifModel::LoadFile(const std::wstring& fileName, bool doNotStart) {
  stopAtCycleEnd_ = fastFinish_ = false;
  // The display is cleared before loading, so a failed load leaves only the background showing.
  canvas_.Clear();
  timerEnabled_ = false;
  const auto first = fileName.find_first_not_of(L' ');
  if (first == std::wstring::npos) {
    fileName_.clear();
    Unload();
    return 0;
  }
  // Only spaces are trimmed, at both ends; for example "  a.gif " becomes "a.gif".
  fileName_ = fileName.substr(first, fileName.find_last_not_of(L' ') - first + 1);
  return Play(DecodeGifFile(fileName_), doNotStart);
}

int AniGifModel::Play(GifAnimation animation, bool doNotStart) {
  stopAtCycleEnd_ = fastFinish_ = false;
  timerEnabled_ = false;
  if (animation.frames.empty()) {
    Unload();
    return 0;
  }
  try {
    animation_ = std::move(animation);
    // Reset allocates the full screen and may throw; Unload then drops the half-set state.
    canvas_.Reset(animation_.width, animation_.height);
  } catch (...) {  // a screen too large for memory
    Unload();
    return 0;
  }
  // With current_ at 0, the next Tick moves to frame 1.
  current_ = 0;
  const int n = GifTotalFrames();
  // A single frame, or doNotStart, shows frame 1 now. Otherwise the window's timer drives Tick,
  // starting after interval_.
  if (n < 2 || doNotStart)
    Tick();
  else
    timerEnabled_ = true;
  return n;
}

void AniGifModel::Tick() {
  const int total = GifTotalFrames();
  if (total == 0) return;
  // Wraps after the last frame; with 3 frames, 0 becomes 1 and 3 becomes 1.
  current_ = current_ + 1 > total ? 1 : current_ + 1;
  // On frame 1 the previous frame is the last one, so its disposal is applied when the cycle
  // wraps.
  const int previous = current_ == 1 ? total : current_ - 1;
  const GifFrame& before = animation_.frames[previous - 1];
  const GifFrame& now = animation_.frames[current_ - 1];
  if (before.disposal == 2)
    canvas_.FillBackground(before);
  else if (before.disposal == 3)
    canvas_.RestoreUnder(before, previous);
  if (now.disposal == 3) canvas_.SaveUnder(now, current_);
  canvas_.Draw(now);
  interval_ = fastFinish_ ? 1 : now.delayMs;
  // Stopping at the cycle end happens the moment the wrap reaches frame 1, after frame 1 is drawn.
  if (stopAtCycleEnd_ && current_ == 1) {
    timerEnabled_ = false;
    stopAtCycleEnd_ = fastFinish_ = false;
  }
  // One frame never needs the timer, whatever the stop flags say.
  if (total == 1) {
    interval_ = 1;
    timerEnabled_ = false;
  }
}

void AniGifModel::CopyTransImage() {
  if (current_ >= 1 && current_ <= GifTotalFrames()) canvas_.Draw(animation_.frames[current_ - 1]);
}

void AniGifModel::StopAnimate(bool stopAtFirstFrame, bool stopAtOnce) {
  stopAtCycleEnd_ = fastFinish_ = false;
  if (!timerEnabled_) return;
  if (!stopAtFirstFrame) {
    timerEnabled_ = false;
  } else if (!stopAtOnce) {
    stopAtCycleEnd_ = true;
  } else {
    // Clearing the canvas and resetting current_ to 0 makes the Tick draw frame 1 on a fresh
    // background.
    timerEnabled_ = false;
    current_ = 0;
    canvas_.Clear();
    Tick();
  }
}

void AniGifModel::RestartAnimate() {
  if (GifTotalFrames() == 0) return;
  stopAtCycleEnd_ = fastFinish_ = false;
  // current_ is not reset, so play continues from the frame shown.
  timerEnabled_ = true;
}

void AniGifModel::NextFrame() {
  if (GifTotalFrames() == 0) return;
  stopAtCycleEnd_ = fastFinish_ = false;
  Tick();
}

void AniGifModel::FinishCycleFast() {
  // Has no effect unless the timer is running; the flag pair makes Tick use 1 ms and stop at frame
  // 1.
  if (!timerEnabled_) return;
  stopAtCycleEnd_ = fastFinish_ = true;
}

}  // namespace controls
