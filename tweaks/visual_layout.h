#pragma once
// Control ids and places (twips) of the tweaks window.
#include "ui/control_table.h"

namespace tweaks {

enum VisualId : int {
  kRowBox = 100,     // + row 0..13
  kRowLabel = 200,   // + row 0..15; 14 and 15 are the side panel's info texts
  kHelpLabel = 300,  // the on-screen help
  kPageButton = 310,  // + 0, 1 (the two pages of rows), + 2 (the owner panel)
  kApply = 320,
  kFocusSink = 330,
  kTitleBlue = 340,
  kTitle = 341,
  kDescriptionLabel = 342,
  kSideHeading = 343,
  kHelpHeading = 344,
  kOwnerPanel = 400,
  kOwnerHeadingLabel = 401,
  kOrganisationLabelId = 402,
  kOrganisationBox = 403,
  kOwnerLabelId = 404,
  kOwnerBox = 405,
  kNoticeBox = 406,
  kNoticeHeadingLabel = 407,
  kNoticeDescriptionLabel = 408,
  kNoticeTitleLabelId = 409,
  kNoticeTitleBox = 410,
  kNoticeMessageLabelId = 411,
  kNoticeMessageBox = 412,
};

inline constexpr int kClientWidth = 10185;
inline constexpr int kClientHeight = 9225;
inline constexpr int kRowTop = 3000;
inline constexpr int kRowStep = 360;
inline constexpr int kHeaderHeight = 1050;

struct TwipsRect {
  int left, top, width, height;
};
inline constexpr TwipsRect kLogoBox{120, 960, 1695, 855};
inline constexpr TwipsRect kTabBar{120, 2400, 7455, 375};
inline constexpr TwipsRect kRowsFrame{120, 2760, 7455, 5295};
inline constexpr TwipsRect kSideFrame{7800, 2400, 2295, 3015};
inline constexpr TwipsRect kSideBar{7800, 2400, 2295, 375};
inline constexpr TwipsRect kHelpBar{7800, 5520, 2295, 375};
inline constexpr TwipsRect kHelpFrame{7800, 5880, 2295, 2175};
inline constexpr TwipsRect kOwnerFrame{240, 2880, 7215, 5055};

}  // namespace tweaks
