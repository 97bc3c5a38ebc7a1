/*
 * Names the numbered entries of the language file that the tweaks window and model look up through
 * platform::Lang. SetLanguageCaptions leaves a label's design caption in place when its entry is 0
 * or lies beyond the file's Bound().
 */
#pragma once
// The language entries the tweak tool reads by number.
namespace tweaks {

inline constexpr int kOnScreenHelpHeading = 29;
inline constexpr int kApplyCaption = 43;
inline constexpr int kSidePanelHeading = 259;
inline constexpr int kDescription = 1439;
inline constexpr int kOwnerHeading = 1780;
inline constexpr int kOrganisationLabel = 1781;
inline constexpr int kOwnerLabel = 1782;
inline constexpr int kNoticeHeading = 1783;
inline constexpr int kNoticeDescription = 1784;
inline constexpr int kNoticeTitleLabel = 1785;
inline constexpr int kNoticeMessageLabel = 1786;

inline constexpr int kPageWord = 1520;
inline constexpr int kUnreadableHelp = 1521;
inline constexpr int kWriteFailed = 1522;
inline constexpr int kLogoffQuestion = 1523;
inline constexpr int kOwnerHelp = 1524;

}  // namespace tweaks
