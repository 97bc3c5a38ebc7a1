// The launcher's lock store: only a salted hash is ever stored, a clear-text value of an earlier
// version is replaced by its hash on first read, and blanks are a password of their own.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "launcher/identity.h"
#include "launcher/password_store.h"
#include "platform/user_settings.h"
#include "support/predef_override.h"
#include "support/scratch_key.h"

namespace {

struct Store {
  testsupport::ScratchKey scratch;
  std::wstring sub = scratch.SubKey() + L"\\CU";
  testsupport::PredefOverride cu{HKEY_CURRENT_USER, sub};
  std::wstring Raw() { return platform::GetSetting(launcher::kSettingsApp, launcher::kSettingsSection, launcher::kPasswordKey); }
  void SetRaw(const std::wstring& v) {
    ASSERT_TRUE(platform::SaveSetting(launcher::kSettingsApp, launcher::kSettingsSection, launcher::kPasswordKey, v));
  }
};

}  // namespace

TEST(PasswordStore, Table) {
  const struct {
    const wchar_t* name;
    const wchar_t* saved;   // through SavePassword; nullptr: stored as it stands below
    const wchar_t* legacy;  // a clear-text value of an earlier version
    const wchar_t* typed;
    bool set, accepted;
  } cases[] = {
      {L"nothing stored", nullptr, nullptr, L"x", false, false},
      {L"empty means none", nullptr, L"", L"", false, false},
      {L"the same text", L"Secret 1", nullptr, L"Secret 1", true, true},
      {L"case counts", L"Secret", nullptr, L"secret", true, false},
      {L"a prefix is not enough", L"Secret", nullptr, L"Secre", true, false},
      {L"blanks only are a password", L"   ", nullptr, L"   ", true, true},
      {L"other blanks are not", L"   ", nullptr, L"  ", true, false},
      {L"beyond the ANSI code page", L"\x043F\x0430\x0440\x043E\x043B\x044C", nullptr,
       L"\x043F\x0430\x0440\x043E\x043B\x044C", true, true},
      {L"legacy clear text is accepted", nullptr, L"old pass", L"old pass", true, true},
      {L"legacy clear text, wrong entry", nullptr, L"old pass", L"Old pass", true, false},
      {L"legacy text that looks half like a hash", nullptr, L"$pbkdf2-sha256$1$zz$", L"$pbkdf2-sha256$1$zz$", true, true},
  };
  for (const auto& c : cases) {
    Store s;
    if (c.saved) ASSERT_TRUE(launcher::SavePassword(c.saved)) << c.name;
    if (c.legacy) s.SetRaw(c.legacy);
    EXPECT_EQ(launcher::PasswordSet(), c.set) << c.name;
    EXPECT_EQ(launcher::CheckPassword(c.typed), c.accepted) << c.name;
    const std::wstring raw = s.Raw();
    if (c.set) {
      EXPECT_TRUE(launcher::IsHashForm(raw)) << c.name << ": " << raw;
      const std::wstring secret = c.saved ? c.saved : c.legacy;
      if (secret.find_first_not_of(L' ') != std::wstring::npos)
        EXPECT_EQ(raw.find(secret), std::wstring::npos) << c.name;
    }
  }
}

TEST(PasswordStore, SaltedAndClearable) {
  Store s;
  ASSERT_TRUE(launcher::SavePassword(L"same"));
  const std::wstring first = s.Raw();
  ASSERT_TRUE(launcher::SavePassword(L"same"));
  EXPECT_NE(s.Raw(), first) << "each save takes a new salt";
  EXPECT_EQ(first.rfind(L"$pbkdf2-sha256$" + std::to_wstring(launcher::kPasswordIterations) + L"$", 0), 0u);
  EXPECT_TRUE(launcher::CheckPassword(L"same"));
  ASSERT_TRUE(launcher::ClearPassword());
  EXPECT_EQ(s.Raw(), L"");
  EXPECT_FALSE(launcher::PasswordSet());
}

TEST(PasswordStore, MalformedHashesMatchNothing) {
  const std::wstring good = *launcher::HashPassword(L"pw", 1000);
  EXPECT_TRUE(launcher::VerifyPassword(L"pw", good));
  const std::wstring bad[] = {
      L"$pbkdf2-sha256$0$00$" + good.substr(good.rfind(L'$') + 1),
      good.substr(0, good.size() - 2),
      good.substr(0, good.rfind(L'$')) + L"$" + std::wstring(64, L'g'),
      L"$pbkdf2-sha256$$$",
  };
  for (const auto& b : bad) EXPECT_FALSE(launcher::VerifyPassword(L"pw", b)) << b;
}
