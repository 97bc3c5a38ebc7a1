#include "wizard/repair.h"

#include <cstdio>

#include "engine/advanced_registry.h"
#include "engine/reg_backup.h"

namespace wizard {

std::wstring BackupBaseName(const std::wstring& folder, const SYSTEMTIME& now) {
  wchar_t name[64];
  swprintf(name, 64, L"\\Backup (%04u-%02u-%02u %02u,%02u,%02u)", now.wYear, now.wMonth, now.wDay, now.wHour,
           now.wMinute, now.wSecond);
  return folder + name;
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

}  // namespace

bool BackupPairExists(const std::wstring& basePath) {
  return FileHasData(basePath + L".reg") && FileHasData(basePath + L".rvreg");
}

bool DeleteRow(const engine::DetectedError& row) {
  engine::AdvancedRegistryCM registry;
  if (row.IsWholeKey()) return registry.DeleteKey(row.HKEY_Root + L"\\" + row.Sub_Key);
  return registry.DeleteKeyValue(KeyPath(row), row.Value_Name);
}

RepairReport RepairRows(const std::vector<engine::DetectedError>& rows, const std::vector<bool>& checked,
                        const std::wstring& basePath) {
  RepairReport report;
  report.basePath = basePath;
  report.outcomes.assign(rows.size(), RowOutcome::None);
  auto isChecked = [&](size_t i) { return i < checked.size() && checked[i]; };

  engine::RegBackUPCM writer;
  writer.FilePath(basePath);
  for (size_t i = 0; i < rows.size(); ++i) {
    if (!isChecked(i)) continue;
    const engine::DetectedError& row = rows[i];
    writer.AddNew_Risk_Level(row.Risk_Level);
    writer.AddNew_HKEY_Root(row.HKEY_Root);
    writer.AddNew_Sub_Key(row.Sub_Key);
    writer.AddNew_Value_Name(row.Value_Name);
    writer.AddNew_Value_Data(row.Value_Data);
    writer.AddNew_Error_Description(row.Error_Description);
    writer.RecordTypedData(row.IsWholeKey());
  }
  EnsureFolderOf(basePath);
  report.backupWritten = writer.DoBackUP() && BackupPairExists(basePath);
  if (!report.backupWritten) return report;

  for (size_t i = 0; i < rows.size(); ++i) {
    if (!isChecked(i)) {
      report.outcomes[i] = RowOutcome::LeftUnchecked;
      ++report.ignored;
    } else if (DeleteRow(rows[i])) {
      report.outcomes[i] = RowOutcome::Deleted;
      ++report.fixed;
    } else {
      report.outcomes[i] = RowOutcome::Failed;
      ++report.failed;
    }
  }
  return report;
}

}  // namespace wizard
