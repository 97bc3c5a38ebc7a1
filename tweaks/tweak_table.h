#pragma once
// The 28 settings the tool turns on and off: two pages of 14 rows, each a registry value with
// the text that ticks its box and the texts written for either box state.
#include <span>
#include <string>

namespace tweaks {

enum class ValueKind { Dword, String };

struct TweakRow {
  int page;  // 1 or 2
  int row;   // 0..13
  ValueKind kind;
  const wchar_t* key;  // full path with its root name
  const wchar_t* name;
  const wchar_t* compare;  // the stored text that gives the equal state
  int equalState;          // 1 ticked, 0 unticked
  int notEqualState;
  const wchar_t* fallback;  // written when the value is missing
  const wchar_t* ticked;    // written for a ticked box
  const wchar_t* unticked;  // written for an unticked box
};

inline constexpr int kPages = 2;
inline constexpr int kRowsPerPage = 14;

std::span<const TweakRow> TweakTable();
// The row of a page, or nullptr outside 1..2 and 0..13.
const TweakRow* FindTweak(int page, int row);
// The text written for a box state.
const wchar_t* TextForState(const TweakRow& row, bool ticked);
// The box state a stored text stands for.
bool StateForText(const TweakRow& row, const std::wstring& stored);

}  // namespace tweaks
