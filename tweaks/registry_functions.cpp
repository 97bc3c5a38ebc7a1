/*
 * Reads, writes, creates and deletes registry keys and values named by a full key path, which the
 * platform splits into a root and a sub key; a path with no root is refused. Operations record
 * their status in code_. Reads also set readStatus_ and the tool-wide lastGetSucceeded flag
 * through ReadEnded. Failures show a message box only when display_ is set. Reads return a
 * RegResult that is empty, a boolean, an integer or text, and a failed read returns the text
 * "Error".
 */
#include "tweaks/registry_functions.h"

#include <vector>

#include "platform/advanced_registry.h"
#include "platform/program_title.h"
#include "platform/reg_key.h"
#include "platform/reg_read.h"
#include "platform/services.h"
#include "tweaks/tool_state.h"

namespace tweaks {

namespace {

// A text is read into this many characters, its terminating NUL included.
constexpr DWORD kStringChars = 255;

}  // namespace

// The flag lives in the tool state, so it reflects the last read made by any RegistryFunctions
// object.
bool LastGetSucceeded() { return ThisTool().lastGetSucceeded; }

// Only a Boolean true gives true; an Integer 1 or the text "True" gives false.
bool RegResult::IsTrue() const { return kind_ == Kind::Boolean && boolean_; }

std::wstring RegResult::ToText() const {
  switch (kind_) {
    case Kind::Boolean: return boolean_ ? L"True" : L"False";
    case Kind::Integer: return std::to_wstring(integer_);
    case Kind::Text: return text_;
    case Kind::Empty: break;
  }
  return {};
}

void RegistryFunctions::Warn(LSTATUS code) {
  // The message box has no owner and shows the error code's text under the program title.
  if (display_)
    platform::Services().ShowMessage(nullptr, platform::RegErrorText(code), platform::ProgramTitle(),
                                     MB_OK | MB_ICONEXCLAMATION);
}

void RegistryFunctions::ReadEnded(LSTATUS code) {
  code_ = code;
  ThisTool().lastGetSucceeded = code == ERROR_SUCCESS;
  // Keeping Missing apart from Unreadable lets a caller tell an absent value from one it could not
  // read.
  if (code == ERROR_SUCCESS)
    readStatus_ = ReadStatus::Found;
  else if (code == ERROR_FILE_NOT_FOUND)
    readStatus_ = ReadStatus::Missing;
  else
    readStatus_ = ReadStatus::Unreadable;
}

bool RegistryFunctions::WriteValue(const std::wstring& key, const std::wstring& name, DWORD type,
                                   const void* data, DWORD size) {
  const platform::KeyPathParts p = platform::SplitKeyPath(key);
  if (!p.root) return false;
  platform::RegKey k;
  // When the key cannot be opened, it is created with read access first. The create result is
  // ignored, and the write-access open below reports any failure.
  if (k.Open(p.root, p.subKey, KEY_READ) != ERROR_SUCCESS) {
    platform::RegKey made;
    made.Create(p.root, p.subKey, KEY_READ);
  }
  code_ = k.Open(p.root, p.subKey, KEY_WRITE);
  if (code_ != ERROR_SUCCESS) {
    Warn(code_);
    return false;
  }
  // size comes from the caller, in bytes, with any terminator included.
  code_ = RegSetValueExW(k.get(), name.c_str(), 0, type, static_cast<const BYTE*>(data), size);
  if (code_ != ERROR_SUCCESS) {
    Warn(code_);
    return false;
  }
  return true;
}

bool RegistryFunctions::SetDWordValue(const std::wstring& key, const std::wstring& name, std::int32_t value) {
  // A negative value is stored as its two's-complement bits: -1 becomes 0xFFFFFFFF.
  const DWORD data = static_cast<DWORD>(value);
  return WriteValue(key, name, REG_DWORD, &data, sizeof(data));
}

bool RegistryFunctions::SetStringValue(const std::wstring& key, const std::wstring& name, const std::wstring& text) {
  // Example: "on" is 3 characters × 2 = 6 bytes, the NUL included.
  return WriteValue(key, name, REG_SZ, text.c_str(), static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
}

bool RegistryFunctions::SetBinaryValue(const std::wstring& key, const std::wstring& name, const std::wstring& bytes) {
  const platform::KeyPathParts p = platform::SplitKeyPath(key);
  if (!p.root) return false;
  platform::RegKey k;
  // Unlike WriteValue, this opens the key without creating it first.
  code_ = k.Open(p.root, p.subKey, KEY_WRITE);
  if (code_ != ERROR_SUCCESS) {
    Warn(code_);
    return false;
  }
  // Nothing to write, or a character that is no byte, is refused before any write.
  if (bytes.empty()) return false;
  std::vector<BYTE> data;
  data.reserve(bytes.size());
  for (wchar_t c : bytes) {
    // Each character becomes one byte, so L"\x01\xFF" gives 01 FF and L"\x100" is refused. A
    // refusal shows no warning, and code_ keeps the success of the open.
    if (c > 0xFF) return false;
    data.push_back(static_cast<BYTE>(c));
  }
  code_ = RegSetValueExW(k.get(), name.c_str(), 0, REG_BINARY, data.data(), static_cast<DWORD>(data.size()));
  if (code_ != ERROR_SUCCESS) {
    Warn(code_);
    return false;
  }
  return true;
}

bool RegistryFunctions::BeginRead(const std::wstring& key, platform::RegKey& opened, LSTATUS* code) {
  const platform::KeyPathParts p = platform::SplitKeyPath(key);
  // The flag is set true before any open, so a path with no root leaves it true while readStatus_
  // is Unreadable.
  ThisTool().lastGetSucceeded = true;
  if (!p.root) {
    // Nothing was read: the row is not taken as found.
    code_ = ERROR_INVALID_PARAMETER;
    readStatus_ = ReadStatus::Unreadable;
    *code = code_;
    return false;
  }
  *code = opened.Open(p.root, p.subKey, KEY_READ);
  return true;
}

RegResult RegistryFunctions::ReadFailed(LSTATUS code) {
  ReadEnded(code);
  Warn(code);
  return RegResult::Text(L"Error");
}

RegResult RegistryFunctions::GetDWordValue(const std::wstring& key, const std::wstring& name) {
  platform::RegKey k;
  LSTATUS code = ERROR_SUCCESS;
  // A path with no root gives an empty result and no warning.
  if (!BeginRead(key, k, &code)) return {};
  if (code != ERROR_SUCCESS) return ReadFailed(code);
  DWORD number = 0;
  DWORD size = sizeof(number);
  // The number comes back as signed: 0xFFFFFFFF becomes -1.
  code = platform::ReadValueInto(k.get(), name, &number, &size);
  if (code != ERROR_SUCCESS) return ReadFailed(code);
  ReadEnded(code);
  return RegResult::Integer(static_cast<std::int32_t>(number));
}

RegResult RegistryFunctions::GetStringValue(const std::wstring& key, const std::wstring& name) {
  platform::RegKey k;
  LSTATUS code = ERROR_SUCCESS;
  if (!BeginRead(key, k, &code)) return {};
  if (code != ERROR_SUCCESS) return ReadFailed(code);
  // The buffer holds 255 characters, NUL included, which is 510 bytes.
  std::wstring buffer(kStringChars, L' ');
  DWORD size = kStringChars * sizeof(wchar_t);
  code = platform::ReadValueInto(k.get(), name, buffer.data(), &size);
  if (code != ERROR_SUCCESS) return ReadFailed(code);
  ReadEnded(code);
  // The stored text up to its terminating NUL (a text stored without one is taken whole).
  return RegResult::Text(platform::TextOfData(buffer.data(), size));
}

RegResult RegistryFunctions::GetBinaryValue(const std::wstring& key, const std::wstring& name) {
  platform::RegKey k;
  LSTATUS code = ERROR_SUCCESS;
  if (!BeginRead(key, k, &code)) return {};
  if (code != ERROR_SUCCESS) return ReadFailed(code);
  platform::RawValue value;
  code = platform::ReadRawValue(k.get(), name, &value);
  if (code != ERROR_SUCCESS) return ReadFailed(code);
  ReadEnded(code);
  // Each stored byte becomes one wide character from 0 to 255, which is the reverse of
  // SetBinaryValue.
  return RegResult::Text(std::wstring(value.data.begin(), value.data.end()));
}

bool RegistryFunctions::CreateKey(const std::wstring& key) {
  const platform::KeyPathParts p = platform::SplitKeyPath(key);
  if (!p.root) return false;
  platform::RegKey k;
  // A failure shows no warning here; only code_ records it.
  code_ = k.Create(p.root, p.subKey, KEY_READ);
  return code_ == ERROR_SUCCESS;
}

bool RegistryFunctions::DeleteKey(const std::wstring& key) {
  // No value means the path had no root, and code_ is left as it was.
  const std::optional<LSTATUS> code = platform::DeleteKeyAtPath(key);
  if (!code) return false;
  code_ = *code;
  if (code_ != ERROR_SUCCESS) Warn(code_);
  return code_ == ERROR_SUCCESS;
}

bool RegistryFunctions::DeleteKeyValue(const std::wstring& key, const std::wstring& name) {
  const std::optional<LSTATUS> code = platform::DeleteValueAtPath(key, name);
  if (!code) return false;
  code_ = *code;
  if (code_ != ERROR_SUCCESS) Warn(code_);
  return code_ == ERROR_SUCCESS;
}

RegResult RegistryFunctions::KeyExist(const std::wstring& key) {
  const platform::KeyPathParts p = platform::SplitKeyPath(key);
  if (!p.root) return {};
  platform::RegKey k;
  // A key that cannot be opened gives an empty result rather than false, though IsTrue is false
  // either way.
  if (k.Open(p.root, p.subKey, KEY_READ) != ERROR_SUCCESS) return {};
  return RegResult::Boolean(true);
}

RegResult RegistryFunctions::KeyValueExist(const std::wstring& key, const std::wstring& name) {
  const platform::KeyPathParts p = platform::SplitKeyPath(key);
  if (!p.root) return {};
  platform::RegKey k;
  if (k.Open(p.root, p.subKey, KEY_READ) != ERROR_SUCCESS) return {};
  // The type is not wanted: only whether the value can be queried.
  return RegResult::Boolean(platform::QueryValueType(k.get(), name, nullptr) == ERROR_SUCCESS);
}

}  // namespace tweaks
