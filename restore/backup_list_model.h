#pragma once
// The backup list's model: one row per ".reg" file of the backup folder with its date and size
// texts, the rows' checks and looks, the restore of every checked backup through the Restore
// Manager's model, and the delete of checked pairs. The window mirrors it.
#include <windows.h>
#include <commctrl.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace restore {

// What a row shows after an action.
enum class BackupState {
  Listed,        // as listed
  InProgress,    // being restored
  Unreadable,    // its own-format file could not be read: it stays as it was in progress
  Restored,      // every entry put back
  NotRestored,   // unchecked when a restore ran
  PartlyFailed,  // opened, but some of its entries could not be put back
};

struct BackupLook {
  COLORREF colour;  // CLR_DEFAULT: the list's own text colour
  bool bold;
};

struct BackupRowData {
  std::wstring file;  // the ".reg" file name without folder: the row's only link to its pair
  std::int32_t number = 0;  // 1-based place at the listing; rows are not renumbered after a delete
  std::wstring date, size;
  bool checked = false;
  BackupState state = BackupState::Listed;
  bool bold = false;
  std::int32_t failedEntries = 0;
};

// The date text of a backup's file name: the last five characters dropped, the text after the
// first "(" up to the next "(" (or the end), "-" as "/" and "," as ":". Empty without "(".
std::wstring BackupDateText(const std::wstring& fileName);

// How a restore of the checked backups went.
struct BackupRestoreSummary {
  std::int32_t checked = 0;     // checked rows visited
  std::int32_t restored = 0;    // opened and fully put back
  std::int32_t partly = 0;      // opened, with entries that failed
  std::int32_t unreadable = 0;  // could not be opened
  std::int32_t Opened() const { return restored + partly; }
  std::int32_t Failed() const { return partly + unreadable; }
};

struct BackupDeleteSummary {
  bool folderMissing = false;  // nothing could be deleted: the folder was not there
  std::int32_t deleted = 0;
  std::int32_t kept = 0;  // checked rows whose ".reg" file could not be deleted
};

class BackupListModel {
 public:
  // Callbacks of a restore: a row whose state changed (it is in progress, or done with), a backup
  // that could not be opened, and a chance to let the message loop run, often, during the work.
  struct RestoreHooks {
    std::function<void(std::int32_t row)> rowChanged;
    std::function<void(const std::wstring& file)> unreadable;
    std::function<void()> yield;
  };

  // Lists the ".reg" files of folder (created when it is missing), ordered by name without regard
  // to case. False when there is none.
  bool Load(const std::wstring& folder);
  const std::wstring& Folder() const { return folder_; }
  // At least one file was found by the listing (the rows may have been deleted since).
  bool AnyListed() const { return listed_; }

  std::int32_t RowCount() const { return static_cast<std::int32_t>(rows_.size()); }
  const BackupRowData& Row(std::int32_t i) const { return rows_[static_cast<size_t>(i)]; }
  // Language entry 551, " #" and the row's number.
  std::wstring RowText(std::int32_t i) const;
  static BackupLook LookOf(const BackupRowData& row);

  void SetChecked(std::int32_t i, bool checked);
  void CheckAll();
  void UncheckAll();
  bool AnyChecked() const;

  // Restores every checked backup, first row to last: each through a Restore Manager model of its
  // own that reads it, checks all its entries and puts them back. The program's busy guard holds
  // for the whole run.
  BackupRestoreSummary RestoreChecked(const RestoreHooks& hooks = {});
  bool Running() const { return running_; }

  // Deletes the pair of every checked row, last row to first: the ".reg" file, then its
  // ".rvreg" partner when there is one. A row leaves the list only when its ".reg" file is gone.
  BackupDeleteSummary DeleteChecked();

 private:
  std::wstring folder_;
  std::vector<BackupRowData> rows_;
  bool listed_ = false;
  bool running_ = false;
};

}  // namespace restore
