#include "wizard/repair.h"

#include <cstdio>
#include <optional>
#include <unordered_map>

#include "engine/backup_format.h"
#include "engine/backup_writer.h"
#include "platform/advanced_registry.h"
#include "platform/reg_key.h"

namespace wizard {

std::wstring BackupBaseName(const std::wstring& folder, const SYSTEMTIME& now) {
  wchar_t name[64];
  swprintf(name, 64, L"\\Backup (%04u-%02u-%02u %02u,%02u,%02u)", now.wYear, now.wMonth, now.wDay, now.wHour,
           now.wMinute, now.wSecond);
  return folder + name;
}

namespace {
// Row texts of the outcomes (language entries).
constexpr int kDeletedText = 116, kUncheckedText = 117, kFailedText = 118;
constexpr int kChangedText = 1836, kGoneText = 1837, kNotRestorableText = 1838;
}  // namespace

int OutcomeTextEntry(RowOutcome outcome) {
  switch (outcome) {
    case RowOutcome::Deleted: return kDeletedText;
    case RowOutcome::LeftUnchecked: return kUncheckedText;
    case RowOutcome::Failed: return kFailedText;
    case RowOutcome::LeftChanged: return kChangedText;
    case RowOutcome::LeftGone: return kGoneText;
    case RowOutcome::NotRestorable: return kNotRestorableText;
    case RowOutcome::None: break;
  }
  return 0;
}

COLORREF OutcomeColour(RowOutcome outcome) {
  switch (outcome) {
    case RowOutcome::Deleted: return RGB(0, 128, 0);
    case RowOutcome::LeftUnchecked: return RGB(0, 0, 255);
    case RowOutcome::Failed: return RGB(255, 0, 0);
    case RowOutcome::LeftChanged:
    case RowOutcome::LeftGone:
    case RowOutcome::NotRestorable: return RGB(176, 96, 0);
    case RowOutcome::None: break;
  }
  return RGB(0, 0, 0);
}

namespace {

bool FileHasData(const std::wstring& path) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) return false;
  if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return false;
  return data.nFileSizeHigh != 0 || data.nFileSizeLow != 0;
}

void EnsureFolderOf(const std::wstring& basePath) {
  const size_t slash = basePath.find_last_of(L'\\');
  if (slash == std::wstring::npos || slash == 0) return;
  CreateDirectoryW(basePath.substr(0, slash).c_str(), nullptr);
}

std::wstring KeyPath(const engine::DetectedError& row) {
  return row.Sub_Key.empty() ? row.HKEY_Root : row.HKEY_Root + L"\\" + row.Sub_Key;
}

// The keys of the value rows, each opened once: a repair reads every value twice and deletes it,
// and one key often holds many rows.
class OpenKeys {
 public:
  HKEY Of(const engine::DetectedError& row) {
    const std::wstring path = row.HKEY_Root + L"\\" + row.Sub_Key;
    auto known = keys_.find(path);
    if (known == keys_.end()) {
      platform::RegKey key;
      if (const HKEY root = platform::RootNameToHKey(row.HKEY_Root))
        key.Open(root, row.Sub_Key, KEY_QUERY_VALUE | KEY_SET_VALUE);
      known = keys_.emplace(path, std::move(key)).first;
    }
    return known->second.get();
  }

 private:
  std::unordered_map<std::wstring, platform::RegKey> keys_;
};

// What the registry holds now for the row's entry.
std::optional<engine::TypedData> ReadNow(const engine::DetectedError& row, OpenKeys& keys) {
  if (row.IsWholeKey()) return engine::ReadTypedData(row.HKEY_Root, row.Sub_Key, std::wstring(), true);
  return engine::ReadTypedValue(keys.Of(row), row.ExactName());
}

bool DeleteNow(const engine::DetectedError& row, OpenKeys& keys) {
  if (row.IsWholeKey() || row.Sub_Key.empty()) return DeleteRow(row);
  const HKEY key = keys.Of(row);
  return key && RegDeleteValueW(key, row.ExactName().c_str()) == ERROR_SUCCESS;
}

// One checked row on its way into the pair: the row and what the pair records for it.
struct Recorded {
  size_t row;
  engine::TypedData typed;
};

// Reads the pair's own-format file back and tells, per recorded entry in order, whether a
// restore from it gives back exactly that entry: its key, its exact name, its type and bytes.
std::vector<bool> RestorableFromPair(const std::wstring& basePath, const std::vector<engine::DetectedError>& rows,
                                     const std::vector<Recorded>& recorded) {
  std::vector<bool> ok(recorded.size(), false);
  std::wstring text, line;
  if (!engine::ReadBackupText(basePath + L".rvreg", &text)) return ok;
  // Entry by entry as the lines come: holding a hundred thousand parsed entries at once would
  // cost the allocator far more than reading them.
  std::vector<bool> same(recorded.size(), false);
  size_t pos = 0, k = 0;
  while (engine::NextBackupLine(text, &pos, &line)) {
    const std::optional<engine::BackupEntry> entry = engine::ParseBackupEntryLine(line);
    if (!entry) continue;
    // A line that broke apart would shift every later entry: then nothing is trusted.
    if (k >= recorded.size()) return ok;
    const engine::DetectedError& row = rows[recorded[k].row];
    const engine::BackupEntry& e = *entry;
    const engine::TypedData& want = recorded[k].typed;
    bool match = e.typed && e.root == row.HKEY_Root && e.subKey == row.Sub_Key &&
                 e.typed->wholeKey == want.wholeKey && e.typed->values.size() == want.values.size();
    for (size_t v = 0; v < want.values.size() && match; ++v) {
      const engine::RawValue &got = e.typed->values[v], &was = want.values[v];
      match = got.type == was.type && got.data == was.data && (!want.wholeKey || got.name == was.name);
    }
    if (match && !want.wholeKey) match = e.ValueName() == want.values.front().name;
    same[k++] = match;
  }
  if (k != recorded.size()) return ok;
  ok = std::move(same);
  return ok;
}

}  // namespace

bool BackupPairExists(const std::wstring& basePath) {
  return FileHasData(basePath + L".reg") && FileHasData(basePath + L".rvreg");
}

bool DeleteRow(const engine::DetectedError& row) {
  platform::AdvancedRegistryCM registry;
  if (row.IsWholeKey()) return registry.DeleteKey(row.HKEY_Root + L"\\" + row.Sub_Key);
  return registry.DeleteKeyValue(KeyPath(row), row.ExactName());
}

RepairReport RepairRows(const std::vector<engine::DetectedError>& rows, const std::vector<bool>& checked,
                        const std::wstring& basePath) {
  RepairReport report;
  report.basePath = basePath;
  report.outcomes.assign(rows.size(), RowOutcome::None);
  auto isChecked = [&](size_t i) { return i < checked.size() && checked[i]; };

  // Only an entry that still holds what the scan judged goes into the pair.
  std::vector<RowOutcome> left(rows.size(), RowOutcome::None);
  std::vector<Recorded> recorded;
  OpenKeys keys;
  engine::RegBackUPCM writer;
  writer.FilePath(basePath);
  for (size_t i = 0; i < rows.size(); ++i) {
    if (!isChecked(i)) continue;
    const engine::DetectedError& row = rows[i];
    std::optional<engine::TypedData> now = ReadNow(row, keys);
    if (!now) {
      left[i] = RowOutcome::LeftGone;
      continue;
    }
    if (row.Has_Snapshot && engine::TypedDigest(*now) != row.Snapshot_Digest) {
      left[i] = RowOutcome::LeftChanged;
      continue;
    }
    writer.AddNew_Risk_Level(row.Risk_Level);
    writer.AddNew_HKEY_Root(row.HKEY_Root);
    writer.AddNew_Sub_Key(row.Sub_Key);
    // The pair names the entry exactly as found; "@" is the default value's form in both files.
    writer.AddNew_Value_Name(row.IsWholeKey() ? row.Value_Name : (row.ExactName().empty() ? L"@" : row.ExactName()));
    writer.AddNew_Value_Data(row.Value_Data);
    writer.AddNew_Error_Description(row.Error_Description);
    writer.SetTypedData(*now);
    recorded.push_back({i, std::move(*now)});
  }
  EnsureFolderOf(basePath);
  report.backupWritten = writer.DoBackUP() && BackupPairExists(basePath);
  if (!report.backupWritten) return report;

  const std::vector<bool> restorable = RestorableFromPair(basePath, rows, recorded);
  std::vector<const engine::TypedData*> inPair(rows.size(), nullptr);
  for (size_t k = 0; k < recorded.size(); ++k) {
    if (restorable[k])
      inPair[recorded[k].row] = &recorded[k].typed;
    else
      left[recorded[k].row] = RowOutcome::NotRestorable;
  }

  for (size_t i = 0; i < rows.size(); ++i) {
    RowOutcome outcome = left[i];
    if (!isChecked(i)) {
      outcome = RowOutcome::LeftUnchecked;
    } else if (outcome == RowOutcome::None) {
      // Read once more just before the delete: only what the pair holds is deleted.
      const std::optional<engine::TypedData> now = ReadNow(rows[i], keys);
      if (!now)
        outcome = RowOutcome::LeftGone;
      else if (!(*now == *inPair[i]))
        outcome = RowOutcome::LeftChanged;
      else
        outcome = DeleteNow(rows[i], keys) ? RowOutcome::Deleted : RowOutcome::Failed;
    }
    report.outcomes[i] = outcome;
    switch (outcome) {
      case RowOutcome::Deleted: ++report.fixed; break;
      case RowOutcome::LeftUnchecked: ++report.ignored; break;
      case RowOutcome::Failed: ++report.failed; break;
      default: ++report.leftAlone; break;
    }
  }
  return report;
}

}  // namespace wizard
