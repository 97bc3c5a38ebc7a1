/*
 * Tests of ui::ImageItem: a fade sets its target opacity at once and moves the drawn opacity in
 * steps of kFadeStepPercent, opacities are held to 0 through 100, and a rotation of 180 draws the
 * picture turned a half turn about its centre.
 */
#include <gtest/gtest.h>

#include "platform/program_folder.h"
#include "support/offscreen_canvas.h"
#include "ui/image_item.h"

TEST(ImageItem, FadeTargetReadsBackAtOnceWhileTheDrawnValueSteps) {
  ui::ImageItem item;
  item.SetOpacity(0);
  item.FadeInOut(100);
  EXPECT_EQ(item.Opacity(), 100);
  EXPECT_EQ(item.ShownOpacity(), 0);
  EXPECT_TRUE(item.Fading());
  int steps = 0;
  while (item.Advance()) ++steps;
  EXPECT_EQ(steps, 100 / ui::ImageItem::kFadeStepPercent);
  EXPECT_EQ(item.ShownOpacity(), 100);
  // Turned back half way: it walks back from where it is drawn.
  item.FadeInOut(0);
  item.Advance();
  item.FadeInOut(100);
  // The fade back up starts from the drawn value, one step below 100, not from the target of 0.
  EXPECT_EQ(item.ShownOpacity(), 100 - ui::ImageItem::kFadeStepPercent);
  // A direct set ends a fade; values outside 0..100 are held to the range.
  item.SetOpacity(250);
  EXPECT_FALSE(item.Fading());
  EXPECT_EQ(item.Opacity(), 100);
  item.FadeInOut(-5);
  EXPECT_EQ(item.Opacity(), 0);
}

TEST(ImageItem, RotationTurnsThePictureAboutItsCentre) {
  ui::Image32 picture;
  ASSERT_TRUE(picture.LoadFile(platform::ProgramFolder() + L"\\Graphics\\next.png"));
  const int w = picture.Width(), h = picture.Height();
  ui::ImageItem item;
  item.SetPicture(&picture);
  item.SetRotation(-180);
  EXPECT_EQ(item.Rotation(), 180);
  testsupport::OffscreenCanvas plain(w, h, RGB(255, 255, 255)), turned(w, h, RGB(255, 255, 255));
  ui::ImageItem still;
  still.SetPicture(&picture);
  ASSERT_TRUE(still.Paint(plain.Dc()));
  ASSERT_TRUE(item.Paint(turned.Dc()));
  int differ = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (testsupport::OffscreenCanvas::Distance(plain.At(x, y), turned.At(w - 1 - x, h - 1 - y)) > 8) ++differ;
  EXPECT_EQ(differ, 0);
  item.SetOpacity(0);
  EXPECT_FALSE(item.Paint(turned.Dc())) << "opacity 0 draws nothing";
}
