// Frame stepping, compositing and the stop rules of the animated picture, without a window.
#include <gtest/gtest.h>

#include "controls/gif_player.h"
#include "platform/program_folder.h"

using controls::AniGifModel;
using controls::GifAnimation;
using controls::GifFrame;

namespace {

// kClear has alpha 0, so a pixel with this value counts as transparent when it is composited.
constexpr std::uint32_t kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF, kClear = 0;
// Canvas colour for areas no frame covers, and the colour that disposal 2 clears to.
constexpr COLORREF kBack = RGB(10, 20, 30);

// Builds a frame of w by h pixels, all in one colour, placed at (left, top) on the logical screen.
GifFrame Solid(int left, int top, int w, int h, std::uint32_t argb, int disposal, int delayMs = 100) {
  GifFrame f;
  f.left = left;
  f.top = top;
  f.width = w;
  f.height = h;
  f.disposal = disposal;
  f.delayMs = delayMs;
  f.pixels.assign(static_cast<size_t>(w) * h, argb);
  return f;
}

// Drops the alpha and reorders the channels into a COLORREF, which keeps red in its low byte:
// 0xFFFF0000 becomes RGB(255, 0, 0).
COLORREF Ref(std::uint32_t argb) { return RGB((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF); }

// n frames on a 4 x 4 screen, frame k a 1 x 1 dot at (k-1, 0), every delay 10 * k ms.
GifAnimation Dots(int n) {
  // Disposal 1 leaves each dot in place. From frame 5 on, x wraps back round, so frame 5 lands at
  // (0, 0) again.
  GifAnimation a;
  a.width = a.height = 4;
  for (int k = 1; k <= n; ++k) a.frames.push_back(Solid((k - 1) % 4, 0, 1, 1, kRed, 1, 10 * k));
  return a;
}

}  // namespace

TEST(GifPlayer, PlayStartsTheTimerAndTicksShowFramesWithTheirDelays) {
  AniGifModel m;
  m.SetBackColor(kBack);
  // Play returns the number of frames loaded.
  ASSERT_EQ(m.Play(Dots(3)), 3);
  EXPECT_TRUE(m.TimerStatus());
  // Before any frame is shown the interval is 10 ms, independent of any frame's delay.
  EXPECT_EQ(m.TimerInterval(), 10) << "the first tick of a new control";
  EXPECT_EQ(m.CurrentFrame(), 0);
  EXPECT_EQ(m.Canvas().PixelAt(0, 0), kBack) << "nothing drawn before the first tick";
  m.Tick();
  EXPECT_EQ(m.CurrentFrame(), 1);
  EXPECT_EQ(m.Canvas().PixelAt(0, 0), Ref(kRed));
  EXPECT_EQ(m.TimerInterval(), 10);
  m.Tick();
  m.Tick();
  EXPECT_EQ(m.CurrentFrame(), 3);
  // After frame 3 is shown, the interval equals that frame's delay, 10 * 3 = 30 ms.
  EXPECT_EQ(m.TimerInterval(), 30);
  m.Tick();
  EXPECT_EQ(m.CurrentFrame(), 1) << "wraps round";
  // Picture reports the frame count.
  EXPECT_EQ(m.Picture(), 3);
}

// Checks the three disposal codes in turn: 1 keeps the frame, 2 clears its rectangle to the back
// colour, and 3 puts back what lay under it, before the next frame is drawn.
TEST(GifPlayer, DisposalMethodsAndTransparency) {
  GifAnimation a;
  a.width = a.height = 4;
  a.frames.push_back(Solid(0, 0, 4, 4, kRed, 1));    // background picture, kept
  a.frames.push_back(Solid(0, 0, 2, 2, kGreen, 2));  // cleared to the background colour afterwards
  a.frames.push_back(Solid(2, 2, 2, 2, kBlue, 3));   // what was under it comes back afterwards
  GifFrame holey = Solid(0, 0, 4, 4, kGreen, 1);
  holey.pixels[0] = kClear;  // transparent: keeps what the display shows
  a.frames.push_back(holey);

  AniGifModel m;
  m.SetBackColor(kBack);
  ASSERT_EQ(m.Play(a), 4);
  m.Tick();  // frame 1
  m.Tick();  // frame 2 over red
  EXPECT_EQ(m.Canvas().PixelAt(1, 1), Ref(kGreen));
  m.Tick();  // frame 3: frame 2's rectangle goes back to the background first
  EXPECT_EQ(m.Canvas().PixelAt(1, 1), kBack);
  EXPECT_EQ(m.Canvas().PixelAt(3, 3), Ref(kBlue));
  EXPECT_EQ(m.Canvas().PixelAt(3, 0), Ref(kRed));
  m.Tick();  // frame 4: frame 3's rectangle restored to red, then green over all but (0, 0)
  // Pixel (0, 0) shows kBack because frame 2's disposal cleared (0..1, 0..1) before frame 3, and
  // frame 4 is transparent there.
  EXPECT_EQ(m.Canvas().PixelAt(0, 0), kBack) << "transparent pixel shows what was there";
  EXPECT_EQ(m.Canvas().PixelAt(3, 3), Ref(kGreen));
  // Restored, not left blue: frame 4 with a hole over frame 3's rectangle shows the red below.
  a.frames[3].pixels.assign(16, kClear);
  AniGifModel m2;
  m2.SetBackColor(kBack);
  m2.Play(a);
  for (int i = 0; i < 4; ++i) m2.Tick();
  // Frame 3's blue square was replaced by the red that lay under it, not by the back colour.
  EXPECT_EQ(m2.Canvas().PixelAt(3, 3), Ref(kRed));
  EXPECT_EQ(m2.Canvas().PixelAt(1, 1), kBack);
}

// With disposal 3 on the last frame, wrapping round still gives frame 1 its own red and leaves no
// blue.
TEST(GifPlayer, RestoreToPreviousOnTheLastFrameStillShowsFrameOne) {
  GifAnimation a;
  a.width = a.height = 2;
  a.frames.push_back(Solid(0, 0, 2, 2, kRed, 1));
  a.frames.push_back(Solid(0, 0, 2, 2, kBlue, 3));
  AniGifModel m;
  m.Play(a);
  m.Tick();
  EXPECT_EQ(m.Canvas().PixelAt(0, 0), Ref(kRed));
  m.Tick();
  EXPECT_EQ(m.Canvas().PixelAt(0, 0), Ref(kBlue));
  m.Tick();
  EXPECT_EQ(m.CurrentFrame(), 1);
  EXPECT_EQ(m.Canvas().PixelAt(0, 0), Ref(kRed));
}

// StopAnimate(true, false) lets the cycle run on to the last frame and stops only after it wraps
// to frame 1.
TEST(GifPlayer, StopAtFirstFrameRunsOnToFrameOne) {
  AniGifModel m;
  m.Play(Dots(10));
  for (int i = 0; i < 4; ++i) m.Tick();
  ASSERT_EQ(m.CurrentFrame(), 4);
  m.StopAnimate(true, false);
  EXPECT_TRUE(m.TimerStatus());
  for (int k = 5; k <= 10; ++k) {
    m.Tick();
    EXPECT_EQ(m.CurrentFrame(), k);
    EXPECT_TRUE(m.TimerStatus());
  }
  m.Tick();
  EXPECT_EQ(m.CurrentFrame(), 1);
  EXPECT_FALSE(m.TimerStatus());
}

// StopAnimate(false, true) stops on the frame being shown. StopAnimate(true, true) jumps straight
// to frame 1, first clearing the canvas to the back colour.
TEST(GifPlayer, StopNowStopAtOnceAndRestart) {
  AniGifModel m;
  m.SetBackColor(kBack);
  m.Play(Dots(4));
  m.Tick();
  m.Tick();
  m.StopAnimate(false, true);
  EXPECT_FALSE(m.TimerStatus());
  EXPECT_EQ(m.CurrentFrame(), 2) << "keeps the frame shown";
  EXPECT_EQ(m.Canvas().PixelAt(1, 0), Ref(kRed));

  m.RestartAnimate();
  EXPECT_TRUE(m.TimerStatus());
  m.Tick();
  EXPECT_EQ(m.CurrentFrame(), 3) << "goes on from where it stopped";

  m.StopAnimate(true, true);
  EXPECT_FALSE(m.TimerStatus());
  EXPECT_EQ(m.CurrentFrame(), 1);
  EXPECT_EQ(m.Canvas().PixelAt(0, 0), Ref(kRed));
  EXPECT_EQ(m.Canvas().PixelAt(1, 0), kBack) << "cleared before frame 1";

  // A stop request while stopped leaves the frame as it is.
  m.StopAnimate(true, true);  // not running: nothing happens
  EXPECT_EQ(m.CurrentFrame(), 1);
  m.NextFrame();
  EXPECT_EQ(m.CurrentFrame(), 2);
  EXPECT_FALSE(m.TimerStatus()) << "a step by hand does not start the timer";
}

// After FinishCycleFast on frame 2, frames 3 to 5 run at 1 ms each. The wrap to frame 1 then stops
// the timer.
TEST(GifPlayer, FinishCycleFastRunsTheRestAtOneMillisecond) {
  AniGifModel m;
  m.Play(Dots(5));
  m.Tick();
  m.Tick();
  m.FinishCycleFast();
  m.Tick();
  EXPECT_EQ(m.TimerInterval(), 1);
  m.Tick();
  m.Tick();
  EXPECT_TRUE(m.TimerStatus());
  m.Tick();
  EXPECT_EQ(m.CurrentFrame(), 1);
  EXPECT_FALSE(m.TimerStatus());
  m.FinishCycleFast();  // not running: no effect on the next step
  m.NextFrame();
  // The earlier FinishCycleFast was ignored, so stepping to frame 2 sets the interval to that
  // frame's own 20 ms delay.
  EXPECT_EQ(m.TimerInterval(), 20);
}

// A single frame is drawn at once inside Play, with the interval at 1 and no timer started.
TEST(GifPlayer, SingleFrameIsShownOnceWithoutTimer) {
  AniGifModel m;
  EXPECT_EQ(m.Play(Dots(1)), 1);
  EXPECT_EQ(m.CurrentFrame(), 1);
  EXPECT_FALSE(m.TimerStatus());
  EXPECT_EQ(m.TimerInterval(), 1);
  m.RestartAnimate();
  m.Tick();  // a tick on a single frame stops it again
  EXPECT_FALSE(m.TimerStatus());
}

// An empty animation returns 0 from Play, and every later command leaves frame and count at 0.
TEST(GifPlayer, NothingLoadedIgnoresEveryCommand) {
  AniGifModel m;
  EXPECT_EQ(m.Play(GifAnimation{}), 0);
  m.RestartAnimate();
  m.NextFrame();
  m.FinishCycleFast();
  m.Tick();
  EXPECT_FALSE(m.TimerStatus());
  EXPECT_EQ(m.CurrentFrame(), 0);
  EXPECT_EQ(m.Picture(), 0);
}

// PlayGif trims spaces from the stored name. A blank name clears the name and the picture, and a
// missing file loads nothing.
TEST(GifPlayer, PlayGifLoadsTheFileNameTrimmed) {
  AniGifModel m;
  const std::wstring path = platform::ProgramFolder() + L"\\Graphics\\loading.gif";
  m.SetFileName(L"  " + path + L"  ");
  EXPECT_EQ(m.Picture(), 0) << "setting the name loads nothing";
  EXPECT_EQ(m.PlayGif(), 8);
  EXPECT_EQ(m.FileName(), path);
  EXPECT_TRUE(m.TimerStatus());
  EXPECT_EQ(m.Picture(), 8);

  m.SetFileName(L"   ");
  EXPECT_EQ(m.PlayGif(), 0);
  EXPECT_EQ(m.FileName(), L"");
  EXPECT_FALSE(m.TimerStatus());
  EXPECT_EQ(m.Picture(), 0);

  m.SetFileName(platform::ProgramFolder() + L"\\Graphics\\missing.gif");
  EXPECT_EQ(m.PlayGif(), 0);
  EXPECT_FALSE(m.TimerStatus());
}

// LoadFile's second argument chooses between showing frame 1 once without a timer and starting the
// timer before any frame is shown.
TEST(GifPlayer, EarlierRevisionCanLoadWithoutStarting) {
  AniGifModel m;
  const std::wstring path = platform::ProgramFolder() + L"\\Graphics\\scan.gif";
  EXPECT_EQ(m.LoadFile(path, true), 12);
  EXPECT_EQ(m.CurrentFrame(), 1) << "frame 1 is shown once";
  EXPECT_FALSE(m.TimerStatus());
  EXPECT_EQ(m.LoadFile(path, false), 12);
  EXPECT_EQ(m.CurrentFrame(), 0);
  EXPECT_TRUE(m.TimerStatus());
}
