#pragma once
// Reading one backup's own-format file for the Restore Manager: finding it beside its ".reg"
// partner and taking its rows through the one backup reader of the engine.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/backup_format.h"

namespace restore {

using engine::BackupFormat;
// A row is the entry as the reader gives it; an unreadable one fails its restore and its delete.
using BackupRow = engine::BackupEntry;

// The own-format partner of a backup's ".reg" file: folder, "\", and the file name with only a
// trailing ".reg" (any case) turned into ".rvreg". A name without it is taken as it is.
std::wstring OwnFormatPath(const std::wstring& folder, const std::wstring& regFileName);
// The pair's base path (without extension) of an own-format path: a trailing ".rvreg" removed.
std::wstring PairBasePath(const std::wstring& ownFormatPath);

struct BackupFile {
  BackupFormat format = BackupFormat::None;
  std::int32_t keysCount = 0;  // what a count line announces; 0 when none is known
  std::vector<BackupRow> rows;
};

// Called once per line with the rows read so far: the caller's chance to show progress and let
// the message loop run (it decides how often).
using ReadStep = std::function<void(const BackupFile& sofar)>;

// Reads the own-format file at path. Nothing when it cannot be read or its format is not
// recognised.
std::optional<BackupFile> ReadBackupFile(const std::wstring& path, const ReadStep& step = {});

}  // namespace restore
