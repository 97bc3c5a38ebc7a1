#pragma once
// Reading one backup's own-format file for the Restore Manager: finding it beside its ".reg"
// partner, telling its format, and turning its entry lines into rows. The file is read once; the
// format is told from the same lines the rows come from.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/backup_format.h"

namespace restore {

// 0 none recognised; 1 the older three-field format; 2 the six-field format (with an optional
// 7th field of typed data).
enum class BackupFormat : int { None = 0, Old = 1, Current = 2 };

// Separator of the older format's three fields.
inline constexpr const wchar_t* kOldFieldSeparator = L"*_P@T_*";

struct BackupRow {
  std::wstring root, subKey, name, data, risk, description;
  // The 7th field: present (even empty of sense) and, when it parses, its typed data.
  bool hasTypedField = false;
  std::optional<engine::TypedData> typed;

  // A 7th field that does not parse: the row cannot be given back exactly.
  bool TypedFieldDamaged() const { return hasTypedField && !typed; }
  // A whole key for restore and delete: by its typed field when it has one ("key..."), otherwise
  // by its description ("File Extensions" in any case, the fixed English text).
  bool WholeKey() const;
};

// The own-format partner of a backup's ".reg" file: folder, "\", and the file name with only a
// trailing ".reg" (any case) turned into ".rvreg". A name without it is taken as it is.
std::wstring OwnFormatPath(const std::wstring& folder, const std::wstring& regFileName);
// The pair's base path (without extension) of an own-format path: a trailing ".rvreg" removed.
std::wstring PairBasePath(const std::wstring& ownFormatPath);

// ";", "//", "'" or "rem" (any case) at the start.
bool IsCommentLine(const std::wstring& line);
// "HKEY" (any case) at the start.
bool IsKeyLine(const std::wstring& line);
// The number of a "//...KeysCount...= n" line; 0 for any other line, a number that is not one, or
// one outside 32 bits.
std::int32_t ReadKeysCount(const std::wstring& line);

// The format of the first line that is neither empty nor a comment (lines trimmed of blanks);
// None when there is none or it holds neither separator.
BackupFormat DetectBackupFormat(const std::vector<std::wstring>& lines);

// One entry line split into a row. A short line gives empty fields; a line without a separator
// gives a row with every field empty.
BackupRow ParseOldLine(const std::wstring& line);
BackupRow ParseCurrentLine(const std::wstring& line);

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
