#pragma once
// What the tweaks window shows and writes, without the window: the rows of the page on view
// with their boxes, the owner and logon-notice texts, and the rule that only what the user
// changed is written.
#include <windows.h>

#include <array>
#include <string>
#include <vector>

#include "tweaks/registry_functions.h"
#include "tweaks/tweak_table.h"

namespace tweaks {

struct RowState {
  bool ticked = false;
  bool stored = false;    // the state the registry held at the last read or successful write
  bool readable = true;   // false: greyed, not clickable, never written
};

// The owner and logon-notice texts as the registry holds them.
struct OwnerTexts {
  std::wstring owner, organisation, noticeCaption, noticeText;
  bool operator==(const OwnerTexts&) const = default;
};

inline constexpr wchar_t kOwnerKey[] = L"Software\\Microsoft\\Windows NT\\CurrentVersion";
inline constexpr wchar_t kNoticeKey[] = L"Software\\Microsoft\\Windows NT\\CurrentVersion\\Winlogon";

class TweakModel {
 public:
  int Page() const { return page_; }
  const RowState& Row(int row) const { return rows_[row]; }

  // Reads the page's 14 values into the boxes; a missing value gets its default written.
  void ReadPage(int page);
  // A user's change of one box; false (and nothing changes) when the row cannot be read.
  bool SetTicked(int row, bool ticked);
  // Writes the rows of the page on view whose box differs from what the registry holds; a row
  // whose write fails goes back to the stored state. The rows that failed.
  std::vector<int> ApplyPage();

  // The owner and notice texts from the registry.
  const OwnerTexts& ReadOwner();
  const OwnerTexts& StoredOwner() const { return owner_; }
  // Writes owner and organisation where they differ from the stored texts; false when a write
  // failed.
  bool WriteOwner(const std::wstring& owner, const std::wstring& organisation);
  // Writes the notice values: the texts when `show`, else both empty; only what differs.
  bool WriteNotice(bool show, const std::wstring& caption, const std::wstring& text);

 private:
  bool WriteText(const wchar_t* subKey, const wchar_t* name, const std::wstring& text, std::wstring& stored);
  bool WriteRow(const TweakRow& row, const std::wstring& text);

  RegistryFunctions registry_;
  int page_ = 1;
  std::array<RowState, kRowsPerPage> rows_{};
  OwnerTexts owner_;
};

// The log-off question after Apply (its text from the caption file, else the language file,
// else English); Yes logs off through the services. True when the log-off was asked for.
bool AskLogoff(HWND owner);
// One box for writes that failed.
void ReportWriteFailure(HWND owner);

// The title of the tool's windows and boxes.
inline constexpr wchar_t kToolTitle[] = L"Fendrask - Visual";

}  // namespace tweaks
