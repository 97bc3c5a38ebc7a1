// The nine looks of the styled button: per theme and state, the layers in drawing order.
#include "controls/button_surface.h"
#include "controls/gradient.h"
#include "ui/gdi.h"

namespace controls {

namespace {

// RGB as a constexpr helper, so the static colour tables below can be built at compile time.
constexpr COLORREF C(int r, int g, int b) { return RGB(r, g, b); }
constexpr COLORREF kWhite = C(255, 255, 255);

// ---- Themes 7, 8 and 9: one layout with eight frame lines ----

struct FrameColours {
  // One colour for each of the eight lines FrameLines draws, in the same order.
  COLORREF f[8];
};

// Draws the first count lines of the table: entries 0-3 are the outer ring (top, left, bottom,
// right) and entries 4-7 are the ring one pixel further in.
void FrameLines(const FaceSurface& s, const FrameColours& c, int count) {
  const int W = s.W, H = s.H;
  const int lines[8][4] = {
      {2, 1, W - 3, 1},          {1, 2, 1, H - 3},          {2, H - 3, W - 3, H - 3}, {W - 3, 2, W - 3, H - 3},
      {2, 2, W - 3, 2},          {2, 2, 2, H - 3},          {2, H - 4, W - 3, H - 4}, {W - 4, 2, W - 4, H - 3},
  };
  // Each line goes through FaceSurface::Line, so its end point is left out; the table's W-3 ends
  // stop one pixel earlier than written.
  for (int i = 0; i < count; ++i) s.Line(lines[i][0], lines[i][1], lines[i][2], lines[i][3], c.f[i]);
}

void ThemeXp(const FaceSurface& s, int theme, FaceState state) {
  struct Look {
    COLORREF normalTop, normalBottom, border, pressedTop, pressedBottom;
    FrameColours hover, focused, pressed;
  };
  // One Look per theme 7, 8 and 9, in that order. Each gives the normal gradient, the border, the
  // pressed gradient and three sets of eight frame colours.
  static const Look looks[3] = {
      {C(252, 252, 251), C(240, 240, 234), C(0, 60, 116), C(229, 228, 221), C(226, 226, 218),
       {{C(255, 240, 207), C(250, 195, 88), C(229, 151, 0), C(252, 202, 105), C(253, 216, 137), C(251, 200, 96),
         C(248, 179, 48), C(250, 199, 97)}},
       {{C(206, 231, 255), C(156, 187, 234), C(105, 130, 238), C(156, 187, 235), C(188, 212, 246), C(157, 188, 235),
         C(137, 173, 228), C(157, 187, 235)}},
       {{C(209, 204, 193), C(215, 212, 203), C(242, 241, 238), C(228, 227, 219), C(220, 216, 207), C(221, 219, 211),
         C(234, 233, 227), C(227, 226, 219)}}},
      {C(254, 255, 242), C(243, 238, 219), C(55, 98, 6), C(238, 230, 210), C(236, 228, 206),
       {{C(252, 197, 149), C(232, 170, 118), C(207, 114, 37), C(231, 166, 111), C(237, 190, 150), C(231, 166, 111),
         C(227, 145, 79), C(231, 171, 119)}},
       {{C(194, 209, 143), C(160, 199, 103), C(168, 167, 102), C(161, 198, 104), C(177, 203, 128), C(155, 196, 95),
         C(144, 193, 84), C(152, 195, 93)}},
       {{C(223, 205, 180), C(227, 212, 191), C(248, 244, 228), C(238, 229, 207), C(231, 217, 195), C(232, 220, 198),
         C(242, 236, 216), C(237, 228, 207)}}},
      {C(255, 255, 255), C(198, 197, 215), C(0, 60, 116), C(172, 171, 189), C(255, 255, 255),
       {{C(255, 240, 207), C(250, 195, 88), C(229, 151, 0), C(252, 202, 105), C(253, 216, 137), C(251, 200, 96),
         C(248, 179, 48), C(250, 199, 97)}},
       {{C(206, 231, 255), C(160, 190, 236), C(105, 130, 238), C(156, 187, 235), C(188, 212, 246), kWhite,
         C(137, 173, 228), kWhite}},
       {{kWhite, kWhite, kWhite, kWhite, kWhite, kWhite, kWhite, kWhite}}},
  };
  // The index is theme minus 7, so this is only valid for themes 7 to 9, which is how
  // DrawThemeLayers calls it.
  const Look& k = looks[theme - 7];
  const int W = s.W, H = s.H;
  switch (state) {
    case FaceState::Disabled:
      // Disabled is drawn on its own and ignores the theme's table.
      s.Flat(0, 0, W, H, C(245, 244, 234));
      s.Outline(0, C(201, 199, 186));
      break;
    case FaceState::Normal:
      s.Band(0, 0, W, H, k.normalTop, k.normalBottom);
      s.Outline(0, k.border);
      break;
    case FaceState::Hover:
      // Hover and Focused draw only frame lines, so they rely on the Normal layers already drawn
      // underneath.
      FrameLines(s, k.hover, 8);
      break;
    case FaceState::Focused:
      FrameLines(s, k.focused, 8);
      break;
    case FaceState::Pressed:
      s.Band(0, 0, W, H, k.pressedTop, k.pressedBottom);
      s.Outline(0, k.border);
      // Theme 9 pressed draws only the outer four frame lines; themes 7 and 8 draw all eight.
      FrameLines(s, k.pressed, theme == 9 ? 4 : 8);
      break;
  }
}

// ---- Theme 3: white background, two bands inside three outlines ----

void Theme3(const FaceSurface& s, FaceState state) {
  struct Bands {
    COLORREF upperA, upperB, lowerA, lowerB;
  };
  static const Bands bands[5] = {
      {C(246, 249, 251), C(168, 208, 229), C(163, 203, 223), C(213, 236, 247)},  // disabled
      {C(246, 249, 251), C(168, 208, 229), C(146, 193, 217), C(213, 236, 247)},  // normal
      {C(245, 249, 252), C(122, 183, 222), C(78, 153, 200), C(162, 217, 252)},   // hover
      {C(245, 249, 252), C(148, 197, 222), C(123, 179, 209), C(162, 217, 252)},  // focused
      {C(239, 245, 251), C(97, 162, 214), C(78, 149, 205), C(162, 202, 235)},    // pressed
  };
  // Indexed directly by the FaceState value, so the five rows must stay in enum order, starting
  // with Disabled.
  const Bands& b = bands[static_cast<int>(state)];
  const int W = s.W, H = s.H;
  // The split line between the two bands: H=34 gives N(16) = 16.
  const int mid = N(H / 2.0 - 1);
  // The white background fills the whole surface and is also written into the model's backColour,
  // so the buffered clear before the next paint uses white.
  s.Background(kWhite);
  s.Band(3, 3, W - 4, mid, b.upperA, b.upperB);
  s.Band(3, mid, W - 4, H - 4, b.lowerA, b.lowerB);
  // The outer outline has the colour; outlines 1 and 2 paint the gap to the bands white.
  s.Outline(0, C(161, 189, 207));
  s.Outline(1, kWhite);
  s.Outline(2, kWhite);
  // Single white pixels on the inner corners of the band area soften the square corners left by
  // the bands.
  s.Pixel(3, H - 5, kWhite);
  s.Pixel(3, 3, kWhite);
  s.Pixel(W - 5, H - 5, kWhite);
  s.Pixel(W - 5, 3, kWhite);
}

// ---- Theme 2: dark glass, no outline ----

void Theme2(const FaceSurface& s, FaceState state) {
  const int W = s.W, H = s.H;
  // Disabled draws only a two-part glass band and returns, so this theme has no disabled table
  // entry.
  if (state == FaceState::Disabled) {
    s.Band(0, 0, W, N(H / 2.0), C(182, 193, 195), C(85, 100, 119));
    s.Band(0, N(H / 2.0), W, H, C(0, 0, 0), C(50, 50, 54));
    return;
  }
  struct Look {
    COLORREF a, c, d, e, f;
  };
  static const Look looks[4] = {
      {C(196, 204, 204), C(0, 0, 0), C(13, 29, 51), C(9, 20, 35), C(25, 79, 111)},        // normal
      {C(196, 204, 204), C(10, 39, 52), C(16, 64, 84), C(10, 39, 52), C(84, 172, 188)},   // hover
      {C(196, 204, 204), C(10, 39, 52), C(16, 64, 84), C(10, 39, 52), C(52, 128, 160)},   // focused
      {C(182, 193, 195), C(0, 0, 0), C(17, 39, 70), C(9, 20, 35), C(44, 141, 196)},       // pressed
  };
  // The table has no Disabled row, so the index is the state minus 1.
  const Look& k = looks[static_cast<int>(state) - 1];
  // The start of the bottom third: H=34 gives N(22.667) = 23.
  const int third = N(H - H / 3.0);
  s.Band(0, 0, W, N(H / 2.0), k.a, C(85, 100, 119));
  s.Band(0, N(H / 2.0), W, third, k.c, k.d);
  // For a 120x34 face each bottom block is N(30) = 30 wide and N(11.333) = 11 tall.
  const int bw = N(W / 4.0), bh = N(H / 3.0);
  // The two outer blocks fade towards colour e at the outer bottom corners; the two middle blocks
  // fade to f on both sides.
  s.Block(0, third, bw, bh, k.d, k.d, k.e, k.f);
  s.Block(N(W / 4.0), third, bw, bh, k.d, k.d, k.f, k.f);
  // W=120 places the third block at N(59) = 59 and the fourth at N(89) = 89.
  s.Block(N(W - W / 2.0 - 1), third, bw, bh, k.d, k.d, k.f, k.f);
  s.Block(N(W - W / 4.0 - 1), third, bw, bh, k.d, k.d, k.f, k.e);
}

// ---- Theme 6 ----

void Theme6EdgeBands(const FaceSurface& s, COLORREF upperA, COLORREF upperB, COLORREF lowerA, COLORREF lowerB,
                     COLORREF rightUpperA, COLORREF rightUpperB, COLORREF rightLowerA, COLORREF rightLowerB) {
  // Edge strips on both sides, split at N(H/2-1); Theme5 also uses this for its sides.
  const int W = s.W, H = s.H, mid = N(H / 2.0 - 1);
  // The left strip covers x 0 to 2 and the right strip covers x W-3 to W, each in two vertical
  // gradients.
  s.Band(0, 0, 2, mid, upperA, upperB);
  s.Band(0, mid, 2, H, lowerA, lowerB);
  // The right strip is one pixel wider than the left one.
  s.Band(W - 3, 0, W, mid, rightUpperA, rightUpperB);
  s.Band(W - 3, mid, W, H, rightLowerA, rightLowerB);
}

void Theme6(const FaceSurface& s, FaceState state) {
  // mid is N(H/2-1): 16 for H=34. The upper half of each state ends there and the lower half
  // starts there.
  const int W = s.W, H = s.H, mid = N(H / 2.0 - 1);
  switch (state) {
    case FaceState::Disabled:
      s.Flat(0, 0, W, H, C(238, 238, 238));
      s.Outline(0, C(178, 178, 178));
      s.Outline(1, C(250, 250, 250));
      return;
    case FaceState::Normal:
      s.Band(0, 0, W, mid, C(250, 250, 250), C(224, 225, 225));
      s.Band(0, mid, W, H, C(184, 191, 200), C(231, 234, 236));
      Theme6EdgeBands(s, C(247, 249, 250), C(236, 238, 240), C(220, 226, 232), C(237, 240, 242), C(247, 249, 250),
                      C(236, 238, 240), C(220, 226, 232), C(237, 240, 242));
      s.Outline(0, C(75, 86, 93));
      return;
    case FaceState::Hover:
      s.Band(0, 0, W, mid, C(252, 255, 255), C(207, 247, 255));
      // In the hover and focused states the lower band stops one pixel before the right edge; the
      // edge strips and the outline cover that column.
      s.Band(0, mid, W - 1, H, C(138, 215, 255), C(220, 255, 255));
      Theme6EdgeBands(s, kWhite, C(239, 255, 255), C(216, 251, 255), C(235, 255, 255), kWhite, C(239, 255, 255),
                      C(216, 251, 255), C(235, 255, 255));
      s.Line(0, H - 3, W, H - 3, C(191, 255, 255));
      s.Outline(0, C(31, 87, 168));
      return;
    case FaceState::Focused:
      s.Band(0, 0, W, mid, C(254, 255, 255), C(207, 231, 245));
      s.Band(0, mid, W - 1, H, C(144, 197, 241), C(206, 244, 246));
      Theme6EdgeBands(s, C(239, 247, 252), C(226, 240, 248), C(206, 230, 246), C(221, 242, 248), C(247, 249, 250),
                      C(236, 238, 240), C(220, 226, 232), C(237, 240, 242));
      s.Line(0, H - 3, W, H - 3, C(185, 253, 247));
      s.Outline(0, C(31, 87, 168));
      return;
    case FaceState::Pressed: {
      // The pressed face is made of six four-corner blocks: three columns in an upper row and
      // three in a lower row. H=34 gives an upper height of 16 and a lower height of 15.
      const int upperH = N(H / 2.0 - 1), lowerH = N(H / 2.0 - 2);
      // For W=120 the columns start at x = 1, 30 and 89, with widths 30, 60 and 30.
      const int x0 = 1, w0 = N(W / 4.0), x1 = N(W / 4.0), w1 = N(W / 2.0), x2 = N(W - W / 4.0 - 1), w2 = N(W / 4.0);
      // Each outer block is lighter toward the middle column, and the right block repeats the left
      // one mirrored.
      s.Block(x0, 1, w0, upperH, C(222, 245, 255), C(243, 255, 255), C(138, 204, 237), C(155, 226, 255));
      s.Block(x1, 1, w1, upperH, C(243, 255, 255), C(243, 255, 255), C(155, 226, 255), C(155, 226, 255));
      s.Block(x2, 1, w2, upperH, C(243, 255, 255), C(222, 245, 255), C(155, 226, 255), C(138, 204, 237));
      s.Block(x0, mid, w0, lowerH, C(79, 161, 210), C(93, 181, 226), C(160, 214, 245), C(177, 233, 255));
      s.Block(x1, mid, w1, lowerH, C(93, 181, 226), C(93, 181, 226), C(177, 233, 255), C(177, 233, 255));
      s.Block(x2, mid, w2, lowerH, C(93, 181, 226), C(79, 161, 210), C(177, 233, 255), C(160, 214, 245));
      Theme6EdgeBands(s, C(199, 223, 242), C(127, 190, 226), C(67, 148, 200), C(138, 193, 227), C(199, 223, 242),
                      C(127, 190, 226), C(67, 148, 200), C(138, 193, 227));
      s.Line(0, 1, W, 1, C(145, 192, 223));
      s.Line(0, H - 3, W, H - 3, C(145, 192, 223));
      s.Outline(0, C(31, 87, 168));
      return;
    }
  }
}

// ---- Theme 5: four mirrored blocks ----

void Theme5(const FaceSurface& s, FaceState state) {
  const int W = s.W, H = s.H;
  if (state == FaceState::Disabled) {
    s.Flat(0, 0, W, H, C(238, 238, 238));
    s.Outline(0, C(178, 178, 178));
    s.Outline(1, kWhite);
    return;
  }
  struct Look {
    // ul and ll hold the four corner colours of the left-hand upper and lower blocks; the
    // right-hand blocks use the same colours with left and right swapped.
    COLORREF ul[4], ll[4], upperA, upperB, lowerA, lowerB, outer, inner, border;
  };
  static const Look looks[4] = {
      {{C(213, 213, 214), C(239, 239, 239), C(193, 194, 195), C(234, 234, 234)},
       {C(178, 177, 180), C(228, 229, 228), C(195, 195, 198), C(236, 236, 236)},
       C(251, 251, 251), C(226, 226, 226), C(219, 220, 220), C(221, 242, 248), C(200, 200, 202), kWhite, C(99, 99, 99)},
      {{C(183, 226, 249), C(220, 244, 248), C(153, 216, 250), C(228, 253, 254)},
       {C(128, 207, 250), C(220, 253, 254), C(161, 221, 254), C(224, 255, 252)},
       C(254, 254, 254), C(196, 231, 250), C(170, 217, 246), C(170, 228, 252), C(181, 232, 253), C(231, 255, 251),
       C(32, 87, 170)},
      {{C(168, 198, 223), C(227, 244, 248), C(152, 189, 217), C(236, 253, 254)},
       {C(126, 173, 207), C(234, 254, 254), C(161, 195, 222), C(237, 255, 255)},
       C(254, 254, 254), C(195, 217, 234), C(169, 201, 227), C(168, 206, 227), C(180, 213, 230), C(249, 252, 253),
       C(32, 87, 170)},
      {{C(142, 179, 209), C(218, 239, 248), C(120, 165, 200), C(224, 245, 253)},
       {C(85, 142, 186), C(217, 244, 253), C(129, 170, 205), C(225, 246, 254)},
       C(245, 248, 251), C(179, 205, 226), C(138, 181, 212), C(143, 188, 213), C(158, 197, 219), C(249, 252, 253),
       C(32, 87, 170)},
  };
  // Disabled has already returned, so row 0 of the table is Normal and the index is the state
  // minus 1.
  const Look& k = looks[static_cast<int>(state) - 1];
  // For a 120x34 face hw = 60 and mid = 16, which are the width and height of each of the four
  // blocks.
  const int hw = N(W / 2.0), mid = N(H / 2.0 - 1);
  // The left blocks start one pixel in from the edge and are hw wide, so they reach x = hw + 1.
  s.Block(1, 1, hw, mid, k.ul[0], k.ul[1], k.ul[2], k.ul[3]);
  s.Block(1, mid, hw, mid, k.ll[0], k.ll[1], k.ll[2], k.ll[3]);
  // The colour pairs are swapped here, which makes the right half a mirror image of the left half.
  s.Block(hw, 1, hw, mid, k.ul[1], k.ul[0], k.ul[3], k.ul[2]);
  s.Block(hw, mid, hw, mid, k.ll[1], k.ll[0], k.ll[3], k.ll[2]);
  // The same pair of colours goes to both sides, so the two edge strips match.
  Theme6EdgeBands(s, k.upperA, k.upperB, k.lowerA, k.lowerB, k.upperA, k.upperB, k.lowerA, k.lowerB);
  // The top and bottom two-pixel rows fade from the outer colour at each edge to the inner colour
  // at the middle.
  s.HBand(0, H - 3, hw, H, k.outer, k.inner);
  s.HBand(hw, H - 3, W, H, k.inner, k.outer);
  s.HBand(0, 1, hw, 2, k.outer, k.inner);
  s.HBand(hw, 1, W, 2, k.inner, k.outer);
  // The border goes down last, so its rounded corners cover the block and band edges.
  s.Outline(0, k.border);
}

// ---- Theme 1 ----

void Theme1(const FaceSurface& s, FaceState state) {
  const int W = s.W, H = s.H;
  switch (state) {
    case FaceState::Disabled:
      // Disabled is a flat fill with a grey outline and a white inner outline.
      s.Flat(0, 0, W, H, C(240, 240, 240));
      s.Outline(0, C(198, 197, 201));
      // The inner outline ends at W-3,H-3, one pixel further in on the right and bottom than
      // Outline(1) would.
      s.RoundOutline(1, 1, W - 3, H - 3, kWhite);
      return;
    case FaceState::Normal:
      s.Band(0, 3, W, N(H / 2.0), C(253, 254, 254), C(227, 235, 243));
      s.Band(0, N(H / 2.0), W, H - 3, C(208, 220, 235), C(166, 184, 207));
      s.Line(1, 1, W, 1, C(213, 222, 236));
      s.Line(1, 2, W, 2, C(249, 253, 255));
      s.Line(1, 3, W, 3, C(243, 248, 255));
      s.Band(1, 1, 2, H - 2, C(223, 232, 245), C(152, 173, 209));
      s.Band(W - 3, 1, W - 2, H - 2, C(223, 232, 245), C(152, 173, 209));
      s.Band(2, 2, 3, H - 2, C(249, 252, 255), C(205, 215, 228));
      s.Band(W - 4, 2, W - 3, H - 2, C(249, 252, 255), C(205, 215, 228));
      s.Line(1, H - 3, W, H - 3, C(144, 168, 205));
      s.Outline(0, C(45, 80, 130));
      return;
    case FaceState::Hover:
    // Hover and Focused share one layout; only the side, line and border colours change with the
    // hover flag.
    case FaceState::Focused: {
      const bool hover = state == FaceState::Hover;
      s.Band(0, 3, W, N(H / 2.0), C(253, 254, 254), C(227, 235, 243));
      s.Band(0, N(H / 2.0), W, H - 3, C(208, 220, 235), C(166, 184, 207));
      const COLORREF outerA = hover ? C(245, 232, 161) : C(113, 161, 217);
      const COLORREF outerB = hover ? C(218, 121, 38) : C(85, 138, 202);
      const COLORREF innerA = hover ? C(245, 232, 161) : C(163, 185, 224);
      const COLORREF innerB = hover ? C(230, 170, 69) : C(128, 161, 210);
      s.Band(1, 2, 2, H - 2, outerA, outerB);
      s.Band(W - 3, 2, W - 2, H - 2, outerA, outerB);
      s.Band(2, 1, 3, H - 1, innerA, innerB);
      s.Band(W - 4, 1, W - 3, H - 1, innerA, innerB);
      s.Line(1, 1, W, 1, hover ? C(245, 232, 161) : C(139, 192, 234));
      s.Line(3, 2, W - 4, 2, hover ? C(239, 207, 134) : C(163, 185, 224));
      s.Line(2, H - 4, W - 3, H - 4, hover ? C(241, 184, 96) : C(94, 129, 188));
      s.Line(1, H - 3, W, H - 3, hover ? C(218, 121, 38) : C(63, 109, 177));
      s.Outline(0, hover ? C(45, 80, 130) : C(45, 86, 176));
      return;
    }
    case FaceState::Pressed:
      // Pressed reverses the normal gradients, dark at the top and light at the bottom, and splits
      // one pixel higher.
      s.Band(0, 3, W, N(H / 2.0 - 1), C(166, 184, 207), C(208, 220, 235));
      s.Band(0, N(H / 2.0 - 1), W, H - 2, C(227, 235, 243), C(253, 254, 254));
      s.Line(1, 1, W, 1, C(213, 222, 236));
      s.Line(1, 2, W, 2, C(119, 146, 186));
      s.Line(1, 1, 1, H, C(119, 146, 186));
      s.Line(W - 3, 1, W - 3, H, C(119, 146, 186));
      s.Line(1, H - 3, W, H - 3, C(217, 233, 255));
      s.Outline(0, C(45, 80, 130));
      return;
  }
}

// ---- Theme 4 ----

void Theme4(const FaceSurface& s, FaceState state) {
  const int W = s.W, H = s.H;
  // The split between the top and bottom bands: H=34 gives N(17 - 5.667) = N(11.333) = 11.
  const int S = N(H / 2.0 - H / 6.0);
  switch (state) {
    case FaceState::Disabled:
      s.Band(1, 1, W - 2, S, C(240, 240, 240), C(230, 230, 230));
      s.Band(1, S, W - 1, H - 2, C(225, 225, 225), C(240, 240, 240));
      s.Outline(0, C(198, 197, 201));
      return;
    case FaceState::Normal:
      s.Band(1, 1, W - 2, S, C(207, 211, 218), C(193, 198, 207));
      s.Band(1, S, W - 1, H - 2, C(180, 187, 197), C(231, 240, 241));
      s.Outline(0, C(174, 176, 180));
      s.Outline(1, C(232, 234, 237));
      return;
    case FaceState::Focused:
      s.Band(1, 1, W - 2, S, C(207, 211, 218), C(193, 198, 207));
      s.Band(1, S, W - 1, H - 2, C(180, 187, 197), C(255, 241, 199));
      s.Outline(0, C(216, 201, 149));
      return;
    case FaceState::Hover: {
      // For 120x34: hw = 60, rw = N(59) = 59, th = 11 and bh = 23. The right blocks start at hw
      // and use rw so they end one pixel before the edge.
      const int hw = N(W / 2.0), rw = N(W / 2.0 - 1), th = N(H / 3.0), bh = N(H - H / 3.0);
      s.Block(1, 1, hw, th, C(255, 253, 228), C(254, 253, 232), C(255, 231, 145), C(255, 233, 169));
      s.Block(hw, 1, rw, th, C(255, 253, 228), C(255, 253, 228), C(255, 233, 169), C(255, 231, 145));
      s.Block(1, th, hw, bh, C(255, 213, 69), C(255, 213, 94), C(255, 230, 148), C(255, 241, 199));
      s.Block(hw, th, rw, bh, C(255, 213, 94), C(255, 213, 69), C(255, 241, 199), C(255, 230, 148));
      s.Outline(0, C(216, 201, 149));
      return;
    }
    case FaceState::Pressed: {
      // bh is the height below S: N(34 - 11.333) = 23 for H=34.
      const int hw = N(W / 2.0), rw = N(W / 2.0 - 1), bh = N(H - (H / 2.0 - H / 6.0));
      s.Block(1, 1, hw, S, C(243, 175, 105), C(254, 192, 107), C(247, 161, 101), C(255, 181, 102));
      s.Block(hw, 1, rw, S, C(254, 192, 107), C(243, 175, 105), C(255, 181, 102), C(247, 161, 101));
      s.Block(1, S, hw, bh, C(253, 151, 62), C(255, 169, 78), C(254, 196, 114), C(255, 209, 137));
      s.Block(hw, S, rw, bh, C(255, 169, 78), C(253, 151, 62), C(255, 209, 137), C(254, 196, 114));
      s.Outline(0, C(197, 155, 96));
      s.Outline(1, C(232, 183, 114));
      return;
    }
  }
}

}  // namespace

// Themes 7, 8 and 9 share ThemeXp, which tells them apart by theme number; any other theme draws
// nothing.
void DrawThemeLayers(const FaceSurface& s, int theme, FaceState state) {
  switch (theme) {
    case 1: Theme1(s, state); break;
    case 2: Theme2(s, state); break;
    case 3: Theme3(s, state); break;
    case 4: Theme4(s, state); break;
    case 5: Theme5(s, state); break;
    case 6: Theme6(s, state); break;
    case 7:
    case 8:
    case 9: ThemeXp(s, theme, state); break;
    default: break;
  }
}

// ---- The drawing steps ----

void FaceSurface::Band(int l, int t, int r, int b, COLORREF a, COLORREF bottom) const {
  // Band and Flat both come down to this call; Flat passes the same colour twice to get a solid
  // fill.
  FillGradientRect(dc_, RECT{l, t, r, b}, GradientMode::Vertical, a, bottom);
}

void FaceSurface::HBand(int l, int t, int r, int b, COLORREF a, COLORREF right) const {
  FillGradientRect(dc_, RECT{l, t, r, b}, GradientMode::Horizontal, a, right);
}

void FaceSurface::Block(int x, int y, int w, int h, COLORREF tl, COLORREF tr, COLORREF bl, COLORREF br) const {
  DrawGradientFourColour(dc_, x, y, w, h, tl, tr, bl, br);
}

void FaceSurface::RoundOutline(int l, int t, int r, int b, COLORREF c) const {
  // DC_PEN lets the colour be set with SetDCPenColor without creating a pen object; each scope
  // puts the previous selection back when the call ends.
  ui::SelectScope pen(dc_, GetStockObject(DC_PEN));
  // The null brush leaves the inside untouched, so only the outline is drawn over the layers
  // beneath.
  ui::SelectScope brush(dc_, GetStockObject(NULL_BRUSH));
  SetDCPenColor(dc_, c);
  // The corner ellipse is the surface's RoundedValue, which PaintButton has already raised to at
  // least 1.
  RoundRect(dc_, l, t, r, b, rounded_, rounded_);
}

void FaceSurface::Line(int x1, int y1, int x2, int y2, COLORREF c) const {
  ui::SelectScope pen(dc_, GetStockObject(DC_PEN));
  SetDCPenColor(dc_, c);
  // The current position is moved first, so no line runs from where the last one ended.
  MoveToEx(dc_, x1, y1, nullptr);
  LineTo(dc_, x2, y2);
}

void FaceSurface::Pixel(int x, int y, COLORREF c) const { SetPixelV(dc_, x, y, c); }

void FaceSurface::Background(COLORREF c) const {
  // A surface built without a colour pointer still fills, but nothing is written back to a model.
  if (backColour_) *backColour_ = c;
  ui::SelectScope brush(dc_, GetStockObject(DC_BRUSH));
  SetDCBrushColor(dc_, c);
  PatBlt(dc_, 0, 0, W, H, PATCOPY);
}

}  // namespace controls
