#include "launcher/password_store.h"

#include <windows.h>
#include <bcrypt.h>

#include <cwchar>
#include <string_view>
#include <vector>

#include "launcher/identity.h"
#include "platform/text_case.h"
#include "platform/user_settings.h"

namespace launcher {

namespace {

constexpr const wchar_t* kPrefix = L"$pbkdf2-sha256$";
constexpr size_t kSaltBytes = 16, kHashBytes = 32;

using Bytes = std::vector<unsigned char>;

std::wstring Hex(const Bytes& bytes) {
  static const wchar_t kDigits[] = L"0123456789abcdef";
  std::wstring text;
  for (unsigned char b : bytes) text += kDigits[b >> 4], text += kDigits[b & 15];
  return text;
}

std::optional<Bytes> FromHex(const std::wstring& text) {
  if (text.empty() || text.size() % 2) return std::nullopt;
  Bytes bytes;
  for (size_t i = 0; i < text.size(); i += 2) {
    int value = 0;
    for (int k = 0; k < 2; ++k) {
      const wchar_t c = text[i + k];
      const int d = c >= L'0' && c <= L'9' ? c - L'0' : c >= L'a' && c <= L'f' ? c - L'a' + 10 : -1;
      if (d < 0) return std::nullopt;
      value = value * 16 + d;
    }
    bytes.push_back(static_cast<unsigned char>(value));
  }
  return bytes;
}

// Strict: a lone surrogate refuses the conversion instead of becoming U+FFFD, which would make
// different texts one password.
std::optional<std::string> Utf8(const std::wstring& text) {
  if (text.empty()) return std::string();
  const int size = static_cast<int>(text.size());
  const int n = WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text.data(), size, nullptr, 0, nullptr, nullptr);
  if (n <= 0) return std::nullopt;
  std::string out(n, '\0');
  if (WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text.data(), size, out.data(), n, nullptr, nullptr) != n)
    return std::nullopt;
  return out;
}

bool LoneSurrogate(const std::wstring& text) {
  for (size_t i = 0; i < text.size(); ++i) {
    const wchar_t c = text[i];
    if (c >= 0xDC00 && c <= 0xDFFF) return true;
    if (c >= 0xD800 && c <= 0xDBFF) {
      if (i + 1 == text.size() || text[i + 1] < 0xDC00 || text[i + 1] > 0xDFFF) return true;
      ++i;
    }
  }
  return false;
}

unsigned long long g_derivations = 0;

std::optional<Bytes> Derive(const std::wstring& password, const Bytes& salt, unsigned long iterations) {
  if (!AcceptablePassword(password) || iterations < kMinIterations || iterations > kMaxIterations) return std::nullopt;
  auto secret = Utf8(password);
  if (!secret) return std::nullopt;
  ++g_derivations;
  BCRYPT_ALG_HANDLE alg = nullptr;
  if (!BCRYPT_SUCCESS(BCryptOpenAlgorithmProvider(&alg, BCRYPT_SHA256_ALGORITHM, nullptr, BCRYPT_ALG_HANDLE_HMAC_FLAG)))
    return std::nullopt;
  Bytes out(kHashBytes);
  const NTSTATUS status =
      BCryptDeriveKeyPBKDF2(alg, reinterpret_cast<PUCHAR>(secret->data()), static_cast<ULONG>(secret->size()),
                            const_cast<PUCHAR>(salt.data()), static_cast<ULONG>(salt.size()), iterations, out.data(),
                            static_cast<ULONG>(out.size()), 0);
  SecureZeroMemory(secret->data(), secret->size());
  BCryptCloseAlgorithmProvider(alg, 0);
  if (!BCRYPT_SUCCESS(status)) return std::nullopt;
  return out;
}

struct Parsed {
  unsigned long iterations;
  Bytes salt, hash;
};

std::optional<Parsed> Parse(const std::wstring& stored) {
  const std::wstring prefix = kPrefix;
  if (stored.compare(0, prefix.size(), prefix) != 0) return std::nullopt;
  const std::wstring rest = stored.substr(prefix.size());
  const size_t a = rest.find(L'$'), b = a == std::wstring::npos ? a : rest.find(L'$', a + 1);
  if (b == std::wstring::npos) return std::nullopt;
  const std::wstring count = rest.substr(0, a);
  if (count.empty() || count.size() > 6 || count.find_first_not_of(L"0123456789") != std::wstring::npos)
    return std::nullopt;
  Parsed p{std::wcstoul(count.c_str(), nullptr, 10), {}, {}};
  auto salt = FromHex(rest.substr(a + 1, b - a - 1)), hash = FromHex(rest.substr(b + 1));
  if (p.iterations < kMinIterations || p.iterations > kMaxIterations || !salt || salt->size() != kSaltBytes ||
      !hash || hash->size() != kHashBytes)
    return std::nullopt;
  p.salt = std::move(*salt);
  p.hash = std::move(*hash);
  return p;
}

bool HexDigit(wchar_t c) { return (c >= L'0' && c <= L'9') || (c >= L'a' && c <= L'f') || (c >= L'A' && c <= L'F'); }

// Length of the run of characters at `at` that pass `test`.
template <class Test>
size_t RunAt(const std::wstring& text, size_t at, Test test) {
  size_t n = 0;
  while (at + n < text.size() && test(text[at + n])) ++n;
  return n;
}

// "<digits>$<32 hex>$<hex>" anywhere: the hash form's tail, its head or its end cut off, whatever
// stands around it.
bool HoldsHashTail(const std::wstring& stored) {
  for (size_t at = stored.find(L'$'); at != std::wstring::npos; at = stored.find(L'$', at + 1)) {
    if (at == 0 || stored[at - 1] < L'0' || stored[at - 1] > L'9') continue;
    const size_t salt = at + 1, end = salt + 2 * kSaltBytes;
    if (RunAt(stored, salt, HexDigit) != 2 * kSaltBytes || end >= stored.size() || stored[end] != L'$') continue;
    if (RunAt(stored, end + 1, HexDigit) > 0) return true;
  }
  return false;
}

// Whether the value is meant as a hash, whole or not: a clear-text password of before never looked
// so, and taking a damaged hash for one would make its text the password and lock the owner out.
bool HashShaped(const std::wstring& stored) {
  const std::wstring lower = platform::LowerText(stored);
  if (lower.find(L"pbkdf2") != std::wstring::npos || HoldsHashTail(stored)) return true;
  // Cut short: a beginning of the form's prefix, blanks around it or not.
  const std::wstring trimmed = platform::TrimBlanks(lower);
  if (!trimmed.empty() && std::wstring_view(kPrefix).starts_with(trimmed)) return true;
  // "$<name>$<count>$...", its name mutated: still no password anyone typed.
  if (stored.empty() || stored[0] != L'$') return false;
  const size_t a = stored.find(L'$', 1), b = a == std::wstring::npos ? a : stored.find(L'$', a + 1);
  if (b == std::wstring::npos || b == a + 1) return false;
  return stored.find_first_not_of(L"0123456789", a + 1) == b;
}

std::wstring Stored() { return platform::GetSetting(kSettingsApp, kSettingsSection, kPasswordKey); }
bool Store(const std::wstring& value) { return platform::SaveSetting(kSettingsApp, kSettingsSection, kPasswordKey, value); }

}  // namespace

bool IsHashForm(const std::wstring& stored) { return Parse(stored).has_value(); }

bool AcceptablePassword(const std::wstring& text) {
  return !text.empty() && text.size() <= kMaxPasswordChars && text.find(L'\0') == std::wstring::npos &&
         !LoneSurrogate(text);
}

unsigned long long KeyDerivations() { return g_derivations; }

std::optional<std::wstring> HashPassword(const std::wstring& password, unsigned long iterations) {
  if (!AcceptablePassword(password)) return std::nullopt;
  Bytes salt(kSaltBytes);
  if (!BCRYPT_SUCCESS(BCryptGenRandom(nullptr, salt.data(), static_cast<ULONG>(salt.size()),
                                      BCRYPT_USE_SYSTEM_PREFERRED_RNG)))
    return std::nullopt;
  const auto hash = Derive(password, salt, iterations);
  if (!hash) return std::nullopt;
  return kPrefix + std::to_wstring(iterations) + L"$" + Hex(salt) + L"$" + Hex(*hash);
}

bool VerifyPassword(const std::wstring& typed, const std::wstring& stored) {
  const auto parsed = Parse(stored);
  if (!parsed) return false;
  const auto hash = Derive(typed, parsed->salt, parsed->iterations);
  if (!hash) return false;
  // Every byte is compared, so the time taken tells nothing of where a wrong entry differs.
  unsigned char difference = 0;
  for (size_t i = 0; i < kHashBytes; ++i) difference |= static_cast<unsigned char>((*hash)[i] ^ parsed->hash[i]);
  return difference == 0;
}

LockState ReadLockState() {
  std::wstring stored = Stored();
  if (stored.empty()) return LockState::None;
  if (IsHashForm(stored)) return LockState::Set;
  // Only a value that can be neither a hash nor anything but a password of before is migrated.
  if (HashShaped(stored) || !AcceptablePassword(stored)) return LockState::Damaged;
  // An earlier version kept the password in the clear: hash it and write the hash over it.
  if (const auto hash = HashPassword(stored)) Store(*hash);
  SecureZeroMemory(stored.data(), stored.size() * sizeof(wchar_t));
  return LockState::Set;
}

bool PasswordSet() { return ReadLockState() != LockState::None; }

bool CheckPassword(const std::wstring& typed) {
  if (!AcceptablePassword(typed) || ReadLockState() != LockState::Set) return false;
  const std::wstring stored = Stored();
  if (IsHashForm(stored)) return VerifyPassword(typed, stored);
  // Left in the clear only when its hash could not be written: still locked, still compared evenly.
  if (typed.size() != stored.size()) return false;
  wchar_t difference = 0;
  for (size_t i = 0; i < stored.size(); ++i) difference |= typed[i] ^ stored[i];
  return difference == 0;
}

bool SavePassword(const std::wstring& password) {
  const auto hash = HashPassword(password);
  return hash && Store(*hash) && Stored() == *hash;
}

bool ClearPassword() { return Store(L"") && Stored().empty(); }

}  // namespace launcher
