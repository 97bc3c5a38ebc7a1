// How a category row looks for each status of its category and what it found.
#include <gtest/gtest.h>

#include "wizard/category_row_look.h"

using namespace wizard;

TEST(CategoryRowLook, BulletAndColoursFollowTheStatusAndTheCount) {
  struct Case {
    CategoryStatus status;
    std::int64_t count;
    CategoryRowLook look;
  };
  const Case cases[] = {
      {CategoryStatus::Waiting, 0, {Bullet::Blue, kNavy, kNavy}},
      {CategoryStatus::Running, 3, {Bullet::Nile, kRowRunningBlue, kNavy}},
      {CategoryStatus::Clean, 0, {Bullet::Green, kGreen, kGreen}},
      {CategoryStatus::Errors, 2, {Bullet::Red, kRed, kRed}},
      {CategoryStatus::Stopped, 0, {Bullet::Green, kGreen, kGreen}},
      {CategoryStatus::Stopped, 4, {Bullet::Red, kRed, kRed}},  // what it found before the stop
      {CategoryStatus::Failed, 0, {Bullet::Gray, kRed, kRed}},  // never shown as clean
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "status " << static_cast<int>(c.status) << ", count " << c.count);
    EXPECT_EQ(RowLookOf(c.status, c.count), c.look);
  }
}
