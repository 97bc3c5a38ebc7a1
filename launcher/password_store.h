#pragma once
// The launcher's lock: the per-user store keeps only a salted PBKDF2-SHA256 hash of the password,
// "$pbkdf2-sha256$<iterations>$<salt hex>$<hash hex>". A value in any other form is a clear-text
// password of an earlier version: it is hashed and written back the first time it is read.
// A lock against casual use only: whoever can edit the user's registry can clear it.
#include <optional>
#include <string>

namespace launcher {

inline constexpr const wchar_t* kPasswordKey = L"GdqmoUdIyi";
// One check costs well under a second under Wine.
inline constexpr unsigned long kPasswordIterations = 100000;

// The stored hash after any migration; "" when no password is set.
std::wstring ReadStoredLock();
bool PasswordSet();
// Whether the typed text is the password (exact, case-sensitive); false when none is set.
bool CheckPassword(const std::wstring& typed);
// Stores the hash of a new password (blanks only are a password too); false when the write failed.
bool SavePassword(const std::wstring& password);
// Stores the empty text: no password. False when the write failed.
bool ClearPassword();

// The hash form of a password with a fresh random salt; nullopt when the system cannot derive it.
std::optional<std::wstring> HashPassword(const std::wstring& password, unsigned long iterations = kPasswordIterations);
// Whether the text matches a stored hash form; a malformed form matches nothing.
bool VerifyPassword(const std::wstring& typed, const std::wstring& stored);
bool IsHashForm(const std::wstring& stored);

}  // namespace launcher
