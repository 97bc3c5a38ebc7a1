#pragma once
// What the animated-picture control does, without its window: the display surface the frames
// are composited on, and the frame stepping with its timer state and stop rules. The window
// (ani_gif.h) only runs a real timer when this says so and puts the surface on the screen.
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "controls/gif_decoder.h"

namespace controls {

// The display: logical-screen sized pixels (0x00RRGGBB, top row first) on the background colour.
class GifCanvas {
 public:
  void Reset(int width, int height);  // new size, cleared; (0, 0) for none
  void Clear();
  void SetBackColor(COLORREF color);
  COLORREF BackColor() const { return back_; }

  void Draw(const GifFrame& frame);           // opaque pixels over what is shown
  void FillBackground(const GifFrame& frame);  // disposal 2: the frame's rectangle
  void SaveUnder(const GifFrame& frame, int index);  // for disposal 3
  void RestoreUnder(const GifFrame& frame, int index);

  int Width() const { return width_; }
  int Height() const { return height_; }
  const std::vector<std::uint32_t>& Pixels() const { return pixels_; }
  // The colour shown at (x, y) as a COLORREF; the background outside the surface.
  COLORREF PixelAt(int x, int y) const;

 private:
  template <class F>
  void ForEachInside(const GifFrame& frame, F&& f);
  std::uint32_t BackPixel() const;

  int width_ = 0, height_ = 0;
  COLORREF back_ = RGB(255, 255, 255);
  std::vector<std::uint32_t> pixels_;
  std::vector<std::uint32_t> saved_;  // the area under frame savedIndex_ before it was drawn
  int savedIndex_ = 0;
};

class AniGifModel {
 public:
  // Starts `FileName` from the beginning (trimmed of spaces): decodes it, shows frame 1 at once
  // when it has one frame, else starts the timer. Returns the number of frames (0: nothing
  // loaded; the display stays cleared and the timer off).
  int PlayGif();
  // The earlier revision: the path is an argument; with doNotStart, frame 1 is shown once and
  // the timer is not started whatever the frame count.
  int LoadFile(const std::wstring& fileName, bool doNotStart);
  // Plays frames decoded elsewhere (PlayGif and LoadFile end here).
  int Play(GifAnimation animation, bool doNotStart = false);

  // One frame further: the previous frame's disposal, then the current frame.
  void Tick();
  // Composites the current frame onto the display again.
  void CopyTransImage();
  // Not at first frame: stop now. At first frame: run on to frame 1 and stop there, or with
  // stopAtOnce stop now and show frame 1.
  void StopAnimate(bool stopAtFirstFrame, bool stopAtOnce);
  void RestartAnimate();  // goes on from the current frame
  void NextFrame();       // one frame by hand
  void FinishCycleFast();  // the rest of the cycle at 1 ms a frame, stopping on frame 1

  bool TimerStatus() const { return timerEnabled_; }
  int TimerInterval() const { return interval_; }
  int GifTotalFrames() const { return static_cast<int>(animation_.frames.size()); }
  int Picture() const { return GifTotalFrames(); }  // the frame count, as the windows read it
  int CurrentFrame() const { return current_; }
  const GifAnimation& Animation() const { return animation_; }

  const std::wstring& FileName() const { return fileName_; }
  void SetFileName(const std::wstring& name) { fileName_ = name; }
  void SetBackColor(COLORREF color) { canvas_.SetBackColor(color); }
  const GifCanvas& Canvas() const { return canvas_; }

 private:
  void Unload();

  GifAnimation animation_;
  GifCanvas canvas_;
  std::wstring fileName_;
  int current_ = 0;
  bool stopAtCycleEnd_ = false;
  bool fastFinish_ = false;
  bool timerEnabled_ = false;
  int interval_ = 10;  // the first tick of a new control comes after 10 ms
};

}  // namespace controls
