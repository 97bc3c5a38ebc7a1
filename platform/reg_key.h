#pragma once
// The one owner of an open registry key: closed on every path.
#include <windows.h>
#include <string>

namespace platform {

class RegKey {
 public:
  RegKey() = default;
  explicit RegKey(HKEY owned) : key_(owned) {}
  RegKey(const RegKey&) = delete;
  RegKey& operator=(const RegKey&) = delete;
  RegKey(RegKey&& other) noexcept : key_(other.Release()) {}
  RegKey& operator=(RegKey&& other) noexcept {
    if (this != &other) { Close(); key_ = other.Release(); }
    return *this;
  }
  ~RegKey() { Close(); }

  LSTATUS Open(HKEY root, const std::wstring& subKey, REGSAM access) {
    Close();
    return RegOpenKeyExW(root, subKey.c_str(), 0, access, &key_);
  }
  // Opens the key, creating it and any missing parents; disposition may be null.
  LSTATUS Create(HKEY root, const std::wstring& subKey, REGSAM access, DWORD* disposition = nullptr) {
    Close();
    return RegCreateKeyExW(root, subKey.c_str(), 0, nullptr, 0, access, nullptr, &key_, disposition);
  }
  void Close() {
    if (key_) { RegCloseKey(key_); key_ = nullptr; }
  }
  HKEY Release() { HKEY k = key_; key_ = nullptr; return k; }
  HKEY get() const { return key_; }
  explicit operator bool() const { return key_ != nullptr; }

 private:
  HKEY key_ = nullptr;
};

}  // namespace platform
