// A window holding all ten bar looks and the three animations, as a person sees them.
// With SUITE_DEMO_HOLD_MS set, the window stays up that long (for a screenshot).
#include <gtest/gtest.h>

#include <cstdlib>

#include "controls/ani_gif.h"
#include "controls/xp_progress_bar.h"
#include "platform/program_folder.h"
#include "support/host_window.h"

using namespace controls;

TEST(ControlsDemo, AllLooksAndAnimationsInOneWindow) {
  // A 520 x 420 host holds ten bars stacked 28 pixels apart, a vertical bar and an empty bar on
  // the left, and three animations in the column at x 370.
  HWND top = testsupport::MakeHostWindow(L"ControlsDemo", 520, 420);
  ASSERT_TRUE(top);
  HFONT font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  // There is one value per look, index for index with the styles 0 to 9.
  const int values[] = {0, 35, 50, 62, 75, 88, 45, 70, 80, 100};
  HBITMAP tile = nullptr;
  {
    // A small two-colour tile for the picture look.
    const DWORD px[16] = {0x3c78d8, 0x3c78d8, 0xa4c2f4, 0xa4c2f4, 0x3c78d8, 0x3c78d8, 0xa4c2f4, 0xa4c2f4,
                          0xa4c2f4, 0xa4c2f4, 0x3c78d8, 0x3c78d8, 0xa4c2f4, 0xa4c2f4, 0x3c78d8, 0x3c78d8};
    // CreateBitmap reads the 16 values row by row as a 4 x 4 image at 32 bits per pixel.
    tile = CreateBitmap(4, 4, 1, 32, px);
  }
  // Each bar gets every setting (font, text, colour and tile), so whichever look the style selects
  // has what it draws with. Percentage() is expected to equal the value, so the default range
  // gives the value directly as a percent.
  for (int style = 0; style <= 9; ++style) {
    XPProgressBar bar = XPProgressBar::Create(top, 100 + style, 10, 10 + style * 28, 300, 20);
    ASSERT_TRUE(bar);
    bar.SetFont(font);
    bar.SetShowText(true);
    bar.SetColor(RGB(49, 106, 197));
    bar.SetImage(tile);
    bar.SetScrolling(style);
    bar.SetValue(values[style]);
    EXPECT_EQ(bar.Percentage(), values[style]);
  }
  XPProgressBar vertical = XPProgressBar::Create(top, 120, 330, 10, 24, 270);
  // Orientation 1 draws this 24 x 270 bar upright, at 60.
  vertical.SetOrientation(1);
  vertical.SetValue(60);
  XPProgressBar empty = XPProgressBar::Create(top, 121, 10, 300, 300, 20);
  empty.SetScrolling(kSmooth);
  empty.SetShowText(true);
  empty.SetMax(0);
  empty.SetValue(10);  // a maximum of 0 shows 0 %
  EXPECT_EQ(empty.Percentage(), 0);

  const wchar_t* names[] = {L"loading.gif", L"scan.gif", L"CounterLoading.gif"};
  int x = 370;
  for (int i = 0; i < 3; ++i) {
    // The animations are created 10 x 10 and are only checked for having loaded more than one
    // frame's worth of picture.
    AniGif gif = AniGif::Create(top, 200 + i, x, 10 + i * 70, 10, 10);
    gif.SetBackColor(GetSysColor(COLOR_BTNFACE));
    gif.SetFileName(platform::ProgramFolder() + L"\\Graphics\\" + names[i]);
    gif.PlayGif();
    EXPECT_GT(gif.Picture(), 1);
  }
  DeleteObject(tile);

  // With no variable set the window stays 300 ms. std::atoi gives 0 for a value that is not a
  // number, and then the window closes almost at once.
  DWORD hold = 300;
  if (const char* v = std::getenv("SUITE_DEMO_HOLD_MS")) hold = static_cast<DWORD>(std::atoi(v));
  testsupport::PumpFor(hold);
  DestroyWindow(top);
}
