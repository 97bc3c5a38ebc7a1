/*
 * Tests the caption file wrapper and the check on language file names: reading, writing, trimming
 * and deleting values in a temporary file, and which stored names are kept and which fall back to
 * English.lng.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "tweaks/caption_ini.h"

using tweaks::CaptionIni;

namespace {

std::wstring TempFile(const wchar_t* name) {
  wchar_t dir[MAX_PATH];
  GetTempPathW(MAX_PATH, dir);
  const std::wstring path = std::wstring(dir) + name;
  // Deleting the file first makes each test start without it, so the first test's creation check
  // proves something.
  DeleteFileW(path.c_str());
  return path;
}

}  // namespace

TEST(CaptionIni, ValuesAreTrimmedCutAndMissingOnesEmpty) {
  const std::wstring path = TempFile(L"pimsel-captions.t");
  CaptionIni ini;
  ini.SetFileName(path);
  EXPECT_NE(GetFileAttributesW(path.c_str()), INVALID_FILE_ATTRIBUTES) << "a missing file is created empty";
  EXPECT_EQ(ini.GetValue(L"visual1", L"0"), L"");
  EXPECT_EQ(ini.GetValue(L"visual1", L"0", L"fallback"), L"fallback");

  ASSERT_TRUE(ini.WriteValue(L"visual1", L"0", L"   Show window contents while dragging   "));
  ASSERT_TRUE(ini.WriteValue(L"visual1", L"1", std::wstring(600, L'x')));
  ASSERT_TRUE(ini.WriteValue(L"home", L"0", L"Hello"));
  EXPECT_EQ(ini.GetValue(L"visual1", L"0"), L"Show window contents while dragging");
  // The 600-character value reads back as 499 characters, and the section matches in any letter
  // case.
  EXPECT_EQ(ini.GetValue(L"VISUAL1", L"1"), std::wstring(499, L'x'));
  // Sections and keys come back in the order they were written.
  EXPECT_EQ(ini.GetAllSections(), (std::vector<std::wstring>{L"visual1", L"home"}));
  EXPECT_EQ(ini.GetAllKeys(L"visual1"), (std::vector<std::wstring>{L"0", L"1"}));
  EXPECT_TRUE(ini.DeleteKey(L"visual1", L"1"));
  EXPECT_EQ(ini.GetAllKeys(L"visual1"), (std::vector<std::wstring>{L"0"}));
  EXPECT_TRUE(ini.DeleteSection(L"visual1"));
  EXPECT_EQ(ini.GetAllSections(), (std::vector<std::wstring>{L"home"}));
  DeleteFileW(path.c_str());
}

TEST(CaptionIni, OnlyABareLanguageFileNameIsTaken) {
  // Only a plain name ending in .lng is kept, in any letter case. An empty name, no or another
  // extension, a relative or absolute path, a share, a bare extension or a stream name each give
  // English.lng.
  const struct {
    const wchar_t* stored;
    const wchar_t* used;
  } cases[] = {
      {L"German.lng", L"German.lng"},   {L"My Language.LNG", L"My Language.LNG"},
      {L"", L"English.lng"},            {L"German", L"English.lng"},
      {L"German.txt", L"English.lng"},  {L"..\\..\\x.lng", L"English.lng"},
      {L"C:\\x.lng", L"English.lng"},   {L"sub/x.lng", L"English.lng"},
      {L"\\\\host\\s\\x.lng", L"English.lng"}, {L".lng", L"English.lng"},
      {L"x.lng:stream.lng", L"English.lng"},
  };
  for (const auto& c : cases) EXPECT_EQ(tweaks::SafeLanguageFile(c.stored), c.used) << testing::PrintToString(std::wstring(c.stored));
  // The caption file is the folder, then Lang, then the language file name with .t appended.
  EXPECT_EQ(tweaks::CaptionFileFor(L"C:\\Tools", L"German.lng"), L"C:\\Tools\\Lang\\German.lng.t");
}
