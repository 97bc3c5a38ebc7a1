// When the visible bars follow the hidden progress holder: a new range, an end, or a thousandth
// of the way; smaller steps wait.
#include <gtest/gtest.h>

#include "wizard/progress_mirror.h"

using wizard::ProgressMirror;

TEST(ProgressMirror, DrawsAgainOnlyWhenThePictureCanChange) {
  struct Step {
    std::int32_t value, max;
    bool due;
  };
  // One mirror through the steps in order: each is judged against what was last shown.
  const Step steps[] = {
      {0, 100000, true},      // first range
      {50, 100000, false},    // less than a thousandth
      {99, 100000, false},
      {100, 100000, true},    // a thousandth
      {150, 100000, false},
      {150, 200000, true},    // new range
      {100000, 100000, true}, // new range again, at its end
      {100000, 100000, true}, // the end is always drawn
      {0, 100000, true},      // back to the start
  };
  ProgressMirror mirror;
  for (const Step& s : steps) {
    SCOPED_TRACE(testing::Message() << s.value << " of " << s.max);
    EXPECT_EQ(mirror.Due(s.value, 0, s.max), s.due);
  }
}
