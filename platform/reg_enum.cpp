/*
 * Fills reusable name and data buffers from RegEnumKeyExW and RegEnumValueW, growing them on
 * ERROR_MORE_DATA, and turns value data into text that can be matched. Call EnumKey or EnumValue
 * first, then read the result through the accessors until the next call overwrites it.
 */
#include "platform/reg_enum.h"

#include <cstdio>
#include <cstring>
#include <new>

namespace platform {

namespace {
// Longest value name the registry allows, plus the NUL; key names are far shorter.
constexpr DWORD kNameChars = 16384;
// Starting size of the data buffer in bytes; EnumValue grows it when a value's data is larger, and
// it never shrinks back.
constexpr DWORD kInitialData = 4096;
// A value that changes size between two reads is read again at most this often.
constexpr int kDataRetries = 4;
}  // namespace

const HKEY kRegistryRoots[7] = {HKEY_CLASSES_ROOT,      HKEY_CURRENT_USER,   HKEY_LOCAL_MACHINE, HKEY_USERS,
                                HKEY_PERFORMANCE_DATA, HKEY_CURRENT_CONFIG, HKEY_DYN_DATA};

// kNameChars + 1 leaves room for the NUL written right after a name of full length.
RegEnumBuffers::RegEnumBuffers() : name_(kNameChars + 1), data_(kInitialData) {}

LSTATUS RegEnumBuffers::EnumKey(HKEY key, DWORD index) {
  for (;;) {
    nameLength_ = static_cast<DWORD>(name_.size());
    const LSTATUS rc = RegEnumKeyExW(key, index, name_.data(), &nameLength_, nullptr, nullptr, nullptr, nullptr);
    // Each ERROR_MORE_DATA doubles the buffer until it passes 4 * kNameChars (65536): 16385
    // becomes 32770, then 65540. After that the status is returned as it stands.
    if (rc != ERROR_MORE_DATA || name_.size() > 4 * kNameChars) {
      // On failure the length is zeroed, so Name() reads as empty instead of leftover text.
      if (rc != ERROR_SUCCESS) nameLength_ = 0;
      name_[nameLength_] = L'\0';
      return rc;
    }
    name_.resize(name_.size() * 2);
  }
}

LSTATUS RegEnumBuffers::EnumValue(HKEY key, DWORD index, bool withData) {
  LSTATUS rc = ERROR_MORE_DATA;
  // At most kDataRetries + 1 calls. Only data_ grows, to the reported size plus 64 bytes; an
  // ERROR_MORE_DATA that asks for no more data just repeats the same call.
  for (int attempt = 0; attempt <= kDataRetries && rc == ERROR_MORE_DATA; ++attempt) {
    nameLength_ = static_cast<DWORD>(name_.size());
    dataSize_ = withData ? static_cast<DWORD>(data_.size()) : 0;
    rc = RegEnumValueW(key, index, name_.data(), &nameLength_, nullptr, &type_, withData ? data_.data() : nullptr,
                       withData ? &dataSize_ : nullptr);
    if (rc == ERROR_MORE_DATA && withData && dataSize_ > data_.size()) {
      try {
        data_.resize(dataSize_ + 64);
      } catch (const std::bad_alloc&) {
        // Out of memory ends the retries, and the ERROR_MORE_DATA path below empties the results.
        break;
      }
    }
  }
  if (rc != ERROR_SUCCESS) {
    nameLength_ = 0;
    dataSize_ = 0;
  }
  name_[nameLength_] = L'\0';
  if (!withData) dataSize_ = 0;
  return rc;
}

bool HasDataText(DWORD type) {
  return type == REG_SZ || type == REG_EXPAND_SZ || type == REG_MULTI_SZ || type == REG_DWORD;
}

std::wstring GetDataText(DWORD type, const BYTE* data, DWORD size) {
  switch (type) {
    case REG_SZ:
    case REG_EXPAND_SZ:
    case REG_MULTI_SZ: {
      // A trailing odd byte is dropped: 7 bytes give 3 characters.
      const size_t chars = size / sizeof(wchar_t);
      std::wstring text(chars, L'\0');
      if (chars) std::memcpy(text.data(), data, chars * sizeof(wchar_t));
      const size_t nul = text.find(L'\0');
      if (nul != std::wstring::npos) text.resize(nul);
      return text;
    }
    case REG_DWORD: {
      DWORD value = 0;
      // At most four bytes are copied; shorter data fills the first bytes and the rest stay zero.
      if (data) std::memcpy(&value, data, size < sizeof(value) ? size : sizeof(value));
      wchar_t buf[32];
      // Unsigned hex, then the signed reading: 0xFFFFFFFF prints as 0xFFFFFFFF(-1).
      std::swprintf(buf, 32, L"0x%08X(%d)", static_cast<unsigned>(value), static_cast<int>(static_cast<LONG>(value)));
      return buf;
    }
    default:
      return std::wstring();
  }
}

}  // namespace platform
