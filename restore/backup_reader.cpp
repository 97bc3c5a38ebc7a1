/*
 * Maps a backup's ".reg" name to its ".rvreg" partner in the same folder and back to a base path,
 * and reads a partner file into a BackupFile through engine::BackupFileReader.
 */
#include "restore/backup_reader.h"

#include "platform/text_case.h"

namespace restore {

namespace {

bool EndsWithNoCase(const std::wstring& text, const std::wstring& suffix) {
  return text.size() >= suffix.size() &&
         platform::LowerText(text.substr(text.size() - suffix.size())) == platform::LowerText(suffix);
}

}  // namespace

// "a.REG" gives folder + "\a.rvreg". A name without the ".reg" ending only gets the folder prefix.
std::wstring OwnFormatPath(const std::wstring& folder, const std::wstring& regFileName) {
  std::wstring name = regFileName;
  if (EndsWithNoCase(name, L".reg")) name = name.substr(0, name.size() - 4) + L".rvreg";
  return folder + L"\\" + name;
}

std::wstring PairBasePath(const std::wstring& ownFormatPath) {
  if (EndsWithNoCase(ownFormatPath, L".rvreg")) return ownFormatPath.substr(0, ownFormatPath.size() - 6);
  return ownFormatPath;
}

// step sees the file after each Next, with format and key count as read so far; a null entry adds
// no row. Empty when the file cannot be opened, the reader failed, or no format was found.
std::optional<BackupFile> ReadBackupFile(const std::wstring& path, const ReadStep& step) {
  engine::BackupFileReader reader(path);
  if (!reader.IsOpen()) return std::nullopt;
  BackupFile file;
  std::optional<engine::BackupEntry> entry;
  while (reader.Next(&entry)) {
    if (entry) file.rows.push_back(std::move(*entry));
    file.format = reader.Format();
    file.keysCount = reader.KeysCount();
    if (step) step(file);
  }
  file.format = reader.Format();
  file.keysCount = reader.KeysCount();
  if (reader.Failed() || file.format == BackupFormat::None) return std::nullopt;
  return file;
}

}  // namespace restore
