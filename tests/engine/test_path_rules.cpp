/*
 * Table-driven checks of three text predicates. The first decides which command lines and paths
 * count as protected names. The second decides which strings hold a recognised environment token,
 * and the third decides which value names are skipped. Each failing case prints its text.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "engine/path_rules.h"

namespace {

TEST(WalkerFilters, ProtectedNames) {
  struct Case { const wchar_t* text; bool protectedName; };
  // Matching ignores case and covers localized folder names; a near name such as svc-host, a token
  // without its closing percent sign and the empty string are not protected.
  const Case cases[] = {
      {L"C:\\WINDOWS\\system32\\SVCHOST.EXE -k netsvcs", true},
      {L"%clrversion%", true},
      {L"C:\\pagefile.sys", true},
      {L"RunDll32.exe shell32.dll,Control_RunDLL", true},
      {L"C:\\Programme\\gemeinsame dateien\\x.dll", true},
      {L"C:\\Program Files\\Outlook Express\\msimn.exe", true},
      {L"C:\\Program Files\\internet explorer\\IEXPLORE.EXE", true},
      {L"C:\\App\\svc-host.exe", false},
      {L"%CLRVERSION", false},
      {L"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(engine::IsProtectedName(c.text), c.protectedName) << c.text;
}

TEST(WalkerFilters, EnvironmentTokens) {
  struct Case { const wchar_t* text; bool token; };
  // Only a fixed set of token names counts, closed by a percent sign and matched without case;
  // other real variables such as LOCALAPPDATA, a leading space inside the token, and an empty pair
  // of percent signs do not count.
  const Case cases[] = {
      {L"%systemroot%\\x", true},      {L"%SystemRoot\\x", false},          {L"x %WINDIR%", true},
      {L"%ProgramFilesPath%\\a", true}, {L"%MEDIAPATHUNEXPANDED%", true},   {L"%AllUsersProfile%", true},
      {L"%TMP%", true},                {L"%LOCALAPPDATA%\\x", false},        {L"%ProgramFiles(x86)%\\a", false},
      {L"% windir%", false},           {L"", false},                         {L"%%", false},
  };
  for (const auto& c : cases) EXPECT_EQ(engine::HasEnvToken(c.text), c.token) << c.text;
}

TEST(WalkerFilters, SkippedValueNames) {
  struct Case { const wchar_t* name; bool skipped; };
  // Skipped names match whole, without case, and with surrounding spaces trimmed; a leading tab,
  // an inner space or an added digit keeps the name.
  const Case cases[] = {
      {L" directory ", true}, {L"SOURCEPATH", true}, {L"SourcePath2", false},
      {L"Source Path", false}, {L"\tDirectory", false}, {L"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(engine::IsSkippedValueName(c.name), c.skipped) << c.name;
}

}  // namespace
