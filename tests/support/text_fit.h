// Does every text of a window fit its control? Each label's and button's text is measured in the
// control's own font, as the control draws it (DrawText with DT_CALCRECT, word-wrapped where the
// control wraps), against the room the control gives it. Every window test calls this for each
// language, so a longer translation or a smaller control shows as a failure, not as a cut text.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

namespace testsupport {

// One text that does not fit: which control, its text, what it needs and what it has (pixels).
struct TextMisfit {
  int id = 0;
  std::wstring className;
  std::wstring text;
  SIZE need{}, room{};
  std::string where;  // for a caption printed at a place: where it lies and where it may
  std::string Describe() const;
};

// The labels (STATIC), standard buttons and styled buttons below `window`, shown or hidden, whose
// text is cut. Ellipsis labels (they shorten on purpose) and pictures are not measured.
std::vector<TextMisfit> TextsThatDoNotFit(HWND window);

// All misfits of a window in one message, for EXPECT_TRUE(...empty()) << DescribeMisfits(...).
std::string DescribeMisfits(const std::vector<TextMisfit>& misfits);

// With SUITE_HOLD_MS set, the window is drawn and stays up that long, pumping messages, so a
// person can take a screenshot of each language (import -window root on the test's display).
void HoldForScreenshot(HWND window);

}  // namespace testsupport
