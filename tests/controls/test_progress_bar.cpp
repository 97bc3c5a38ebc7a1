// The own progress bar: scale, colour rules, and pixels of every look drawn off-screen and in
// a real window.
#include <gtest/gtest.h>

#include "platform/dib.h"

#include <algorithm>
#include <vector>

#include "controls/progress_paint.h"
#include "controls/xp_progress_bar.h"
#include "support/host_window.h"

using namespace controls;

namespace {

// A 32-bit off-screen picture to draw the bar into.
class Surface {
 public:
  Surface(int w, int h) : w_(w), h_(h) {
    BITMAPINFO bi = platform::TopDownBitmapInfo(w, h);
    dc_ = CreateCompatibleDC(nullptr);
    bmp_ = CreateDIBSection(dc_, &bi, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits_), nullptr, 0);
    old_ = SelectObject(dc_, bmp_);
  }
  ~Surface() {
    SelectObject(dc_, old_);
    DeleteObject(bmp_);
    DeleteDC(dc_);
  }
  HDC dc() const { return dc_; }
  COLORREF At(int x, int y) const {
    GdiFlush();
    const std::uint32_t p = bits_[y * w_ + x];
    return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
  }
  void Draw(const ProgressLook& look, int percentage) {
    RenderProgressBar(dc_, RECT{0, 0, w_, h_}, look, percentage);
  }
  std::vector<COLORREF> Row(int y) const {
    std::vector<COLORREF> r;
    for (int x = 0; x < w_; ++x) r.push_back(At(x, y));
    return r;
  }

 private:
  int w_, h_;
  HDC dc_;
  HBITMAP bmp_;
  HGDIOBJ old_;
  std::uint32_t* bits_ = nullptr;
};

constexpr int kW = 200, kH = 20;
constexpr COLORREF kColor = RGB(40, 120, 60);

ProgressLook Look(int style) {
  ProgressLook look;
  look.Color = kColor;
  look.Scrolling = style;
  return look;
}

// Rightmost column of the middle row that differs from the empty bar.
int FillEnd(const ProgressLook& look, int percentage) {
  Surface empty(kW, kH), s(kW, kH);
  empty.Draw(look, 0);
  s.Draw(look, percentage);
  const auto a = empty.Row(kH / 2), b = s.Row(kH / 2);
  int end = -1;
  for (int x = 0; x < kW; ++x)
    if (a[x] != b[x]) end = x;
  return end;
}

int Brightness(COLORREF c) { return GetRValue(c) + GetGValue(c) + GetBValue(c); }

// Pixels of the text colour inside the centre of the bar.
int CountInCentre(const Surface& s, COLORREF c) {
  int n = 0;
  for (int y = 2; y < kH - 2; ++y)
    for (int x = kW / 2 - 30; x < kW / 2 + 30; ++x) n += s.At(x, y) == c;
  return n;
}

// What the value text changed: the pixels that differ from the same look drawn without text,
// and whether each came out darker or brighter than the bar under it (left or right of the middle).
struct Ink {
  int pixels = 0, left = kW, right = -1;
  int darker = 0, brighter = 0;
  int darkerLeft = 0, brighterLeft = 0, darkerRight = 0, brighterRight = 0;
};

Ink InkOf(ProgressLook look, int percentage) {
  Surface with(kW, kH), without(kW, kH);
  look.ShowText = true;
  with.Draw(look, percentage);
  look.ShowText = false;
  without.Draw(look, percentage);
  Ink ink;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      const COLORREF a = with.At(x, y), b = without.At(x, y);
      if (a == b) continue;
      ++ink.pixels;
      ink.left = std::min(ink.left, x);
      ink.right = std::max(ink.right, x);
      const bool darker = Brightness(a) < Brightness(b), brighter = Brightness(a) > Brightness(b);
      ink.darker += darker;
      ink.brighter += brighter;
      (x < kW / 2 ? ink.darkerLeft : ink.darkerRight) += darker;
      (x < kW / 2 ? ink.brighterLeft : ink.brighterRight) += brighter;
    }
  return ink;
}

}  // namespace

TEST(ProgressColours, RoundingAndColourRules) {
  EXPECT_EQ(Nearest(0.5), 0);
  EXPECT_EQ(Nearest(1.5), 2);
  EXPECT_EQ(Nearest(2.5), 2);
  EXPECT_EQ(Nearest(-0.5), 0);
  EXPECT_EQ(Nearest(2.51), 3);

  EXPECT_EQ(TintColor(kColor, 0), kColor);
  EXPECT_EQ(TintColor(kColor, 255), RGB(255, 255, 255));
  EXPECT_EQ(TintColor(RGB(0, 0, 0), 150), RGB(150, 150, 150));
  EXPECT_EQ(TintColor(RGB(255, 100, 0), 100), RGB(255, 100 + 155 * 100 / 255, 100));
  EXPECT_EQ(MixColors(kColor, RGB(0, 0, 0), 255), kColor);
  EXPECT_EQ(MixColors(kColor, RGB(0, 0, 0), 0), RGB(0, 0, 0));
  EXPECT_EQ(MixColors(RGB(200, 0, 100), RGB(0, 200, 100), 102), RGB(80, 120, 100));
  EXPECT_EQ(TranslateSysColor(0x80000000u | COLOR_HIGHLIGHT), GetSysColor(COLOR_HIGHLIGHT));
  EXPECT_EQ(TranslateSysColor(kColor), kColor);
}

TEST(ProgressScale, ValueToPercentage) {
  struct Case { int min, max, value, percentage, readBack; };
  const Case cases[] = {
      {0, 100, 50, 50, 50},
      {0, 100, 150, 150, 150},     // cut to 100 only when drawn
      {1, 100, 100, 101, 101},
      {2, 100, 50, 52, 26},
      {0, 3, 1, 33, 1},
      {0, 0, 50, 0, 0},            // a maximum of 0 shows 0 %
      {0, 100, 2000000000, 2000000000, 2000000000},  // no overflow of value * 100
      {0, 100, -10, -10, -10},
  };
  for (const auto& c : cases) {
    ProgressScale s;
    s.Min = c.min;
    s.Max = c.max;
    s.percentage = 77;
    s.SetValue(c.value);
    EXPECT_EQ(s.percentage, c.percentage) << c.min << "/" << c.max << "/" << c.value;
    EXPECT_EQ(s.Value(), c.readBack) << c.min << "/" << c.max << "/" << c.value;
  }
}

TEST(ProgressPaint, EveryLookFillsInProportion) {
  HBITMAP tile = CreateBitmap(8, 8, 1, 32, nullptr);  // black tiles for the picture look
  for (int style = 0; style <= 12; ++style) {
    if (style == kSearching) continue;  // no growing fill: see the searching test
    SCOPED_TRACE(testing::Message() << "style " << style);
    ProgressLook look = Look(style);
    look.Image = tile;
    const int half = FillEnd(look, 50), full = FillEnd(look, 100);
    EXPECT_GE(half, kW / 2 - 12);
    EXPECT_LE(half, kW / 2 + 6);
    EXPECT_GE(full, kW - 8);
    EXPECT_GE(FillEnd(look, 25), kW / 4 - 12);
    EXPECT_LT(FillEnd(look, 25), half);
  }
  DeleteObject(tile);
}

TEST(ProgressPaint, BlocksAtZeroAndFull) {
  Surface s(kW, kH);
  s.Draw(Look(kBlocks), 0);
  // The minimum bar: one block, columns 4 to 9, then a white gap.
  EXPECT_EQ(s.At(6, 10), kColor);
  EXPECT_EQ(s.At(10, 10), RGB(255, 255, 255));
  EXPECT_EQ(s.At(100, 10), RGB(255, 255, 255));
  // Frame and corners.
  EXPECT_EQ(s.At(0, 0), RGB(255, 255, 255));
  EXPECT_EQ(s.At(1, 1), RGB(119, 119, 119));
  EXPECT_EQ(s.At(0, 10), RGB(104, 104, 104));
  EXPECT_EQ(s.At(kW - 1, 10), RGB(104, 104, 104));
  EXPECT_EQ(s.At(kW - 2, 1), RGB(104, 104, 104));

  s.Draw(Look(kBlocks), 100);
  EXPECT_EQ(s.At(190, 10), kColor) << "reaches the right frame";
  EXPECT_EQ(s.At(186, 10), RGB(255, 255, 255)) << "8-pixel blocks from the bar's start";
  EXPECT_EQ(s.At(194, 10), RGB(255, 255, 255));

  Surface over(kW, kH);
  over.Draw(Look(kBlocks), 160);  // values past the maximum draw as full
  EXPECT_EQ(over.Row(10), s.Row(10));
}

TEST(ProgressPaint, SearchingBlocksTrailTheBarEnd) {
  Surface s(kW, kH);
  s.Draw(Look(kSearching), 50);
  // Bar end 103; blocks 10 columns wide start at 80, 92 and 104.
  const int b0 = Brightness(s.At(84, 10)), b1 = Brightness(s.At(96, 10)), b2 = Brightness(s.At(108, 10));
  EXPECT_GT(b0, b1);
  EXPECT_GT(b1, b2);
  EXPECT_EQ(s.At(60, 10), RGB(255, 255, 255));
  EXPECT_EQ(s.At(120, 10), RGB(255, 255, 255));
}

TEST(ProgressPaint, VerticalBarsGrowFromTheBottom) {
  Surface s(20, 200);
  ProgressLook look = Look(kSmooth);
  for (int orientation : {1, 5}) {
    look.Orientation = orientation;
    s.Draw(look, 50);
    EXPECT_EQ(s.At(10, 190), kColor) << orientation;
    EXPECT_EQ(s.At(10, 150), kColor) << orientation;
    EXPECT_EQ(s.At(10, 40), RGB(255, 255, 255)) << orientation;
  }
  // The other looks ignore the orientation.
  Surface a(kW, kH), b(kW, kH);
  ProgressLook etched = Look(kEtched);
  a.Draw(etched, 40);
  etched.Orientation = 1;
  b.Draw(etched, 40);
  EXPECT_EQ(a.Row(10), b.Row(10));
}

TEST(ProgressPaint, ValueText) {
  Surface s(kW, kH);
  ProgressLook look = Look(kSmooth);
  s.Draw(look, 50);
  EXPECT_EQ(CountInCentre(s, RGB(0, 0, 0)), 0) << "no text unless asked";

  // The text is what changes against the same bar drawn without it, whatever font or smoothing.
  const Ink percent = InkOf(look, 50);
  ASSERT_GT(percent.pixels, 0) << "the text is drawn";
  EXPECT_NEAR((percent.left + percent.right) / 2.0, kW / 2.0, 3) << "centred";
  EXPECT_EQ(percent.darker, percent.pixels) << "black text";
  const Ink searching = InkOf(Look(kSearching), 50);
  EXPECT_GT(searching.right - searching.left, percent.right - percent.left) << "\"Searching..\" is the longer text";

  // Glossy: black over the empty track, white over the bar, split where the bar ends.
  const Ink overTrack = InkOf(Look(kGlossy), 0);
  ASSERT_GT(overTrack.pixels, 0);
  EXPECT_EQ(overTrack.darker, overTrack.pixels);
  const Ink overBar = InkOf(Look(kGlossy), 100);
  ASSERT_GT(overBar.pixels, 0);
  EXPECT_EQ(overBar.brighter, overBar.pixels);
  const Ink split = InkOf(Look(kGlossy), 50);
  EXPECT_GT(split.brighterLeft, split.darkerLeft) << "white where the bar covers the text";
  EXPECT_GT(split.darkerRight, split.brighterRight) << "black past the bar's end";
}

TEST(ProgressPaint, HatchAndPictureLooks) {
  Surface s(kW, kH);
  ProgressLook look = Look(kHatched);
  look.BrushStyle = HS_CROSS;
  s.Draw(look, 100);
  int bar = 0, back = 0;
  for (int x = 20; x < 60; ++x) {
    bar += s.At(x, 10) == kColor;
    back += s.At(x, 10) == TintColor(kColor, 140);
  }
  EXPECT_GT(bar, 0);
  EXPECT_GT(back, 0);
  look.BrushStyle = 70000;  // no such hatch: the bar stays empty, nothing fails
  s.Draw(look, 100);
  EXPECT_EQ(s.At(40, 10), RGB(255, 255, 255));

  look = Look(kPicture);
  s.Draw(look, 100);
  EXPECT_EQ(s.At(100, 10), RGB(255, 255, 255)) << "without a picture only the edge";
}

TEST(XPProgressBarWindow, PaintsOnScreenAndFollowsItsProperties) {
  HWND parent = testsupport::MakeHostWindow(L"BarTestParent", 300, 100);
  ASSERT_TRUE(parent);
  XPProgressBar bar = XPProgressBar::Create(parent, 7, 10, 10, kW, kH);
  ASSERT_TRUE(bar);
  EXPECT_EQ(bar.Max(), 100);
  EXPECT_EQ(bar.Color(), GetSysColor(COLOR_HIGHLIGHT));
  EXPECT_EQ(bar.Scrolling(), kBlocks);
  bar.SetColor(kColor);
  bar.SetScrolling(kSmooth);
  bar.SetValue(100);
  UpdateWindow(parent);

  HDC dc = GetDC(bar.hWnd());
  EXPECT_EQ(GetPixel(dc, 150, 10), kColor) << "the screen shows the full bar";
  bar.SetMax(0);
  bar.SetValue(40);
  EXPECT_EQ(bar.Percentage(), 0);
  EXPECT_EQ(GetPixel(dc, 150, 10), RGB(255, 255, 255)) << "a maximum of 0 shows 0 %";
  ReleaseDC(bar.hWnd(), dc);

  // What the window paints is exactly the drawing of its look.
  bar.SetMax(200);
  bar.SetValue(100);
  bar.SetShowText(true);
  EXPECT_EQ(bar.Percentage(), 50);
  EXPECT_EQ(bar.Value(), 100);
  Surface painted(kW, kH), expected(kW, kH);
  SendMessageW(bar.hWnd(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(painted.dc()), PRF_CLIENT);
  ProgressLook look = Look(kSmooth);
  look.ShowText = true;
  expected.Draw(look, 50);
  for (int y : {3, 10, 16}) EXPECT_EQ(painted.Row(y), expected.Row(y)) << y;

  bar.SetValue(500);
  EXPECT_EQ(bar.Percentage(), 100) << "the draw cuts the percentage to 100";

  // A bar of no width draws straight onto its window and survives growing.
  XPProgressBar thin = XPProgressBar::Create(parent, 8, 10, 40, 0, kH);
  ASSERT_TRUE(thin);
  thin.SetValue(30);
  SetWindowPos(thin.hWnd(), nullptr, 0, 0, kW, kH, SWP_NOMOVE | SWP_NOZORDER);
  UpdateWindow(thin.hWnd());
  thin.SetColor(kColor);
  dc = GetDC(thin.hWnd());
  EXPECT_EQ(GetPixel(dc, 30, 10), kColor);
  ReleaseDC(thin.hWnd(), dc);

  EXPECT_EQ(XPProgressBar(parent).Percentage(), 0) << "not a bar: no state";
  DestroyWindow(parent);
}
