#pragma once
// Redirects a predefined root (HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE, ...) of this process to a
// key below the test's scratch key, so code that reads fixed paths under a root sees a fixture.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "platform/reg_key.h"

namespace testsupport {

class PredefOverride {
 public:
  // target: a key below HKEY_CURRENT_USER (opened before any override of HKEY_CURRENT_USER).
  PredefOverride(HKEY root, const std::wstring& target) : root_(root) {
    EXPECT_EQ(key_.Create(HKEY_CURRENT_USER, target, KEY_ALL_ACCESS), ERROR_SUCCESS);
    EXPECT_EQ(RegOverridePredefKey(root_, key_.get()), ERROR_SUCCESS);
  }
  ~PredefOverride() { RegOverridePredefKey(root_, nullptr); }
  PredefOverride(const PredefOverride&) = delete;
  PredefOverride& operator=(const PredefOverride&) = delete;

 private:
  HKEY root_;
  platform::RegKey key_;
};

}  // namespace testsupport
