/*
 * Keeps one backup's rows in memory, each with a check flag and an outcome mark, and runs registry
 * actions over the checked rows. Loading is BeginLoad, then ReadRows, then FinishLoad, and Load
 * runs all three on the calling thread. From BeginLoad to FinishLoad the scope held in loading_
 * keeps running_ true, so any action started in between returns zero counts. RestoreChecked and
 * DeleteChecked each hand a per-row lambda to VisitRows, which tallies the lambda's outcomes into
 * counters_. RewritePair writes the rows to a staged pair and then swaps it in.
 */
#include "restore/restore_manager_model.h"

#include "engine/backup_restore.h"
#include "engine/backup_writer.h"
#include "platform/busy_guard.h"
#include "platform/language.h"
#include "restore/backup_selection.h"
#include "restore/restore_texts.h"

namespace restore {

// Only the three restore marks have language entries. The delete marks get fixed texts in
// FirstColumn before this is reached, and None never reaches it.
int MarkTextEntry(RowMark mark) {
  switch (mark) {
    case RowMark::NotChecked: return texts::kNotChecked;
    case RowMark::Restored: return texts::kRestored;
    case RowMark::NotRestored: return texts::kNotRestored;
    default: return 0;
  }
}

// None breaks out of the switch to black, the colour of an unmarked row.
COLORREF MarkColour(RowMark mark) {
  switch (mark) {
    case RowMark::Restored:
    case RowMark::Deleted: return RGB(0, 128, 0);
    case RowMark::NotRestored: return RGB(255, 0, 0);
    case RowMark::NotChecked:
    case RowMark::DeleteIgnored:
    case RowMark::NotDeleted: return RGB(0, 0, 255);
    case RowMark::None: break;
  }
  return RGB(0, 0, 0);
}

// A refused BeginLoad reads nothing and leaves the current rows as they are.
bool RestoreManagerModel::Load(const std::wstring& folder, const std::wstring& regFileName, const ReadStep& step) {
  if (!BeginLoad(folder, regFileName)) return false;
  return FinishLoad(ReadRows(dataPath_, step));
}

bool RestoreManagerModel::BeginLoad(const std::wstring& folder, const std::wstring& regFileName) {
  // The check comes before Clear, so a refused load cannot wipe the rows an action is working on.
  if (running_) return false;
  Clear();
  // The RunScope sets running_ and takes the busy guard, and keeps both until FinishLoad resets
  // loading_.
  loading_.emplace(running_);
  dataPath_ = OwnFormatPath(folder, regFileName);
  // Zeroed while the file is read, so the shared selection never shows the previous backup's
  // count. FinishLoad sets the new count on success.
  Selection().BackupKeysCount = 0;
  return true;
}

// Static and touches no model, so it can run on another thread. Each BackupRow is moved into an
// Item that starts unchecked with mark None.
std::optional<RestoreManagerModel::Read> RestoreManagerModel::ReadRows(const std::wstring& dataPath,
                                                                       const ReadStep& step) {
  std::optional<BackupFile> file = ReadBackupFile(dataPath, step);
  if (!file) return std::nullopt;
  Read read{file->format, file->keysCount, {}};
  read.rows.reserve(file->rows.size());
  for (BackupRow& row : file->rows) read.rows.push_back(Item{std::move(row)});
  return read;
}

bool RestoreManagerModel::FinishLoad(std::optional<Read> read) {
  if (!loading_) return false;
  if (read) {
    format_ = read->format;
    keysCount_ = read->keysCount;
    Selection().BackupKeysCount = keysCount_;
    rows_ = std::move(read->rows);
    // Fields are total, failed, restored and ignored, so a 12-row reading gives {12, 0, 0, 0}.
    counters_ = RestoreCounters{RowCount(), 0, 0, 0};
  } else {
    // BeginLoad already cleared the rows and format. Clearing the path as well makes
    // CanRewritePair refuse.
    dataPath_.clear();
  }
  loading_.reset();  // last: letting the guard go may run a deferred close or exit
  return read.has_value();
}

void RestoreManagerModel::Clear() {
  rows_.clear();
  format_ = BackupFormat::None;
  dataPath_.clear();
  keysCount_ = 0;
  counters_ = RestoreCounters{};
}

// The index is not bounds-checked, so callers pass 0 to RowCount()-1. For example, a Deleted row
// shows "Deleted", and an unmarked older-format row shows its root.
std::wstring RestoreManagerModel::FirstColumn(std::int32_t i) const {
  const Item& item = rows_[static_cast<size_t>(i)];
  switch (item.mark) {
    case RowMark::DeleteIgnored: return kDeleteIgnoredText;
    case RowMark::Deleted: return kDeletedText;
    case RowMark::NotDeleted: return kNotDeletedText;
    case RowMark::None: return format_ == BackupFormat::Old ? item.entry.root : item.entry.risk;
    default: return platform::Lang(MarkTextEntry(item.mark));
  }
}

// Only this setter checks the index. Toggle reads Checked(i) first, so it needs a valid one.
void RestoreManagerModel::SetChecked(std::int32_t i, bool checked) {
  if (i >= 0 && i < RowCount()) rows_[static_cast<size_t>(i)].checked = checked;
}

void RestoreManagerModel::CheckAll() {
  for (Item& item : rows_) item.checked = true;
}

void RestoreManagerModel::UncheckAll() {
  for (Item& item : rows_) item.checked = false;
}

bool RestoreManagerModel::AnyChecked() const {
  for (const Item& item : rows_)
    if (item.checked) return true;
  return false;
}

template <class Act>
ActionCounts RestoreManagerModel::VisitRows(const Step& step, Act act) {
  ActionCounts counts;
  // On an empty list, or while something runs, the counters are untouched and step is never
  // called.
  if (rows_.empty() || running_) return counts;
  RunScope run(running_);
  const std::int32_t total = RowCount();
  std::int32_t visited = 0;
  // The walk runs backwards so that an erased row shifts only rows already visited. total is fixed
  // before the loop, so 5 rows give step calls (1,5) through (5,5) even if rows leave.
  for (std::int32_t i = total - 1; i >= 0; --i) {
    switch (act(i)) {
      case Outcome::Ignored: ++counts.ignored; break;
      case Outcome::Done: ++counts.done; break;
      case Outcome::Failed: ++counts.failed; break;
    }
    if (step) step(++visited, total);
  }
  // An action's done rows go to restored in both actions, so successful deletes count as restored.
  counters_.restored += counts.done;
  counters_.failed += counts.failed;
  counters_.ignored += counts.ignored;
  return counts;
}

ActionCounts RestoreManagerModel::RestoreChecked(const Step& step) {
  return VisitRows(step, [this](std::int32_t i) {
    Item& item = rows_[static_cast<size_t>(i)];
    const BackupRow& row = item.entry;
    const bool old = format_ == BackupFormat::Old;
    if (!item.checked) {
      // Older-format rows keep mark None when unchecked or failed. Only the current format marks
      // them.
      if (!old) item.mark = RowMark::NotChecked;
      return Outcome::Ignored;
    }
    bool ok = false;
    if (old) {
      ok = engine::RestoreRegEntry(row.root, row.subKey, row.name, row.data, false);
    } else if (!row.unreadable) {
      // Never a guess in place of what was recorded: a line that cannot be read fails its row.
      ok = engine::RestoreRegEntry(row.root, row.subKey, row.name, row.data, row.WholeKey(),
                                   row.typed ? &*row.typed : nullptr);
    }
    // An unreadable current-format row also ends here, because ok stays false.
    if (!ok) {
      if (!old) item.mark = RowMark::NotRestored;
      return Outcome::Failed;
    }
    // After the erase, item and row refer to a removed element, so nothing reads them before the
    // return.
    if (old)
      rows_.erase(rows_.begin() + i);  // a restored row of the older format leaves the list
    else
      item.mark = RowMark::Restored;
    return Outcome::Done;
  });
}

ActionCounts RestoreManagerModel::DeleteChecked(const Step& step) {
  return VisitRows(step, [this](std::int32_t i) {
    Item& item = rows_[static_cast<size_t>(i)];
    const BackupRow& row = item.entry;
    // Unlike the restore, an unchecked row is marked in both formats.
    if (!item.checked) {
      item.mark = RowMark::DeleteIgnored;
      return Outcome::Ignored;
    }
    bool ok = false;
    if (format_ == BackupFormat::Old)
      ok = engine::DeleteRegEntry(row.root, row.subKey, row.name, row.data, false);
    else if (!row.unreadable)
      ok = engine::DeleteRegEntry(row.root, row.subKey, row.name, row.data, row.WholeKey(),
                                  row.typed ? &*row.typed : nullptr);
    // An unreadable current-format row ends as NotDeleted and is counted as failed.
    item.mark = ok ? RowMark::Deleted : RowMark::NotDeleted;
    return ok ? Outcome::Done : Outcome::Failed;
  });
}

// With no rows, the loop is skipped and the result is true, as long as the format is Current and a
// path is set.
bool RestoreManagerModel::CanRewritePair() const {
  if (format_ != BackupFormat::Current || dataPath_.empty()) return false;
  for (const Item& item : rows_)
    // A row the new pair could not give back as read would be lost or altered.
    if (item.entry.unreadable || !engine::CarriesExactly(item.entry)) return false;
  return true;
}

bool RestoreManagerModel::RewritePair() {
  // The staging below starts only when nothing runs, and it holds the busy guard for the whole
  // rewrite.
  if (!CanRewritePair() || running_) return false;
  RunScope run(running_);
  const std::wstring base = PairBasePath(dataPath_);
  const std::wstring staged = RewriteStagingBase(base);
  engine::RegBackUPCM writer;
  writer.FilePath(staged);
  writer.Reserve(static_cast<size_t>(RowCount()));
  for (std::int32_t i = 0; i < RowCount(); ++i) {
    const BackupRow& row = Row(i);
    // FirstColumn becomes the risk text, so a row marked Deleted is written with "Deleted" in that
    // field.
    writer.AddEntry({row.root, row.subKey, row.name, row.data, FirstColumn(i), row.description, row.typed});
  }
  // On a failed write the staged files are removed, and the old pair stays as it was.
  if (!writer.DoBackUP()) {
    engine::RemovePair(staged);
    return false;
  }
  return SwapInPair(staged, base);
}

// For example, root "HKEY_CURRENT_USER" with sub key "Software\X" gives
// "HKEY_CURRENT_USER\Software\X".
std::wstring RestoreManagerModel::KeyPath(std::int32_t i) const {
  const BackupRow& row = Row(i);
  return row.root + L"\\" + row.subKey;
}

}  // namespace restore
