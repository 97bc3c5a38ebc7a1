#pragma once
// The tweak tool's registry access by full path ("HKEY_CURRENT_USER\Control Panel\Desktop"):
// DWORD, binary and string values, keys, existence tests, and after every read the
// program-wide flag LastGetSucceeded. Failures come back as results; a warning box with the
// error's text only when asked for.
#include <windows.h>

#include <cstdint>
#include <string>

#include "platform/reg_key.h"

namespace tweaks {

// What a member gives back: nothing, a truth value, a number or a text.
class RegResult {
 public:
  enum class Kind { Empty, Boolean, Integer, Text };

  RegResult() = default;
  static RegResult Boolean(bool b) { RegResult r; r.kind_ = Kind::Boolean; r.boolean_ = b; return r; }
  static RegResult Integer(std::int32_t n) { RegResult r; r.kind_ = Kind::Integer; r.integer_ = n; return r; }
  static RegResult Text(std::wstring t) { RegResult r; r.kind_ = Kind::Text; r.text_ = std::move(t); return r; }

  Kind kind() const { return kind_; }
  // Empty and False test false; so do 0 and a text.
  bool IsTrue() const;
  // "" for empty, the decimal digits of a number, "True"/"False", or the text itself.
  std::wstring ToText() const;
  bool operator==(const RegResult&) const = default;

 private:
  Kind kind_ = Kind::Empty;
  bool boolean_ = false;
  std::int32_t integer_ = 0;
  std::wstring text_;
};

// How the last read of an instance ended. A value that is not there is told apart from one that
// is there but could not be read (no rights, too long, a path that names no root).
enum class ReadStatus { Found, Missing, Unreadable };

// True after a read that found its value (and after one whose path named no root), false after a
// read whose open or query failed. One flag for the whole program.
bool LastGetSucceeded();

class RegistryFunctions {
 public:
  void SetDisplayErrorMsg(bool show) { display_ = show; }

  // Writes create a missing key, but for the binary write.
  bool SetDWordValue(const std::wstring& key, const std::wstring& name, std::int32_t value);
  RegResult GetDWordValue(const std::wstring& key, const std::wstring& name);
  // One character per byte; every character must lie in 0..255 and there must be at least one.
  bool SetBinaryValue(const std::wstring& key, const std::wstring& name, const std::wstring& bytes);
  RegResult GetBinaryValue(const std::wstring& key, const std::wstring& name);
  bool SetStringValue(const std::wstring& key, const std::wstring& name, const std::wstring& text);
  // Texts of up to 254 characters; a longer one fails as "Error".
  RegResult GetStringValue(const std::wstring& key, const std::wstring& name);
  bool CreateKey(const std::wstring& key);
  bool DeleteKey(const std::wstring& key);
  bool DeleteKeyValue(const std::wstring& key, const std::wstring& name);
  RegResult KeyExist(const std::wstring& key);
  RegResult KeyValueExist(const std::wstring& key, const std::wstring& name);

  ReadStatus LastReadStatus() const { return readStatus_; }
  LSTATUS LastResultCode() const { return code_; }

 private:
  void Warn(LSTATUS code);
  // Ends a read: sets the flag and this instance's status from the code.
  void ReadEnded(LSTATUS code);
  // Starts a read: the flag set, the path split and its key opened (the result in *code); false,
  // with nothing to read, when the path names no root.
  bool BeginRead(const std::wstring& key, platform::RegKey& opened, LSTATUS* code);
  // Ends a read that failed: status, flag, warning box; the "Error" result.
  RegResult ReadFailed(LSTATUS code);
  bool WriteValue(const std::wstring& key, const std::wstring& name, DWORD type, const void* data, DWORD size);

  bool display_ = false;
  LSTATUS code_ = ERROR_SUCCESS;
  ReadStatus readStatus_ = ReadStatus::Found;
};

}  // namespace tweaks
