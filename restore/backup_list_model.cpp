/*
 * Implements the backup list's model: Load lists the folder's ".reg" files into numbered rows with
 * date and size texts, and the check methods set the rows' flags. RestoreChecked walks the rows in
 * order and opens each checked backup in a RestoreManagerModel of its own; the state it records is
 * what LookOf turns into a colour and weight. DeleteChecked removes checked pairs from disk and
 * drops their rows. running_ is true only during a restore, and it makes a second restore or a
 * delete return an empty summary. Through the hooks, the caller can redraw rows and pump messages
 * while a restore runs.
 */
#include "restore/backup_list_model.h"

#include <algorithm>

#include "platform/busy_guard.h"
#include "platform/file_size_text.h"
#include "platform/handles.h"
#include "platform/language.h"
#include "restore/backup_list_texts.h"
#include "restore/backup_reader.h"
#include "restore/restore_manager_model.h"

namespace restore {

namespace {

// A failed attribute query counts as missing, so callers go on to try to create the folder.
bool FolderExists(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool FileExists(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// Ordinal and case-blind on the last four characters: "a.REG" matches, while a three-character
// name is too short.
bool EndsWithReg(const std::wstring& name) {
  return name.size() >= 4 && CompareStringOrdinal(name.c_str() + name.size() - 4, 4, L".reg", 4, TRUE) == CSTR_EQUAL;
}

// Directories are skipped even when named like "x.reg". Names are sorted ordinally without regard
// to case, and row numbers follow that order.
std::vector<std::wstring> RegFiles(const std::wstring& folder) {
  std::vector<std::wstring> names;
  WIN32_FIND_DATAW found{};
  // Every name, tested here: a wildcard may also match the short name of "x.regx".
  const platform::FileFind search(folder + L"\\*", &found);
  // A failed search (no match, or an unreadable folder) gives an empty list.
  if (!search) return names;
  do {
    if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
    if (EndsWithReg(found.cFileName)) names.emplace_back(found.cFileName);
  } while (search.Next(&found));
  std::sort(names.begin(), names.end(), [](const std::wstring& a, const std::wstring& b) {
    return CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b.c_str(), static_cast<int>(b.size()), TRUE) ==
           CSTR_LESS_THAN;
  });
  return names;
}

std::wstring ReplaceAll(std::wstring text, wchar_t from, wchar_t to) {
  std::replace(text.begin(), text.end(), from, to);
  return text;
}

}  // namespace

// Names of five characters or fewer give empty. Example: "x(a-b,c).reg" loses ")"+".reg", leaving
// the stem "x(a-b,c"; the text after "(" is "a-b,c", which becomes "a/b:c".
std::wstring BackupDateText(const std::wstring& fileName) {
  if (fileName.size() <= 5) return std::wstring();
  const std::wstring stem = fileName.substr(0, fileName.size() - 5);
  const size_t open = stem.find(L'(');
  if (open == std::wstring::npos) return std::wstring();
  const size_t next = stem.find(L'(', open + 1);
  // With a second "(", only the text between the two is kept: the stem "x(a(b" gives "a".
  const std::wstring date = stem.substr(open + 1, next == std::wstring::npos ? std::wstring::npos : next - open - 1);
  return ReplaceAll(ReplaceAll(date, L'-', L'/'), L',', L':');
}

// Rows are cleared first, so a folder without files leaves none. The result of CreateDirectoryW is
// not checked, and numbering starts at 1.
bool BackupListModel::Load(const std::wstring& folder) {
  folder_ = folder;
  rows_.clear();
  if (!FolderExists(folder)) CreateDirectoryW(folder.c_str(), nullptr);
  const std::vector<std::wstring> names = RegFiles(folder);
  std::int32_t number = 0;
  for (const std::wstring& name : names) {
    BackupRowData row;
    row.file = name;
    row.number = ++number;
    row.date = BackupDateText(name);
    // A size that cannot be measured stays empty; the listing goes on.
    row.size = platform::GetFileSizeText(folder + L"\\" + name).value_or(std::wstring());
    rows_.push_back(std::move(row));
  }
  // Kept even after deletes empty the rows, so it reports only what this listing found.
  listed_ = !rows_.empty();
  return listed_;
}

std::wstring BackupListModel::RowText(std::int32_t i) const {
  return platform::Lang(listtexts::kBackupRow) + L" #" + std::to_wstring(Row(i).number);
}

// Listed and NotRestored keep the row's own bold flag. The value after the switch covers a state
// outside the enum.
BackupLook BackupListModel::LookOf(const BackupRowData& row) {
  switch (row.state) {
    case BackupState::Listed: return {CLR_DEFAULT, row.bold};
    case BackupState::InProgress:
    case BackupState::Unreadable: return {RGB(0, 0, 255), true};
    case BackupState::Restored: return {RGB(23, 164, 31), false};
    case BackupState::NotRestored: return {RGB(255, 0, 0), row.bold};
    // Never green: some of its entries are still missing.
    case BackupState::PartlyFailed: return {RGB(204, 102, 0), true};
  }
  return {CLR_DEFAULT, false};
}

// An index outside the rows is ignored.
void BackupListModel::SetChecked(std::int32_t i, bool checked) {
  if (i >= 0 && i < RowCount()) rows_[static_cast<size_t>(i)].checked = checked;
}

void BackupListModel::CheckAll() {
  for (BackupRowData& row : rows_) row.checked = true;
}

void BackupListModel::UncheckAll() {
  for (BackupRowData& row : rows_) row.checked = false;
}

bool BackupListModel::AnyChecked() const {
  return std::any_of(rows_.begin(), rows_.end(), [](const BackupRowData& row) { return row.checked; });
}

BackupRestoreSummary BackupListModel::RestoreChecked(const RestoreHooks& hooks) {
  BackupRestoreSummary summary;
  // A yield hook can re-enter while running_ is set; the Running guard clears the flag on every
  // exit.
  if (running_ || rows_.empty()) return summary;
  struct Running {
    bool& flag;
    explicit Running(bool& f) : flag(f) { flag = true; }
    ~Running() { flag = false; }
  } running(running_);
  platform::BusyScope busy(platform::BusyWork::Restore);
  if (!FolderExists(folder_)) CreateDirectoryW(folder_.c_str(), nullptr);
  auto yield = [&] {
    if (hooks.yield) hooks.yield();
  };
  for (std::int32_t i = 0; i < RowCount(); ++i) {
    BackupRowData& row = rows_[static_cast<size_t>(i)];
    auto changed = [&] {
      if (hooks.rowChanged) hooks.rowChanged(i);
    };
    // Unchecked rows become NotRestored on each run, which replaces an earlier Restored look. A
    // checked row with an empty name keeps its state but is still reported as changed.
    if (!row.checked) {
      row.state = BackupState::NotRestored;
    } else if (!row.file.empty()) {
      ++summary.checked;
      row.state = BackupState::InProgress;
      row.bold = true;
      row.failedEntries = 0;
      changed();
      RestoreManagerModel session;
      if (!session.Load(folder_, row.file, [&](const BackupFile&) { yield(); })) {
        row.state = BackupState::Unreadable;
        ++summary.unreadable;
        if (hooks.unreadable) hooks.unreadable(row.file);
      } else {
        session.CheckAll();
        const ActionCounts counts = session.RestoreChecked([&](std::int32_t, std::int32_t) { yield(); });
        row.failedEntries = counts.failed;
        if (counts.failed == 0) {
          row.state = BackupState::Restored;
          row.bold = false;
          ++summary.restored;
        } else {
          row.state = BackupState::PartlyFailed;
          ++summary.partly;
        }
      }
    }
    changed();
    yield();
  }
  return summary;
}

BackupDeleteSummary BackupListModel::DeleteChecked() {
  BackupDeleteSummary summary;
  if (running_) return summary;
  // With the folder gone, no row is touched; the folder is recreated and folderMissing reported.
  if (!FolderExists(folder_)) {
    CreateDirectoryW(folder_.c_str(), nullptr);
    summary.folderMissing = true;
    return summary;
  }
  // Walks backwards so that erasing a row does not shift the rows still to be visited.
  for (std::int32_t i = RowCount() - 1; i >= 0; --i) {
    const BackupRowData& row = rows_[static_cast<size_t>(i)];
    if (!row.checked) continue;
    const std::wstring path = folder_ + L"\\" + row.file;
    // A failed delete counts as kept only while the file still exists. A file already gone lets
    // the row leave as deleted.
    if (!DeleteFileW(path.c_str()) && FileExists(path)) {
      // The pair stays whole, and so does its row.
      ++summary.kept;
      continue;
    }
    const std::wstring partner = OwnFormatPath(folder_, row.file);
    // The partner's delete result is not checked; the row leaves either way.
    if (FileExists(partner)) DeleteFileW(partner.c_str());
    rows_.erase(rows_.begin() + i);
    ++summary.deleted;
  }
  return summary;
}

}  // namespace restore
