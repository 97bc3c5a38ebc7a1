#pragma once
// The Restore Manager's model: the rows of one backup with their checks and outcome marks, the
// outcome counters, and the actions on the checked rows (restore, delete, rewrite of the pair).
// The window mirrors it; the backup list drives it without a window. Reading and each action
// hold the program's busy guard for their whole run.
#include <windows.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/backup_writer.h"
#include "platform/busy_guard.h"
#include "restore/backup_reader.h"

namespace restore {

// A row's outcome after an action; None shows the row as read.
enum class RowMark { None, NotChecked, Restored, NotRestored, DeleteIgnored, Deleted, NotDeleted };

// The outcomes of one action.
struct ActionCounts {
  std::int32_t done = 0;     // restored or deleted
  std::int32_t failed = 0;
  std::int32_t ignored = 0;  // unchecked rows passed over
};

// The counters of one load: actions add to them; a new reading starts them at 0.
struct RestoreCounters {
  std::int32_t total = 0;  // rows right after the reading
  std::int32_t failed = 0;
  std::int32_t restored = 0;
  std::int32_t ignored = 0;
};

// Texts of the delete's marks: fixed English words, kept as they stand in the rewritten pair.
inline constexpr const wchar_t* kDeleteIgnoredText = L"Ignored";
inline constexpr const wchar_t* kDeletedText = L"Deleted";
inline constexpr const wchar_t* kNotDeletedText = L"Not Deleted";

// The language entry of a restore mark (0 for the others).
int MarkTextEntry(RowMark mark);
// A mark's text colour (green done, red a failed restore, blue ignored or not deleted).
COLORREF MarkColour(RowMark mark);

class RestoreManagerModel {
  struct Item {
    BackupRow entry;
    bool checked = false;
    RowMark mark = RowMark::None;
  };

 public:
  // Called after each row an action visits, with the rows visited and the rows to visit.
  using Step = std::function<void(std::int32_t done, std::int32_t total)>;
  // A backup's rows as read, not yet in a model.
  struct Read {
    BackupFormat format = BackupFormat::None;
    std::int32_t keysCount = 0;
    std::vector<Item> rows;
  };

  // Reads the own-format partner of the ".reg" file regFileName in folder; the rows before are
  // dropped and the counters start at 0. False when the file is missing or not recognised.
  bool Load(const std::wstring& folder, const std::wstring& regFileName, const ReadStep& step = {});
  // The same in three steps, for a reading on another thread. BeginLoad drops the rows, names the
  // file (DataPath) and holds the busy guard (false: something runs); ReadRows reads that file
  // and touches no model; FinishLoad takes its rows (nothing: unreadable) and lets the guard go.
  // Begin and Finish run on the thread that owns the model.
  bool BeginLoad(const std::wstring& folder, const std::wstring& regFileName);
  static std::optional<Read> ReadRows(const std::wstring& dataPath, const ReadStep& step = {});
  bool FinishLoad(std::optional<Read> read);
  // Back to the unloaded state: no rows, no path, format None, counters 0.
  void Clear();

  BackupFormat Format() const { return format_; }
  const std::wstring& DataPath() const { return dataPath_; }
  std::int32_t KeysCount() const { return keysCount_; }
  const RestoreCounters& Counters() const { return counters_; }
  // An action or a reading is running (the commands wait).
  bool Running() const { return running_; }

  std::int32_t RowCount() const { return static_cast<std::int32_t>(rows_.size()); }
  const BackupRow& Row(std::int32_t i) const { return rows_[static_cast<size_t>(i)].entry; }
  bool Checked(std::int32_t i) const { return rows_[static_cast<size_t>(i)].checked; }
  RowMark Mark(std::int32_t i) const { return rows_[static_cast<size_t>(i)].mark; }
  // The row's first column: its outcome mark when it has one, otherwise its risk text (its root
  // name in the older format).
  std::wstring FirstColumn(std::int32_t i) const;

  void SetChecked(std::int32_t i, bool checked);
  void Toggle(std::int32_t i) { SetChecked(i, !Checked(i)); }
  void CheckAll();
  void UncheckAll();
  bool AnyChecked() const;

  // Puts every checked row back, from the last row to the first, and marks each. A row with
  // typed data gets its type and bytes back; a row that cannot be read fails. In the
  // older format a restored row leaves the list. Nothing at all on an empty list.
  ActionCounts RestoreChecked(const Step& step = {});
  // Deletes every checked row from the registry (the older format's rows by its columns);
  // deleted rows count as restored. No row leaves the list.
  ActionCounts DeleteChecked(const Step& step = {});
  // The rewrite needs the six-field format and every row readable and carried exactly.
  bool CanRewritePair() const;
  // Rewrites the pair from the rows, every row with its first column as its risk text and its
  // typed data kept: both new files are written under new names first and replace the old pair
  // only when both were written. False (the old pair unchanged) otherwise.
  bool RewritePair();

  // The key path of a row for the registry editor: root name, "\", sub key.
  std::wstring KeyPath(std::int32_t i) const;

 private:
  enum class Outcome { Ignored, Done, Failed };
  // Marks the model running for a scope; the busy guard keeps other work from starting. The
  // guard goes last: letting it go may run a deferred close or exit.
  class RunScope {
   public:
    explicit RunScope(bool& running) : running_(running), busy_(platform::BusyWork::Restore) { running_ = true; }
    ~RunScope() { running_ = false; }
    RunScope(const RunScope&) = delete;
    RunScope& operator=(const RunScope&) = delete;

   private:
    bool& running_;
    platform::BusyScope busy_;
  };

  // Visits every row from the last to the first (a row that leaves the list moves none still to
  // be visited), adds what act made of each to the counts and the counters.
  template <class Act>
  ActionCounts VisitRows(const Step& step, Act act);

  std::vector<Item> rows_;
  BackupFormat format_ = BackupFormat::None;
  std::wstring dataPath_;
  std::int32_t keysCount_ = 0;
  RestoreCounters counters_;
  bool running_ = false;
  std::optional<RunScope> loading_;  // held from BeginLoad to FinishLoad
};

using engine::RewriteStagingBase;
using engine::SwapInPair;

}  // namespace restore
