/*
 * Checks that ShellOpen makes exactly one shell call through the fake services per request, with
 * an empty verb when no parameters are given and the verb "open" when any are, and that ShutDownPC
 * and EnableShutdownPrivilege ask for a shutdown and enable the shutdown privilege in the process
 * token.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include "platform/pc_shutdown.h"
#include "platform/shell_utils.h"
#include "support/fake_services.h"

using testsupport::Fake;

namespace {

TEST(ShellOpen, DefaultActionWithoutParametersVerbOpenWithThem) {
  struct Case { std::wstring file, params, verb; };
  const Case cases[] = {
      {L"C:\\Program Files\\Suite\\Hubrane.exe", L"", L""},
      {L"C:\\Program Files\\Suite\\Clerovan.exe", L"/NoSplash", L"open"},
      {L"https://example.invalid/help", L"", L""},
      {L"notepad.exe", L" ", L"open"},  // any parameters at all
  };
  for (const auto& c : cases) {
    // The fake is shared by all cases, so its record is emptied first; otherwise the size check
    // would fail from the second case on.
    Fake().shellCalls.clear();
    platform::ShellOpen(c.file, c.params);
    ASSERT_EQ(Fake().shellCalls.size(), 1u) << c.file.c_str();
    const auto& call = Fake().shellCalls[0];
    EXPECT_EQ(call.verb, c.verb);
    EXPECT_EQ(call.file, c.file);
    EXPECT_EQ(call.params, c.params);
    // No working folder is passed and the window is always shown normally, whatever the file or
    // parameters.
    EXPECT_EQ(call.dir, L"");
    EXPECT_EQ(call.show, SW_SHOWNORMAL);
  }
}

TEST(ShutDownPC, AsksForAShutdownThroughTheSeam) {
  platform::ShutDownPC();
  ASSERT_EQ(Fake().endSessionFlags.size(), 1u);
  // The fake records the flags handed to its end-session call instead of ending the session, so
  // the test can run on any machine.
  EXPECT_EQ(Fake().endSessionFlags[0], static_cast<UINT>(EWX_SHUTDOWN));
}

TEST(ShutDownPC, PrivilegeIsEnabledInTheProcessToken) {
  platform::EnableShutdownPrivilege();
  HANDLE token = nullptr;
  ASSERT_TRUE(OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token));
  LUID luid{};
  ASSERT_TRUE(LookupPrivilegeValueW(nullptr, SE_SHUTDOWN_NAME, &luid));
  // One privilege with attributes 0; PrivilegeCheck then reports whether that privilege is enabled
  // in the token.
  PRIVILEGE_SET set{1, PRIVILEGE_SET_ALL_NECESSARY, {{luid, 0}}};
  BOOL enabled = FALSE;
  ASSERT_TRUE(PrivilegeCheck(token, &set, &enabled));
  CloseHandle(token);
  EXPECT_TRUE(enabled);
}

}  // namespace
