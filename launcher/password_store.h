#pragma once
// The launcher's lock: the per-user store keeps only a salted PBKDF2-SHA256 hash of the password,
// "$pbkdf2-sha256$<iterations>$<salt hex>$<hash hex>". A value that does not parse but looks meant
// as a hash (it holds "pbkdf2" or the form's tail, is a beginning of its prefix, or begins as one
// with another name), or whose cost lies outside the accepted range, is a damaged lock that nothing
// opens. Any other value is a clear-text password of an earlier version: it is hashed and written
// back the first time it is read, unless it could never have been typed as a password (then it is
// damaged).
// A lock against casual use only: whoever can edit the user's registry can clear it.
#include <optional>
#include <string>

namespace launcher {

inline constexpr const wchar_t* kPasswordKey = L"GdqmoUdIyi";
// One check costs well under a second under Wine.
inline constexpr unsigned long kPasswordIterations = 100000;
// A stored cost outside this range is refused before any derivation, so no value can hang the
// prompt; a password is at most this long (the edit boxes take no more).
inline constexpr unsigned long kMinIterations = 10000, kMaxIterations = 400000;
inline constexpr size_t kMaxPasswordChars = 256;

enum class LockState { None, Set, Damaged };
// What the store holds, after migrating a clear-text password of before.
LockState ReadLockState();
// A lock is set or damaged: the launcher asks before it shows.
bool PasswordSet();
// Whether the typed text is the password (exact, case-sensitive); false when none is set, the lock
// is damaged or the text is no acceptable password.
bool CheckPassword(const std::wstring& typed);
// Stores the hash of a new password (blanks only are a password too); false when the text is no
// acceptable password or the write failed.
bool SavePassword(const std::wstring& password);
// Stores the empty text: no password. False when the write failed.
bool ClearPassword();

// The hash form of a password with a fresh random salt; nullopt when the system cannot derive it.
std::optional<std::wstring> HashPassword(const std::wstring& password, unsigned long iterations = kPasswordIterations);
// Whether the text matches a stored hash form; a malformed form matches nothing.
bool VerifyPassword(const std::wstring& typed, const std::wstring& stored);
bool IsHashForm(const std::wstring& stored);
// 1 to kMaxPasswordChars characters, no NUL and no lone surrogate: two different acceptable texts
// never derive the same key.
bool AcceptablePassword(const std::wstring& text);
// How many keys this process has derived (a refused value derives none).
unsigned long long KeyDerivations();

}  // namespace launcher
