// The launcher's lock store: only a salted hash is ever stored, a clear-text value of an earlier
// version is replaced by its hash on first read, blanks are a password of their own, and a
// damaged value is a lock that nothing opens and no key is derived for.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "launcher/identity.h"
#include "launcher/password_store.h"
#include "platform/user_settings.h"
#include "support/predef_override.h"
#include "support/scratch_key.h"

namespace {

// Fixture that gives one case its own settings store: a fresh scratch key, with HKEY_CURRENT_USER
// redirected to a sub key of it for as long as the Store lives. Raw and SetRaw read and write the
// stored password value directly, with no hashing, so a case can plant a legacy or damaged value
// and inspect what the store left behind.
struct Store {
  testsupport::ScratchKey scratch;
  // Members are built in declaration order: sub needs scratch, and cu needs sub, so moving these
  // lines would read an unbuilt member.
  std::wstring sub = scratch.SubKey() + L"\\CU";
  testsupport::PredefOverride cu{HKEY_CURRENT_USER, sub};
  std::wstring Raw() { return platform::GetSetting(launcher::kSettingsApp, launcher::kSettingsSection, launcher::kPasswordKey); }
  void SetRaw(const std::wstring& v) {
    ASSERT_TRUE(platform::SaveSetting(launcher::kSettingsApp, launcher::kSettingsSection, launcher::kPasswordKey, v));
  }
};

}  // namespace

TEST(PasswordStore, Table) {
  using launcher::LockState;
  // Hashed at the default cost. The offsets below assume this value has the form head, then a
  // salt, a '$' and a digest.
  const std::wstring good = *launcher::HashPassword(L"pw");  // a lock set to "pw"
  // head is 22 characters long. tail starts at the salt, so head.substr(0, 15) followed by another
  // cost and tail rebuilds the same lock with only its cost changed.
  const std::wstring head = L"$pbkdf2-sha256$100000$", tail = good.substr(head.size());
  std::wstring mutated = good;
  // Changes the sixth character of the salt, leaving the length and every '$' in place, so only
  // the content check can reject it.
  mutated[head.size() + 5] = L'G';
  // Each row sets up one store, then checks the read state, PasswordSet, one typed entry and what
  // the store holds afterwards.
  const struct {
    const wchar_t* name;
    const wchar_t* saved;  // through SavePassword; nullptr: stored as it stands below
    std::wstring raw;      // what is stored: a clear-text value of before, or a damaged lock
    std::wstring typed;
    LockState state;
    bool accepted;
  } cases[] = {
      {L"nothing stored", nullptr, L"", L"x", LockState::None, false},
      {L"the same text", L"Secret 1", L"", L"Secret 1", LockState::Set, true},
      {L"case counts", L"Secret", L"", L"secret", LockState::Set, false},
      {L"a prefix is not enough", L"Secret", L"", L"Secre", LockState::Set, false},
      {L"blanks only are a password", L"   ", L"", L"   ", LockState::Set, true},
      {L"other blanks are not", L"   ", L"", L"  ", LockState::Set, false},
      {L"beyond the ANSI code page", L"\x043F\x0430\x0440\x043E\x043B\x044C", L"",
       L"\x043F\x0430\x0440\x043E\x043B\x044C", LockState::Set, true},
      {L"the longest password", nullptr, std::wstring(256, L'p'), std::wstring(256, L'p'), LockState::Set, true},
      {L"a NUL does not end the text", L"pw", L"", std::wstring(L"pw\0x", 4), LockState::Set, false},
      {L"legacy clear text is accepted", nullptr, L"old pass", L"old pass", LockState::Set, true},
      {L"legacy clear text, wrong entry", nullptr, L"old pass", L"Old pass", LockState::Set, false},
      // A damaged lock opens to nothing, neither to the owner's password nor to its own text.
      {L"cost far above the range", nullptr, head.substr(0, 15) + L"999999999$" + tail, L"pw", LockState::Damaged, false},
      {L"cost just above the range", nullptr, head.substr(0, 15) + L"400001$" + tail, L"pw", LockState::Damaged, false},
      {L"cost below the range", nullptr, head.substr(0, 15) + L"9999$" + tail, L"pw", LockState::Damaged, false},
      {L"truncated hash", nullptr, good.substr(0, good.size() - 3), L"pw", LockState::Damaged, false},
      {L"truncated hash, its own text", nullptr, good.substr(0, good.size() - 3), good.substr(0, good.size() - 3),
       LockState::Damaged, false},
      {L"mutated hash", nullptr, mutated, mutated, LockState::Damaged, false},
      {L"mutated name", nullptr, L"$pbkdf3" + good.substr(7), L"pw", LockState::Damaged, false},
      {L"mutated first letter", nullptr, L"$qbkdf2" + good.substr(7), L"pw", LockState::Damaged, false},
      {L"legacy text beginning with $", nullptr, L"$ecret$1", L"$ecret$1", LockState::Set, true},
      // Hashes damaged in ways a clear-text password of before would not look: taking one for a
      // password would write its hash over the owner's lock and let the damaged text open it.
      {L"hash with a leading blank", nullptr, L" " + good, L" " + good, LockState::Damaged, false},
      {L"first $ dropped", nullptr, good.substr(1), good.substr(1), LockState::Damaged, false},
      {L"first $ changed", nullptr, L"#" + good.substr(1), L"#" + good.substr(1), LockState::Damaged, false},
      {L"junk before the hash", nullptr, L"xy" + good, L"xy" + good, LockState::Damaged, false},
      {L"name in other letters", nullptr, L"PBKDF2", L"PBKDF2", LockState::Damaged, false},
      {L"cut to its $", nullptr, L"$", L"$", LockState::Damaged, false},
      {L"cut to $p", nullptr, L"$p", L"$p", LockState::Damaged, false},
      {L"cut to $pbk", nullptr, L"$pbk", L"$pbk", LockState::Damaged, false},
      {L"cut to $pbkdf, blanks around", nullptr, L" $PBKDF ", L" $PBKDF ", LockState::Damaged, false},
      {L"the tail alone", nullptr, good.substr(head.size() - 8), good.substr(head.size() - 8), LockState::Damaged, false},
      {L"the tail behind junk", nullptr, L"sha$" + good.substr(head.size() - 8), L"pw", LockState::Damaged, false},
      {L"legacy text with $ and digits", nullptr, L"a$12$b", L"a$12$b", LockState::Set, true},
      {L"the tail without its $", nullptr, good.substr(head.size() - 7), good.substr(head.size() - 7),
       LockState::Damaged, false},
      {L"the tail, its digest cut short", nullptr, good.substr(head.size() - 8, 8 + 33 + 10),
       good.substr(head.size() - 8, 8 + 33 + 10), LockState::Damaged, false},
      {L"a digit, a salt and one hex digit", nullptr, L"7$" + tail.substr(0, 33) + L"f", L"pw", LockState::Damaged,
       false},
      {L"legacy text: 31 hex digits between the $", nullptr, L"7$" + std::wstring(31, L'a') + L"$b",
       L"7$" + std::wstring(31, L'a') + L"$b", LockState::Set, true},
      {L"legacy text: 33 hex digits between the $", nullptr, L"7$" + std::wstring(33, L'a') + L"$b",
       L"7$" + std::wstring(33, L'a') + L"$b", LockState::Set, true},
      {L"legacy text: no digit before the salt", nullptr, L"x$" + std::wstring(32, L'a') + L"$b",
       L"x$" + std::wstring(32, L'a') + L"$b", LockState::Set, true},
      {L"hash, NUL and junk", nullptr, good + std::wstring(1, L'\0') + L"junk", L"pw", LockState::Damaged, false},
      {L"half a hash", nullptr, L"$pbkdf2-sha256$1$zz$", L"$pbkdf2-sha256$1$zz$", LockState::Damaged, false},
      {L"64 KB legacy value", nullptr, std::wstring(65536, L'a'), std::wstring(65536, L'a'), LockState::Damaged, false},
      {L"legacy value with a NUL", nullptr, std::wstring(L"pw\0x", 4), L"pw", LockState::Damaged, false},
      {L"legacy value with a lone surrogate", nullptr, L"a\xD800", L"a\xD801", LockState::Damaged, false},
  };
  // The row's name is streamed into every assertion, so a failure reports which of the many rows
  // broke.
  for (const auto& c : cases) {
    // A new Store per row, so no value or migration from an earlier row is seen by the next one.
    Store s;
    // When both saved and raw are given, SetRaw runs second and overwrites the saved hash. Rows
    // here use only one of the two.
    if (c.saved) ASSERT_TRUE(launcher::SavePassword(c.saved)) << c.name;
    if (!c.raw.empty()) s.SetRaw(c.raw);
    // The counter is read after any SavePassword, so only derivations caused by reading and
    // checking are counted against a damaged lock.
    const unsigned long long before = launcher::KeyDerivations();
    // ReadLockState runs before CheckPassword. A legacy clear-text row is therefore expected to
    // come back Set even though its value is not yet a hash.
    EXPECT_EQ(launcher::ReadLockState(), c.state) << c.name;
    EXPECT_EQ(launcher::PasswordSet(), c.state != LockState::None) << c.name;
    EXPECT_EQ(launcher::CheckPassword(c.typed), c.accepted) << c.name;
    // Read after CheckPassword, so raw shows the value left behind by the read and check,
    // including any rewrite.
    const std::wstring raw = s.Raw();
    if (c.state == LockState::Damaged) {
      EXPECT_EQ(launcher::KeyDerivations(), before) << c.name << ": a damaged lock derives no key";
      // For a damaged lock, c.raw is exactly what SetRaw planted, so any rewrite, even one to a
      // valid hash, fails this check.
      EXPECT_EQ(raw, c.raw) << c.name << ": a damaged lock is never migrated";
    }
    if (c.state == LockState::Set) {
      // Every Set row ends in hash form, whether it was saved or planted as legacy clear text.
      // This proves the first read replaced the old text.
      EXPECT_TRUE(launcher::IsHashForm(raw)) << c.name << ": " << raw;
      // For legacy rows the secret is the planted clear text, which must no longer appear in the
      // store.
      const std::wstring secret = c.saved ? c.saved : c.raw;
      // Rows whose secret is only blanks are left out of the containment check. Every other secret
      // must not occur anywhere inside the stored hash.
      if (secret.find_first_not_of(L' ') != std::wstring::npos)
        EXPECT_EQ(raw.find(secret), std::wstring::npos) << c.name;
    }
  }
}

// Each refused text must fail to check, to save and to hash, with no key derived and the stored
// lock unchanged. The real lock must still open afterwards.
TEST(PasswordStore, TextsThatCouldMatchAnotherAreRefusedWithoutDerivingAKey) {
  // Each refused text next to the lock it would open if it were taken loosely: cut at the NUL, or
  // its lone surrogate turned into U+FFFD.
  const struct {
    const wchar_t* name;
    std::wstring refused, lock;
  } cases[] = {
      {L"NUL", std::wstring(L"pw\0", 3), L"pw"},
      {L"lone high surrogate", L"a\xD800", L"a\xFFFD"},
      {L"lone low surrogate", L"\xDC00" L"b", L"\xFFFD" L"b"},
      {L"longer than 256", std::wstring(257, L'p'), std::wstring(256, L'p')},
  };
  for (const auto& c : cases) {
    Store s;
    // The lock is the text the refused one would collapse to, so a loose comparison would make the
    // check below succeed.
    ASSERT_TRUE(launcher::SavePassword(c.lock)) << c.name;
    const std::wstring stored = s.Raw();
    const unsigned long long before = launcher::KeyDerivations();
    EXPECT_FALSE(launcher::CheckPassword(c.refused)) << c.name;
    // A refused save must leave the earlier hash in place, which the Raw comparison further down
    // confirms.
    EXPECT_FALSE(launcher::SavePassword(c.refused)) << c.name;
    EXPECT_FALSE(launcher::HashPassword(c.refused)) << c.name;
    EXPECT_EQ(launcher::KeyDerivations(), before) << c.name;
    EXPECT_EQ(s.Raw(), stored) << c.name;
    EXPECT_TRUE(launcher::CheckPassword(c.lock)) << c.name;
  }
  Store s;
  // A complete surrogate pair is accepted as input. This separates a well-formed non-BMP character
  // from the lone halves refused above.
  ASSERT_TRUE(launcher::SavePassword(L"a\xD83D\xDE00"));  // a whole pair is a character like any other
  const unsigned long long before = launcher::KeyDerivations();
  // The high half alone is a lone surrogate, so it is refused before any derivation rather than
  // compared against the stored hash.
  EXPECT_FALSE(launcher::CheckPassword(L"a\xD83D"));
  EXPECT_EQ(launcher::KeyDerivations(), before);
  EXPECT_TRUE(launcher::CheckPassword(L"a\xD83D\xDE00"));
}

TEST(PasswordStore, SaltedAndClearable) {
  Store s;
  ASSERT_TRUE(launcher::SavePassword(L"same"));
  const std::wstring first = s.Raw();
  ASSERT_TRUE(launcher::SavePassword(L"same"));
  // The same password saved twice gives two different stored values, so equal passwords cannot be
  // spotted by comparing what is stored.
  EXPECT_NE(s.Raw(), first) << "each save takes a new salt";
  // rfind(x, 0) == 0 is a starts-with test: a fresh save uses the default cost, written in decimal
  // between '$' signs.
  EXPECT_EQ(first.rfind(L"$pbkdf2-sha256$" + std::to_wstring(launcher::kPasswordIterations) + L"$", 0), 0u);
  EXPECT_TRUE(launcher::CheckPassword(L"same"));
  ASSERT_TRUE(launcher::ClearPassword());
  // Clearing leaves an empty value rather than a stale hash, and PasswordSet then reports no lock.
  EXPECT_EQ(s.Raw(), L"");
  EXPECT_FALSE(launcher::PasswordSet());
}

TEST(PasswordStore, MalformedHashesMatchNothing) {
  // Hashed at kMinIterations, so the malformed variants below keep every other field of a real
  // lock.
  const std::wstring good = *launcher::HashPassword(L"pw", launcher::kMinIterations);
  EXPECT_TRUE(launcher::VerifyPassword(L"pw", good));
  // In order: a zero cost with a two-character salt, a digest two characters short, a 64-character
  // digest of non-hex letters, and every field empty.
  const std::wstring bad[] = {
      L"$pbkdf2-sha256$0$00$" + good.substr(good.rfind(L'$') + 1),
      good.substr(0, good.size() - 2),
      good.substr(0, good.rfind(L'$')) + L"$" + std::wstring(64, L'g'),
      L"$pbkdf2-sha256$$$",
  };
  for (const auto& b : bad) EXPECT_FALSE(launcher::VerifyPassword(L"pw", b)) << b;
}
