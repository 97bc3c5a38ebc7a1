// Telling whether two key paths lead to one key.
#include <gtest/gtest.h>

#include "engine/registry_key_identity.h"
#include "support/scratch_key.h"

namespace {

// IsSameKey is true only when both paths open and lead to one key: a difference of case alone
// still gives one key, and a missing key never matches, not even itself.
TEST(RegKeyIdentity, SameKeyOnlyWhenBothPathsReachOneKey) {
  testsupport::ScratchKey scratch;
  scratch.CreateKey(L"Alpha");
  scratch.CreateKey(L"Beta");
  const std::wstring base = scratch.SubKey();
  EXPECT_TRUE(engine::IsSameKey(HKEY_CURRENT_USER, base + L"\\Alpha", base + L"\\ALPHA"));
  EXPECT_FALSE(engine::IsSameKey(HKEY_CURRENT_USER, base + L"\\Alpha", base + L"\\Beta"));
  EXPECT_FALSE(engine::IsSameKey(HKEY_CURRENT_USER, base + L"\\Missing", base + L"\\Missing"));
  // KeyObjectName returns text containing the key's own name for an existing key and an empty
  // string for a missing one.
  EXPECT_NE(engine::KeyObjectName(HKEY_CURRENT_USER, base + L"\\Alpha").find(L"Alpha"), std::wstring::npos);
  EXPECT_EQ(engine::KeyObjectName(HKEY_CURRENT_USER, base + L"\\Missing"), L"");
}

}  // namespace
