/*
 * Tests platform::FileSizeText and platform::GetFileSizeText. Sizes stay in whole bytes below
 * 1024, whole KB below one MB, and MB with at most two decimals and the user's decimal separator.
 * Halves round to the even neighbour, and trailing zeros are dropped. GetFileSizeText reads a real
 * file's size, also while another handle holds it open for writing. It returns no value for a
 * missing file, the empty path and a folder.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "platform/file_size_text.h"

namespace {

// Reads the user's decimal separator so the expected MB texts follow the locale instead of
// assuming a dot.
std::wstring Sep() {
  wchar_t sep[8] = {};
  GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, sep, 8);
  return sep;
}

TEST(FileSizeText, BytesKilobytesMegabytes) {
  constexpr unsigned long long MB = 1048576;
  struct Case { unsigned long long bytes; std::wstring text; };
  // Worked rounding: 1536 bytes is 1.5 KB and becomes 2, 2560 is 2.5 KB and stays 2, and 2561 tips
  // to 3. 2*MB-1 is 1.999... MB, which rounds to 2.00 and loses its zeros, leaving "2 MB".
  const Case cases[] = {
      {0, L"0 Byte"},
      {1, L"1 Byte"},
      {1023, L"1023 Byte"},
      {1024, L"1 KB"},
      {1535, L"1 KB"},
      {1536, L"2 KB"},         // a half goes to the even neighbour
      {2560, L"2 KB"},
      {2561, L"3 KB"},
      {3584, L"4 KB"},         // 3.5 -> 4
      {1048575, L"1024 KB"},
      {MB, L"1 MB"},
      {2 * MB, L"2 MB"},
      {MB + MB / 2, L"1" + Sep() + L"5 MB"},          // no trailing zero
      {MB + MB / 4, L"1" + Sep() + L"25 MB"},
      {MB + 245000, L"1" + Sep() + L"23 MB"},          // 1.2336...
      {MB + 979000, L"1" + Sep() + L"93 MB"},          // 1.9336...: two decimals, not a whole number
      {MB + 5000, L"1 MB"},                            // 1.0047...
      {MB + 9000, L"1" + Sep() + L"01 MB"},            // 1.0085...
      {2 * MB - 1, L"2 MB"},                           // carry into the whole number
      {100 * MB, L"100 MB"},
      {5ULL * 1024 * MB, L"5120 MB"},                  // beyond 32 bits
  };
  for (const auto& c : cases) EXPECT_EQ(platform::FileSizeText(c.bytes), c.text) << c.bytes;
}

TEST(FileSizeText, ReadsTheFileAndFailsWhenItCannotBeOpened) {
  wchar_t dir[MAX_PATH];
  GetTempPathW(MAX_PATH, dir);
  // The escaped letter makes the path non-ANSI, and the process id keeps it unique per run.
  const std::wstring path = std::wstring(dir) + L"size-\x03A9-" + std::to_wstring(GetCurrentProcessId()) + L".bin";
  HANDLE h = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  CloseHandle(h);
  // value_or turns a missing result into "?", so a failure shows as a readable mismatch.
  EXPECT_EQ(platform::GetFileSizeText(path).value_or(L"?"), L"0 Byte");

  // CREATE_ALWAYS truncates the file again; the 1536 bytes written give the 1.5 KB case, which
  // rounds to 2 KB.
  h = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  std::string data(1536, 'x');
  DWORD written = 0;
  WriteFile(h, data.data(), static_cast<DWORD>(data.size()), &written, nullptr);
  CloseHandle(h);
  EXPECT_EQ(platform::GetFileSizeText(path).value_or(L"?"), L"2 KB");

  // Still readable while another program holds it open for writing.
  h = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
  // Passes only if the size can be read while the writer's handle, which shares read and write, is
  // still open.
  EXPECT_EQ(platform::GetFileSizeText(path).value_or(L"?"), L"2 KB");
  CloseHandle(h);

  DeleteFileW(path.c_str());
  // Once the file is deleted, the same path yields no value.
  EXPECT_FALSE(platform::GetFileSizeText(path).has_value());
  EXPECT_FALSE(platform::GetFileSizeText(L"").has_value());
  EXPECT_FALSE(platform::GetFileSizeText(dir).has_value());  // a folder is not a file
}

}  // namespace
