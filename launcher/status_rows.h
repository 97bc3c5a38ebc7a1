#pragma once
// The start page's four maintenance rows: where each date comes from, and whether it is fresh.
#include <windows.h>

#include <optional>
#include <string>

namespace launcher {

enum class StatusRow { Registry, Disk, Services, Shortcuts };

struct StatusRowSpec {
  StatusRow row;
  int days;          // fresh for this many days after the run
  int staleEntry;    // language entries of the message
  int freshEntry;
  bool firstPartOnly;  // the disk cleaner's text: only what stands before its first comma
  const wchar_t* app;  // the per-user store's place (the registry row has none)
  const wchar_t* section;
  const wchar_t* key;
};
const StatusRowSpec& SpecOf(StatusRow row);

inline constexpr int kPlaceholderEntry = 1374;

// (date + days) - today at midnight, in whole days with halves to the even neighbour, as a 16-bit
// number; nullopt when the text is no date, a date later than tomorrow, or the difference leaves
// the 16-bit range.
std::optional<short> DaysLeft(const std::wstring& dateText, int days, const SYSTEMTIME& today);

// The row's verdict on its caption: the placeholder, no date, or a difference below 1 is stale.
bool IsFresh(const StatusRowSpec& rowSpec, const std::wstring& caption, const std::wstring& placeholder,
             const SYSTEMTIME& today);

// The caption of a row as read now: the stored date text, or the placeholder when there is none.
// The registry row reads the cleaner's key and the older product's; the later date wins, and a
// date later than tomorrow is no date there.
std::wstring ReadRowCaption(const StatusRowSpec& rowSpec, const std::wstring& placeholder, const SYSTEMTIME& today);

}  // namespace launcher
