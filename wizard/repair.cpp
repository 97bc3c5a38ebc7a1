#include "wizard/repair.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <unordered_map>

#include "engine/backup_format.h"
#include "engine/backup_writer.h"
#include "platform/advanced_registry.h"
#include "platform/reg_key.h"
#include "platform/reg_read.h"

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

// The rows' keys, each opened once: a repair reads every entry twice and deletes it, and one key
// often holds many rows.
class OpenKeys {
 public:
  // The key that holds the row's value, or for a whole-key row the key itself: with the right to
  // delete values, or read-only where the user may only read it (its delete then fails).
  HKEY Of(const engine::DetectedError& row) {
    path_.assign(row.HKEY_Root);
    path_ += L'\\';
    path_ += row.Sub_Key;
    auto known = keys_.find(path_);
    if (known == keys_.end()) {
      platform::RegKey key;
      if (const HKEY root = platform::RootNameToHKey(row.HKEY_Root)) {
        if (key.Open(root, row.Sub_Key, KEY_QUERY_VALUE | KEY_SET_VALUE) != ERROR_SUCCESS)
          key.Open(root, row.Sub_Key, KEY_QUERY_VALUE);
      }
      known = keys_.emplace(path_, std::move(key)).first;
    }
    return known->second.get();
  }

  // Closes every key, within the repair's time.
  void Close() { keys_.clear(); }

 private:
  std::unordered_map<std::wstring, platform::RegKey> keys_;
  std::wstring path_;  // one buffer for every lookup
};

// What the registry holds now for the row's entry.
std::optional<engine::TypedData> ReadNow(const engine::DetectedError& row, OpenKeys& keys) {
  const HKEY key = keys.Of(row);
  return row.IsWholeKey() ? engine::ReadTypedKey(key) : engine::ReadTypedValue(key, row.ExactName());
}

// The entry of the pair for a row: named exactly as found; "@" is the default value's form in both
// files.
engine::BackupEntry EntryOf(const engine::DetectedError& row, std::optional<engine::TypedData> typed) {
  std::wstring name = row.IsWholeKey() ? row.Value_Name : row.ExactName();
  if (!row.IsWholeKey() && name.empty()) name = L"@";
  return {row.HKEY_Root, row.Sub_Key, std::move(name), row.Value_Data, row.Risk_Level, row.Error_Description,
          std::move(typed)};
}

// A string value as the scan saw it, without reading it again: its text with the closing NUL,
// when that is exactly what the scan's digest says it read. Nothing for anything else.
std::optional<engine::TypedData> FromScan(const engine::DetectedError& row) {
  if (row.IsWholeKey() || !row.Has_Snapshot) return std::nullopt;
  const auto* text = reinterpret_cast<const BYTE*>(row.Value_Data.c_str());
  const size_t size = (row.Value_Data.size() + 1) * sizeof(wchar_t);
  for (const DWORD type : {DWORD{REG_SZ}, DWORD{REG_EXPAND_SZ}}) {
    if (engine::ValueDigest(type, text, size) != row.Snapshot_Digest) continue;
    engine::TypedData typed;
    typed.values.push_back(engine::RawValue{row.ExactName(), type, std::vector<BYTE>(text, text + size)});
    typed.nameKnown = true;
    return typed;
  }
  return std::nullopt;
}

// Whether the registry still holds exactly what the pair recorded for the row: None when it
// does, otherwise why not. A value is compared in place, in one reused buffer.
RowOutcome CompareNow(const engine::DetectedError& row, const engine::TypedData& recorded, OpenKeys& keys,
                      std::vector<BYTE>* buffer) {
  if (row.IsWholeKey() || recorded.wholeKey || recorded.values.size() != 1) {
    const std::optional<engine::TypedData> now = ReadNow(row, keys);
    if (!now) return RowOutcome::LeftGone;
    return *now == recorded ? RowOutcome::None : RowOutcome::LeftChanged;
  }
  const HKEY key = keys.Of(row);
  if (!key) return RowOutcome::LeftGone;
  const engine::RawValue& want = recorded.values.front();
  // One byte more than recorded: a value that grew does not fit and shows as changed.
  if (buffer->size() < want.data.size() + 1) buffer->resize(std::max<size_t>(want.data.size() + 1, 512));
  DWORD type = 0, size = static_cast<DWORD>(buffer->size());
  const LSTATUS rc = platform::ReadValueInto(key, want.name, buffer->data(), &size, &type);
  if (rc == ERROR_MORE_DATA) return RowOutcome::LeftChanged;
  if (rc != ERROR_SUCCESS) return RowOutcome::LeftGone;
  const bool same = type == want.type && size == want.data.size() &&
                    std::equal(want.data.begin(), want.data.end(), buffer->begin());
  return same ? RowOutcome::None : RowOutcome::LeftChanged;
}

// Deletes the row's entry; a value by the exact name the pair recorded for it.
bool DeleteNow(const engine::DetectedError& row, const engine::TypedData& recorded, OpenKeys& keys) {
  if (row.IsWholeKey() || row.Sub_Key.empty() || recorded.values.size() != 1) return DeleteRow(row);
  const HKEY key = keys.Of(row);
  return key && RegDeleteValueW(key, recorded.values.front().name.c_str()) == ERROR_SUCCESS;
}

// The time since the last lap (the first: since the start), for the report's phases.
class Laps {
 public:
  Laps() {
    QueryPerformanceFrequency(&frequency_);
    QueryPerformanceCounter(&last_);
  }
  double Next() {
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    const double seconds = double(now.QuadPart - last_.QuadPart) / double(frequency_.QuadPart);
    last_ = now;
    return seconds;
  }
  // The time since the last lap, the lap going on.
  double Peek() const {
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return double(now.QuadPart - last_.QuadPart) / double(frequency_.QuadPart);
  }

 private:
  LARGE_INTEGER last_, frequency_;
};

// Reads the pair's own-format file back through the reader every restore uses and tells, per
// entry written in order, whether a restore from it gives back exactly that entry: its key under
// its exact path, its exact name, its type and bytes.
std::vector<bool> RestorableFromPair(const std::wstring& basePath, const std::vector<engine::BackupEntry>& written) {
  std::vector<bool> ok(written.size(), false);
  // Entry by entry as the lines come: holding a hundred thousand parsed entries at once would
  // cost the allocator far more than reading them.
  engine::BackupFileReader reader(basePath + L".rvreg");
  std::vector<bool> same(written.size(), false);
  std::optional<engine::BackupEntry> entry;
  size_t k = 0;
  while (reader.Next(&entry)) {
    if (!entry) continue;
    // A line that broke apart would shift every later entry: then nothing is trusted.
    if (k >= written.size()) return ok;
    const engine::BackupEntry& e = *entry;
    const engine::BackupEntry& was = written[k];
    const engine::TypedData& want = *was.typed;
    bool match = !e.unreadable && e.typed && e.root == was.root && e.subKey == was.subKey &&
                 e.typed->wholeKey == want.wholeKey && e.typed->values.size() == want.values.size();
    for (size_t v = 0; v < want.values.size() && match; ++v) {
      const engine::RawValue &got = e.typed->values[v], &had = want.values[v];
      match = got.type == had.type && got.data == had.data && (!want.wholeKey || got.name == had.name);
    }
    if (match && !want.wholeKey) match = e.ValueName() == want.values.front().name;
    same[k++] = match;
  }
  if (reader.Failed() || reader.Format() != engine::BackupFormat::Current || k != written.size()) return ok;
  ok = std::move(same);
  return ok;
}

}  // namespace

bool BackupPairExists(const std::wstring& basePath) {
  return FileHasData(basePath + L".reg") && FileHasData(basePath + L".rvreg");
}

bool DeleteRow(const engine::DetectedError& row) {
  // A path cut at a NUL would name a parent key.
  if (engine::KeyPathHoldsNul(row.Sub_Key)) return false;
  platform::AdvancedRegistryCM registry;
  if (row.IsWholeKey()) return registry.DeleteKey(row.HKEY_Root + L"\\" + row.Sub_Key);
  return registry.DeleteKeyValue(KeyPath(row), row.ExactName());
}

RepairReport RepairRows(const std::vector<engine::DetectedError>& rows, const std::vector<bool>& checked,
                        const std::wstring& basePath) {
  RepairReport report;
  Laps laps;
  report.basePath = basePath;
  report.outcomes.assign(rows.size(), RowOutcome::None);
  auto isChecked = [&](size_t i) { return i < checked.size() && checked[i]; };

  // Only an entry that still holds what the scan judged goes into the pair. A string the scan
  // already read is recorded from its text when that gives the bytes the scan saw; the read just
  // before the delete then finds out whether the registry still holds exactly that.
  std::vector<RowOutcome> left(rows.size(), RowOutcome::None);
  std::vector<size_t> rowOfEntry;  // the row of each entry of the pair, in order
  OpenKeys keys;
  engine::RegBackUPCM writer;
  writer.FilePath(basePath);
  writer.Reserve(static_cast<size_t>(std::count(checked.begin(), checked.end(), true)));
  for (size_t i = 0; i < rows.size(); ++i) {
    if (!isChecked(i)) continue;
    const engine::DetectedError& row = rows[i];
    std::optional<engine::TypedData> now = FromScan(row);
    if (!now) {
      now = ReadNow(row, keys);
      if (!now) {
        left[i] = RowOutcome::LeftGone;
        continue;
      }
      if (row.Has_Snapshot && engine::TypedDigest(*now) != row.Snapshot_Digest) {
        left[i] = RowOutcome::LeftChanged;
        continue;
      }
    }
    engine::BackupEntry entry = EntryOf(row, std::move(now));
    // The pair holds only what it gives back exactly: anything else stays in the registry.
    if (!engine::CarriesExactly(entry)) {
      left[i] = RowOutcome::NotRestorable;
      continue;
    }
    writer.AddEntry(std::move(entry));
    rowOfEntry.push_back(i);
  }
  report.seconds.recorded = laps.Next();
  std::vector<engine::BackupEntry> written;  // the entries back from the writer, as the pair holds them
  for (;;) {
    // No entry left to back up (every checked row gone, changed or not carried, or each dropped
    // by the read-back): no pair stays, as a header alone gives nothing back, and every checked
    // row keeps the reason it was left alone, so nothing is deleted.
    if (writer.EntryCount() == 0) {
      if (report.backupWritten) engine::RemovePair(basePath);
      report.backupWritten = false;
      rowOfEntry.clear();
      written.clear();
      break;
    }
    EnsureFolderOf(basePath);
    report.backupWritten = writer.DoBackUP(&written) && BackupPairExists(basePath);
    report.seconds.written += laps.Next();
    if (!report.backupWritten) return report;
    // The last guard: read back as a restore reads it. An entry that does not come back exactly
    // stays in the registry, and the pair is written again without it, so it holds exactly what
    // is deleted.
    std::vector<bool> restorable = RestorableFromPair(basePath, written);
    report.seconds.checked += laps.Next();
    if (std::find(restorable.begin(), restorable.end(), false) == restorable.end()) break;
    writer.FilePath(basePath);
    size_t kept = 0;
    for (size_t k = 0; k < written.size(); ++k) {
      if (!restorable[k]) {
        left[rowOfEntry[k]] = RowOutcome::NotRestorable;
        continue;
      }
      writer.AddEntry(std::move(written[k]));
      rowOfEntry[kept++] = rowOfEntry[k];
    }
    rowOfEntry.resize(kept);
  }

  // What the pair recorded of each row; the entries' texts are let go.
  std::vector<std::optional<engine::TypedData>> inPair(rows.size());
  for (size_t k = 0; k < written.size(); ++k) inPair[rowOfEntry[k]] = std::move(written[k].typed);
  written.clear();
  written.shrink_to_fit();
  report.seconds.checked += laps.Next();

  bool pairHoldsMore = false;  // an entry of the pair that was not deleted after all
  std::vector<BYTE> buffer;
  // Back to front: a key's rows come in the order its values are listed, and the registry keeps
  // them in an array, so deleting the last moves none of the others where deleting the first
  // moves all of them (a Run key with thousands of entries made that most of the repair's time).
  for (size_t i = rows.size(); i-- > 0;) {
    RowOutcome outcome = left[i];
    if (!isChecked(i)) {
      outcome = RowOutcome::LeftUnchecked;
    } else if (outcome == RowOutcome::None) {
      // Read once more just before the delete: only what the pair holds is deleted.
      const double before = laps.Peek();
      outcome = CompareNow(rows[i], *inPair[i], keys, &buffer);
      report.seconds.compared += laps.Peek() - before;
      if (outcome == RowOutcome::None)
        outcome = DeleteNow(rows[i], *inPair[i], keys) ? RowOutcome::Deleted : RowOutcome::Failed;
      pairHoldsMore = pairHoldsMore || outcome != RowOutcome::Deleted;
    }
    report.outcomes[i] = outcome;
    switch (outcome) {
      case RowOutcome::Deleted: ++report.fixed; break;
      case RowOutcome::LeftUnchecked: ++report.ignored; break;
      case RowOutcome::Failed: ++report.failed; break;
      default: ++report.leftAlone; break;
    }
  }
  keys.Close();
  report.seconds.deleted = laps.Next();

  // An entry that changed, went or could not be deleted after the pair was written stays in the
  // registry, so it leaves the pair: a new pair with the deleted entries only takes the place of
  // the old one, which stays if that fails (it holds every deleted entry too).
  if (pairHoldsMore) {
    const std::wstring staged = engine::RewriteStagingBase(basePath);
    writer.FilePath(staged);
    for (size_t i = 0; i < rows.size(); ++i)
      if (report.outcomes[i] == RowOutcome::Deleted) writer.AddEntry(EntryOf(rows[i], std::move(inPair[i])));
    if (writer.EntryCount() == 0) {
      // Nothing was deleted after all: no pair stays.
      engine::RemovePair(basePath);
      report.backupWritten = false;
    } else if (writer.DoBackUP()) {
      engine::SwapInPair(staged, basePath);
    }
    report.seconds.written += laps.Next();
  }
  // Past the writing, no pair means there was nothing to back up: not a failure.
  if (!report.backupWritten) {
    report.nothingToBackUp = true;
    report.basePath.clear();
  }
  return report;
}

}  // namespace wizard
