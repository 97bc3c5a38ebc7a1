// End to end, in a fresh prefix seeded from pimsel.reg (tools/run-e2e.sh): the real Pimsel.exe
// from a copy of the program folder. Closed by its close box, it has written only the defaults of
// the missing values of the page it showed, and the language setting it found empty.
#include <gtest/gtest.h>
#include <windows.h>

#include <map>
#include <string>

#include "e2e/e2e_program.h"
#include "platform/reg_key.h"
#include "platform/user_settings.h"
#include "support/program_process.h"
#include "tweaks/tweak_table.h"

using namespace e2e;
using testsupport::ProgramProcess;
using testsupport::WindowsOf;

namespace {

// A registry value as read back: its type and its data as text, with DWORD data in decimal. Two
// reads are equal only when type and text both match, and a missing key or value reads as REG_NONE
// with empty text.
struct Value {
  DWORD type = REG_NONE;  // REG_NONE: missing
  std::wstring text;
  bool operator==(const Value&) const = default;
};

// Renders a value for failure messages as "type:text", so a REG_DWORD of 1 shows as "4:1". Each
// wide character is cut to its low byte.
std::string Show(const Value& v) {
  std::string s = std::to_string(v.type) + ":";
  for (wchar_t c : v.text) s += static_cast<char>(c);
  return s;
}

// Splits the path at its first backslash into root and subkey. Any root other than
// HKEY_CURRENT_USER or HKEY_USERS is opened as HKEY_LOCAL_MACHINE.
Value Read(const std::wstring& path, const std::wstring& name) {
  const size_t slash = path.find(L'\\');
  const std::wstring root = path.substr(0, slash);
  const HKEY hroot = root == L"HKEY_CURRENT_USER" ? HKEY_CURRENT_USER
                     : root == L"HKEY_USERS"      ? HKEY_USERS
                                                  : HKEY_LOCAL_MACHINE;
  platform::RegKey key;
  if (key.Open(hroot, path.substr(slash + 1), KEY_READ) != ERROR_SUCCESS) return {};
  BYTE data[2048] = {};
  // Two bytes of the zeroed buffer stay unread, so string data up to 2046 bytes still ends in a
  // wide null for the cast below.
  DWORD size = sizeof data - 2, type = 0;
  if (RegQueryValueExW(key.get(), name.c_str(), nullptr, &type, data, &size) != ERROR_SUCCESS) return {};
  if (type == REG_DWORD) {
    DWORD n = 0;
    memcpy(&n, data, sizeof n);
    return {type, std::to_wstring(n)};
  }
  // Every type other than REG_DWORD is taken as a null-terminated wide string, so a REG_MULTI_SZ
  // keeps only its first string.
  return {type, reinterpret_cast<const wchar_t*>(data)};
}

const wchar_t kOwner[] = L"HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion";
const wchar_t kNotice[] = L"HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Winlogon";

}  // namespace

TEST(PimselEndToEnd, ClosedByItsCloseBoxItWritesOnlyTheDefaultsOfMissingValues) {
  wchar_t temp[MAX_PATH] = {};
  GetTempPathW(MAX_PATH, temp);
  const std::wstring folder = std::wstring(temp) + L"PimselE2EProgram";
  RemoveTree(folder);
  ASSERT_TRUE(CopyTree(SUITE_DIST_DIR, folder));

  std::map<const tweaks::TweakRow*, Value> before;
  for (const tweaks::TweakRow& row : tweaks::TweakTable()) before[&row] = Read(row.key, row.name);
  // Row 0 of page 1 must be missing before the run; otherwise the default-writing check at the end
  // would prove nothing.
  ASSERT_EQ(before[tweaks::FindTweak(1, 0)].type, static_cast<DWORD>(REG_NONE)) << "the fixture was not seeded";
  // These four values are outside the tweak table, so they are snapshotted here and compared after
  // the close.
  const Value owner = Read(kOwner, L"RegisteredOwner"), organisation = Read(kOwner, L"RegisteredOrganization");
  const Value caption = Read(kNotice, L"LegalNoticeCaption"), text = Read(kNotice, L"LegalNoticeText");

  ProgramProcess program;
  ASSERT_TRUE(program.Start(folder + L"\\Pimsel.exe", L"", folder));
  HWND window = nullptr;
  // Polls up to 30 s in 100 ms steps. WaitEnd(100) serves as the pause and fails the test if the
  // process exits before the window shows.
  for (int waited = 0; waited < 30000 && !window; waited += 100) {
    for (HWND w : WindowsOf(program.pi.dwProcessId, L"PimselVisual"))
      if (IsWindowVisible(w)) window = w;
    if (!window) {
      ASSERT_FALSE(program.WaitEnd(100)) << "ended before its window showed";
    }
  }
  ASSERT_NE(window, nullptr);
  wchar_t title[64] = {};
  GetWindowTextW(window, title, 64);
  EXPECT_STREQ(title, L"Fendrask - Visual");
  // The window shows while it loads; the start window goes once the load is done.
  bool handedOver = false;
  for (int waited = 0; waited < 15000 && !handedOver; waited += 100) {
    handedOver = WindowsOf(program.pi.dwProcessId, L"PimselHome").empty();
    if (!handedOver) Sleep(100);
  }
  EXPECT_TRUE(handedOver) << "the start window is still there";
  Sleep(500);  // past the language captions
  // Posted, not sent, like the close box, so the test does not block while the window handles it.
  PostMessageW(window, WM_CLOSE, 0, 0);
  ASSERT_TRUE(program.WaitEnd(15000));
  EXPECT_EQ(program.ExitCode(), 0u);

  for (const tweaks::TweakRow& row : tweaks::TweakTable()) {
    SCOPED_TRACE(testing::Message() << "page " << row.page << " row " << row.row);
    Value expected = before[&row];
    // Only page 1, the page the window showed, gets defaults. A missing value there is expected as
    // REG_DWORD or REG_SZ holding row.fallback; every other row must read exactly as before.
    if (row.page == 1 && expected.type == REG_NONE)
      expected = {row.kind == tweaks::ValueKind::Dword ? static_cast<DWORD>(REG_DWORD) : static_cast<DWORD>(REG_SZ),
                  row.fallback};
    const Value after = Read(row.key, row.name);
    EXPECT_TRUE(after == expected) << Show(after) << " expected " << Show(expected);
  }
  EXPECT_TRUE(Read(kOwner, L"RegisteredOwner") == owner);
  EXPECT_TRUE(Read(kOwner, L"RegisteredOrganization") == organisation);
  EXPECT_TRUE(Read(kNotice, L"LegalNoticeCaption") == caption);
  EXPECT_TRUE(Read(kNotice, L"LegalNoticeText") == text);
  EXPECT_EQ(platform::GetSetting(L"Olvaren", L"PC_Velmora2007", L"Lang"), L"English.lng");
  RemoveTree(folder);
}
