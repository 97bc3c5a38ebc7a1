// Faces drawn off-screen: a few sampled pixels per theme and state, the focus dots, the caption
// placement and effects, and the icon.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "controls/button_face.h"
#include "controls/property_bag.h"
#include "platform/program_folder.h"
#include "support/offscreen_canvas.h"
#include "ui/image32.h"

using controls::FaceModel;
using testsupport::OffscreenCanvas;

namespace {

// Every face is painted on a W x H canvas, and mid (W / 2 = 60) is the column most samples use.
constexpr int W = 120, H = 34;
// The test expects untouched canvas pixels to read as this marker, so a marker pixel means nothing
// was painted there.
const COLORREF kMarker = RGB(1, 2, 3);

// Each state turns on exactly one flag in Model. Disabled clears enabled, and every other state
// keeps it on.
enum State { Disabled, Normal, Hover, Focused, Pressed };

// Dotted focus is switched off so the dots cannot land on any sampled pixel. Tests that want dots
// turn them on again.
FaceModel Model(int theme, State s) {
  FaceModel m = controls::NewFaceModel();
  m.theme = theme;
  m.enabled = s != Disabled;
  m.mouseInside = s == Hover;
  m.hasFocus = s == Focused;
  m.buttonDown = s == Pressed;
  m.focusDottedRect = false;
  return m;
}

struct Sample {
  int theme;
  State state;
  int x, y;
  COLORREF colour;
  int tolerance;  // 0 where the pixel is a line, outline or a gradient's first row
};

}  // namespace

TEST(ButtonFace, SampledPixelsOfEveryTheme) {
  const int mid = W / 2;
  const Sample samples[] = {
      // Theme 1: outline, top lines, bottom line; hover and focused replace the lines.
      {1, Normal, mid, 0, RGB(45, 80, 130), 0},
      {1, Normal, mid, 1, RGB(213, 222, 236), 0},
      {1, Normal, mid, H - 3, RGB(144, 168, 205), 0},
      {1, Hover, mid, 1, RGB(245, 232, 161), 0},
      {1, Hover, mid, H - 3, RGB(218, 121, 38), 0},
      {1, Focused, mid, 0, RGB(45, 86, 176), 0},
      {1, Focused, mid, H - 4, RGB(94, 129, 188), 0},
      {1, Pressed, mid, 2, RGB(119, 146, 186), 0},
      {1, Pressed, 1, H / 2, RGB(119, 146, 186), 0},
      {1, Disabled, mid, 0, RGB(198, 197, 201), 0},
      {1, Disabled, mid, H / 2, RGB(240, 240, 240), 0},
      // Theme 2: no outline; the first band starts on its top colour; blocks in the bottom third.
      {2, Normal, mid, 0, RGB(196, 204, 204), 0},
      {2, Pressed, mid, 0, RGB(182, 193, 195), 0},
      {2, Normal, 0, 23, RGB(13, 29, 51), 0},  // top-left corner of the first block: D
      {2, Hover, 0, 23, RGB(16, 64, 84), 0},
      {2, Disabled, mid, 17, RGB(0, 0, 0), 0},
      {2, Disabled, mid, H - 1, RGB(50, 50, 54), 4},
      // Theme 3: blue outline inside white ones, bands from (3,3).
      {3, Normal, mid, 0, RGB(161, 189, 207), 0},
      {3, Normal, mid, 1, RGB(255, 255, 255), 0},
      {3, Normal, 3, 3, RGB(255, 255, 255), 0},
      {3, Normal, mid, 3, RGB(246, 249, 251), 0},
      {3, Hover, mid, 16, RGB(78, 153, 200), 0},
      {3, Pressed, mid, 3, RGB(239, 245, 251), 0},
      {3, Disabled, mid, 16, RGB(163, 203, 223), 0},
      // Theme 4: two outlines; hover and pressed blocks; focused outline.
      {4, Normal, mid, 0, RGB(174, 176, 180), 0},
      {4, Normal, mid, 1, RGB(232, 234, 237), 0},
      {4, Focused, mid, 0, RGB(216, 201, 149), 0},
      {4, Hover, mid, 0, RGB(216, 201, 149), 0},
      {4, Hover, 10, 1, RGB(255, 253, 228), 4},
      {4, Pressed, mid, 1, RGB(232, 183, 114), 0},
      {4, Pressed, 10, 20, RGB(254, 180, 96), 40},
      {4, Disabled, mid, 0, RGB(198, 197, 201), 0},
      // Theme 5: border, white inner strip meeting in the middle.
      {5, Normal, mid, 0, RGB(99, 99, 99), 0},
      {5, Normal, mid, 1, RGB(255, 255, 255), 0},
      {5, Hover, mid, 0, RGB(32, 87, 170), 0},
      {5, Pressed, mid, 1, RGB(249, 252, 253), 0},
      {5, Disabled, mid, 1, RGB(255, 255, 255), 0},
      {5, Disabled, mid, H / 2, RGB(238, 238, 238), 0},
      // Theme 6.
      {6, Normal, mid, 0, RGB(75, 86, 93), 0},
      {6, Hover, mid, H - 3, RGB(191, 255, 255), 0},
      {6, Focused, mid, H - 3, RGB(185, 253, 247), 0},
      {6, Pressed, mid, 1, RGB(145, 192, 223), 0},
      {6, Pressed, mid, 0, RGB(31, 87, 168), 0},
      {6, Disabled, mid, 1, RGB(250, 250, 250), 0},
      // Themes 7, 8, 9: border and the eight frame lines.
      {7, Normal, mid, 0, RGB(0, 60, 116), 0},
      {7, Normal, mid, H / 2, RGB(246, 246, 242), 3},
      {7, Hover, mid, 1, RGB(255, 240, 207), 0},
      {7, Hover, mid, H - 3, RGB(229, 151, 0), 0},
      {7, Focused, 1, H / 2, RGB(156, 187, 234), 0},
      {7, Pressed, mid, 1, RGB(209, 204, 193), 0},
      {8, Normal, mid, 0, RGB(55, 98, 6), 0},
      {8, Focused, mid, 1, RGB(194, 209, 143), 0},
      {8, Hover, W - 4, H / 2, RGB(231, 171, 119), 0},
      {9, Hover, mid, 1, RGB(255, 240, 207), 0},
      {9, Focused, 2, H / 2, RGB(255, 255, 255), 0},
      {9, Pressed, mid, 1, RGB(255, 255, 255), 0},
      {9, Pressed, mid, 2, RGB(172, 171, 189), 4},  // F5 is not drawn in theme 9
      {7, Disabled, mid, 0, RGB(201, 199, 186), 0},
      {8, Disabled, mid, H / 2, RGB(245, 244, 234), 0},
      {9, Disabled, mid, H / 2, RGB(245, 244, 234), 0},
  };
  // Each sample gets a fresh canvas and model, so no earlier paint can leave pixels behind. The
  // failure message prints the colour that was actually drawn.
  for (const Sample& s : samples) {
    OffscreenCanvas c(W, H);
    FaceModel m = Model(s.theme, s.state);
    controls::PaintButton(c.Dc(), W, H, m);
    const COLORREF got = c.At(s.x, s.y);
    EXPECT_LE(OffscreenCanvas::Distance(got, s.colour), s.tolerance)
        << "theme " << s.theme << " state " << s.state << " at " << s.x << "," << s.y << " got " << int{GetRValue(got)}
        << "," << int{GetGValue(got)} << "," << int{GetBValue(got)};
  }
}

// PaintButton writes back into the model, and theme 3 leaves a white back colour in it.
TEST(ButtonFace, ThemeThreeLeavesAWhiteBackgroundBehind) {
  OffscreenCanvas c(W, H);
  FaceModel m = Model(3, Normal);
  controls::PaintButton(c.Dc(), W, H, m);
  EXPECT_EQ(m.backColour, RGB(255, 255, 255));
}

// Themes outside 1 to 9 (0, 10 and -1) draw no face and no caption, so the canvas stays identical
// to a blank one. Once hovered with dots wanted, they draw only focus dots: (3, 2) is black and
// (4, 2) is still the marker.
TEST(ButtonFace, OtherThemesDrawOnlyFocusDotsWhileHovered) {
  for (int theme : {0, 10, -1}) {
    OffscreenCanvas c(W, H);
    FaceModel m = Model(theme, Normal);
    m.caption = L"Text";
    m.focusDottedRect = true;
    controls::PaintButton(c.Dc(), W, H, m);
    OffscreenCanvas blank(W, H);
    EXPECT_TRUE(c.SameAs(blank)) << theme;
    m.mouseInside = true;
    controls::PaintButton(c.Dc(), W, H, m);
    EXPECT_EQ(c.At(3, 2), RGB(0, 0, 0)) << theme;
    EXPECT_EQ(c.At(4, 2), kMarker) << theme;
  }
}

TEST(ButtonFace, FocusDotsFollowTheStateTable) {
  struct Case {
    bool inside, down, focus, dotted, dots;
  };
  const Case cases[] = {
      {false, false, true, true, true},    // focused
      {false, false, true, false, false},  // focused, dots not wanted
      {true, false, true, true, false},    // hovered wins over focused: no dots
      {false, true, false, true, false},   // pressed without focus
      {false, true, true, true, true},     // pressed with focus
      {true, false, false, true, false},   // hovered only
  };
  // A case shows dots when all four sides carry one: top at (5, 2), left at (2, 6), right at (W -
  // 4, 6) and bottom at (5, H - 4).
  for (const Case& k : cases) {
    OffscreenCanvas c(W, H);
    FaceModel m = Model(7, Normal);
    m.mouseInside = k.inside;
    m.buttonDown = k.down;
    m.hasFocus = k.focus;
    m.focusDottedRect = k.dotted;
    controls::PaintButton(c.Dc(), W, H, m);
    const bool black = c.At(5, 2) == RGB(0, 0, 0) && c.At(2, 6) == RGB(0, 0, 0) && c.At(W - 4, 6) == RGB(0, 0, 0) &&
                       c.At(5, H - 4) == RGB(0, 0, 0);
    EXPECT_EQ(black, k.dots) << k.inside << k.down << k.focus << k.dotted;
    if (k.dots) {
      // The pixel beside a dot must not be black, which shows the line is dotted and not solid.
      EXPECT_NE(c.At(6, 2), RGB(0, 0, 0));
    }
  }
  // A disabled face never shows dots.
  OffscreenCanvas d(W, H);
  FaceModel m = Model(7, Disabled);
  m.hasFocus = m.focusDottedRect = true;
  controls::PaintButton(d.Dc(), W, H, m);
  EXPECT_NE(d.At(5, 2), RGB(0, 0, 0));
}

TEST(ButtonFace, NarrowSurfacesGetNoDotsOnTheShortSides) {
  // On a 7 x 7 surface no dot is drawn anywhere. On a 7 x 20 one the long left side gets dots but
  // the short top does not.
  OffscreenCanvas c(7, 7);
  controls::DrawFocusDots(c.Dc(), 7, 7);
  for (int y = 0; y < 7; ++y)
    for (int x = 0; x < 7; ++x) EXPECT_EQ(c.At(x, y), kMarker) << x << "," << y;
  OffscreenCanvas tall(7, 20);
  controls::DrawFocusDots(tall.Dc(), 7, 20);
  EXPECT_EQ(tall.At(2, 4), RGB(0, 0, 0));  // left side
  EXPECT_EQ(tall.At(3, 2), kMarker);       // no top: first x 3 lies beyond N(7-5)
}

// A rounded value below 1 is written back to the model as 1. The corner pixel then takes theme 4's
// outline colour, the same as its top edge.
TEST(ButtonFace, RoundedValueBelowOneBecomesOne) {
  OffscreenCanvas c(W, H);
  FaceModel m = Model(4, Normal);
  m.roundedValue = -3;
  controls::PaintButton(c.Dc(), W, H, m);
  EXPECT_EQ(m.roundedValue, 1);
  EXPECT_EQ(c.At(0, 0), RGB(174, 176, 180));  // a square corner now
}

// ---- caption ----

namespace {

struct CaptionFixture : testing::Test {
  // The font comes from a default FontSpec and is deleted with the fixture.
  HFONT font = controls::CreateFontFrom(controls::FontSpec{});
  ~CaptionFixture() override { DeleteObject(font); }

  FaceModel Base() {
    FaceModel m = Model(7, Normal);
    m.font = font;
    m.foreColor = RGB(200, 0, 0);
    return m;
  }
  // The box of the pixels the caption changed.
  RECT CaptionBox(FaceModel m) {
    OffscreenCanvas plain(W, H), with(W, H);
    FaceModel none = m;
    none.caption.clear();
    controls::PaintButton(plain.Dc(), W, H, none);
    controls::PaintButton(with.Dc(), W, H, m);
    return with.DiffBox(plain);
  }
};

RECT Shifted(RECT r, int dx, int dy) {
  OffsetRect(&r, dx, dy);
  return r;
}

bool Same(const RECT& a, const RECT& b) { return EqualRect(&a, &b) != FALSE; }

}  // namespace

TEST_F(CaptionFixture, AlignmentsAndOffsetsPlaceTheText) {
  FaceModel m = Base();
  m.caption = L"Hg";
  // Alignment 1 puts the caption at the top left, within 4 pixels of the left edge and 5 of the
  // top.
  m.captionAlignment = 1;
  const RECT topLeft = CaptionBox(m);
  ASSERT_GE(topLeft.right, 0) << "no caption drawn";
  EXPECT_LE(topLeft.left, 4);
  EXPECT_LE(topLeft.top, 5);

  // The offsets move the box by exactly their own amounts.
  m.captionOffsetX = 10;
  m.captionOffsetY = 3;
  EXPECT_TRUE(Same(CaptionBox(m), Shifted(topLeft, 10, 3)));

  // Codes outside 1..9 print at (0, 0), one pixel left of code 1, whatever the offsets.
  for (int code : {0, 10}) {
    m.captionAlignment = code;
    EXPECT_TRUE(Same(CaptionBox(m), Shifted(topLeft, -1, 0))) << code;
  }

  // Centre and right columns, middle and bottom rows.
  m.captionOffsetX = m.captionOffsetY = 0;
  m.captionAlignment = 5;
  const RECT centre = CaptionBox(m);
  EXPECT_NEAR((centre.left + centre.right) / 2.0, W / 2.0, 4);
  EXPECT_NEAR((centre.top + centre.bottom) / 2.0, H / 2.0, 5);
  m.captionAlignment = 9;
  const RECT bottomRight = CaptionBox(m);
  EXPECT_GE(bottomRight.right, W - 8);
  EXPECT_GT(bottomRight.top, centre.top);
}

// An X offset of -1, a Y offset of 256 or a shadow offset of 300 each leave the caption undrawn.
TEST_F(CaptionFixture, OffsetsOutsideAByteLeaveNoCaption) {
  FaceModel m = Base();
  m.caption = L"Hg";
  m.captionAlignment = 5;
  m.captionOffsetX = -1;
  EXPECT_LT(CaptionBox(m).right, 0);
  m.captionOffsetX = 0;
  m.captionOffsetY = 256;
  EXPECT_LT(CaptionBox(m).right, 0);
  m.captionOffsetY = 0;
  m.captionEffect = 5;
  m.shadowOffsetX = 300;
  EXPECT_LT(CaptionBox(m).right, 0);
}

TEST_F(CaptionFixture, EffectsAndTheDisabledCaption) {
  FaceModel m = Base();
  m.caption = L"Hg";
  m.captionEffectColor = RGB(0, 0, 255);
  // The plain box is taken with the model's default effect and is the base for every effect box
  // below.
  const RECT plain = CaptionBox(m);

  // Effects 0 and 6 draw no caption at all.
  for (int effect : {0, 6}) {
    m.captionEffect = effect;
    EXPECT_LT(CaptionBox(m).right, 0) << effect;
  }
  // Engraved: the effect copy one down and right, the grey one straight to the left.
  m.captionEffect = 3;
  // Engraving grows the box by one pixel on the left, the right and the bottom, but not at the
  // top.
  EXPECT_TRUE(Same(CaptionBox(m), RECT{plain.left - 1, plain.top, plain.right + 1, plain.bottom + 1}));
  // Outline: one pixel around on all four sides.
  m.captionEffect = 4;
  EXPECT_TRUE(Same(CaptionBox(m), RECT{plain.left - 1, plain.top - 1, plain.right + 1, plain.bottom + 1}));
  // Shadow at its offsets.
  m.captionEffect = 5;
  m.shadowOffsetX = 4;
  m.shadowOffsetY = 2;
  // A shadow offset of (4, 2) grows the box by 4 on the right and 2 at the bottom.
  EXPECT_TRUE(Same(CaptionBox(m), RECT{plain.left, plain.top, plain.right + 4, plain.bottom + 2}));

  // Disabled: once, in CaptionDisableColor, at the same place, with no effect.
  m.enabled = false;
  m.captionDisableColor = RGB(0, 160, 0);
  m.captionEffect = 4;
  OffscreenCanvas with(W, H), without(W, H);
  // Copies are painted because PaintButton may write back into the model it is given.
  FaceModel copy = m, none = m;
  none.caption.clear();
  controls::PaintButton(with.Dc(), W, H, copy);
  controls::PaintButton(without.Dc(), W, H, none);
  const RECT disabled = CaptionBox(m);
  // The disabled caption covers the same box as the plain one, so no effect copy was added.
  EXPECT_TRUE(Same(disabled, plain));
  // Every pixel the caption changed moved towards the disabled colour, whatever the font's
  // smoothing made of its edges: nothing was drawn in ForeColor or the effect colour.
  const COLORREF green = RGB(0, 160, 0);
  // Gives the sum of the three channel differences, used as the distance between two colours.
  const auto away = [](COLORREF a, COLORREF b) {
    return std::abs(GetRValue(a) - GetRValue(b)) + std::abs(GetGValue(a) - GetGValue(b)) +
           std::abs(GetBValue(a) - GetBValue(b));
  };
  int changed = 0, towardsGreen = 0;
  for (int y = disabled.top; y <= disabled.bottom; ++y)
    for (int x = disabled.left; x <= disabled.right; ++x) {
      if (with.At(x, y) == without.At(x, y)) continue;
      ++changed;
      // Counts the changed pixels that lie closer to green than the same pixel without the
      // caption.
      towardsGreen += away(with.At(x, y), green) < away(without.At(x, y), green);
    }
  EXPECT_GT(changed, 0);
  EXPECT_EQ(towardsGreen, changed);
}

// ---- icon ----

TEST(ButtonIcon, RelativeSourcesResolveAgainstTheProgramFolder) {
  const std::wstring folder = platform::ProgramFolder();
  EXPECT_EQ(controls::ResolveIconPath(L"Graphics\\next.png"), folder + L"\\Graphics\\next.png");
  EXPECT_EQ(controls::ResolveIconPath(L"C:\\pics\\a.png"), L"C:\\pics\\a.png");
  EXPECT_EQ(controls::ResolveIconPath(L"\\\\server\\share\\a.png"), L"\\\\server\\share\\a.png");
  EXPECT_EQ(controls::ResolveIconPath(L""), L"");
}

TEST(ButtonIcon, DrawnAtTheChosenEdgeWithItsOpacity) {
  FaceModel m = Model(7, Normal);
  m.icon = true;
  m.iconSource = L"Graphics\\next.png";  // 24 x 24, white arrow shaft at (8, 12)
  // H / 2.0 - 12 is 5.0 here, so the 24-pixel icon is vertically centred on the 34-pixel face.
  const int top = controls::N(H / 2.0 - 12);

  OffscreenCanvas none(W, H);
  FaceModel bare = Model(7, Normal);
  controls::PaintButton(none.Dc(), W, H, bare);

  OffscreenCanvas left(W, H);
  FaceModel l = m;
  controls::PaintButton(left.Dc(), W, H, l);
  // The shaft at (8, 12) in the picture lands at (13, top + 12), because the icon sits 5 pixels in
  // from the left edge.
  EXPECT_EQ(left.At(5 + 8, top + 12), RGB(255, 255, 255));
  EXPECT_EQ(left.At(5, top), none.At(5, top));  // a transparent corner of the picture
  const RECT leftBox = left.DiffBox(none);
  EXPECT_GE(leftBox.left, 5);
  EXPECT_LE(leftBox.right, 5 + 23);

  OffscreenCanvas right(W, H);
  FaceModel r = m;
  r.iconAlignment = 2;
  controls::PaintButton(right.Dc(), W, H, r);
  // Alignment 2 puts the icon 5 pixels in from the right: W - 24 - 5 = 91, so the shaft is at x
  // 99.
  EXPECT_EQ(right.At(W - 24 - 5 + 8, top + 12), RGB(255, 255, 255));
  EXPECT_GE(right.DiffBox(none).left, W - 24 - 5);

  OffscreenCanvas half(W, H);
  FaceModel h = m;
  // An icon transparency of 50 blends half and half: the green channel lands within 3 of the
  // average of 255 and the face's own green.
  h.transparencyIco = 50;
  controls::PaintButton(half.Dc(), W, H, h);
  const COLORREF bg = none.At(5 + 8, top + 12), got = half.At(5 + 8, top + 12);
  EXPECT_NEAR(GetGValue(got), (255 + GetGValue(bg)) / 2, 3);

  // Each change below removes the icon: zero opacity, the icon switched off, or a file that does
  // not exist. In each case the canvas must match the face painted without an icon.
  for (auto change : {+[](FaceModel& f) { f.transparencyIco = 0; }, +[](FaceModel& f) { f.icon = false; },
                      +[](FaceModel& f) { f.iconSource = L"Graphics\\missing.png"; }}) {
    OffscreenCanvas c(W, H);
    FaceModel f = m;
    change(f);
    controls::PaintButton(c.Dc(), W, H, f);
    EXPECT_TRUE(c.SameAs(none));
  }
}

TEST(Image32, DecodesPngWithAlphaAndRefusesOtherFiles) {
  ui::Image32 img;
  ASSERT_TRUE(img.LoadFile(platform::ProgramFolder() + L"\\Graphics\\stop.png"));
  EXPECT_EQ(img.Width(), 24);
  EXPECT_EQ(img.Height(), 24);
  // Alpha is the top byte of a pixel and colour is the lower three, so this picture's corner reads
  // 0 and its centre reads 255.
  EXPECT_EQ(img.PixelAt(0, 0) >> 24, 0u);      // transparent corner
  EXPECT_EQ(img.PixelAt(12, 12) >> 24, 255u);  // opaque centre
  EXPECT_EQ(img.PixelAt(12, 12) & 0xFFFFFF, 0xFFFFFFu);

  // A failed load leaves the image empty.
  EXPECT_FALSE(img.LoadFile(platform::ProgramFolder() + L"\\Graphics\\no such file.png"));
  EXPECT_TRUE(img.Empty());
  // A temporary file holding 13 bytes of plain text is refused, and the image keeps a width of 0.
  wchar_t tmp[MAX_PATH], name[MAX_PATH];
  GetTempPathW(MAX_PATH, tmp);
  GetTempFileNameW(tmp, L"img", 0, name);
  HANDLE f = CreateFileW(name, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  DWORD written = 0;
  WriteFile(f, "not a picture", 13, &written, nullptr);
  CloseHandle(f);
  EXPECT_FALSE(img.LoadFile(name));
  EXPECT_EQ(img.Width(), 0);
  // The temporary file is deleted, so no run leaves it behind.
  DeleteFileW(name);
}
