#include "engine/path_rules.h"

#include <array>

#include "engine/pstring.h"
#include "engine/text_case.h"

namespace engine {

namespace {

// Any of these inside a text, without case, keeps the text out of every report.
constexpr std::array<const wchar_t*, 12> kProtectedNames = {
    L"svchost",     L"%CLRVERSION%",        L"hiberfil.sys", L"pagefile.sys",
    L"rundll32",    L"rundll.exe",          L"directdb.dll", L"Gemeinsame Dateien",
    L"iexplore.exe", L"Internet Explorer",  L"msimn.exe",    L"Outlook Express"};

// The order the walker's token test tries them in; the answer does not depend on it.
constexpr std::array<const wchar_t*, 17> kTokenTestOrder = {
    L"%CommonFilesDir%", L"%DevicePath%",  L"%MediaPath%",  L"%MediaPathUnexpanded%", L"%ProgramFilesDir%",
    L"%ProgramFilesPath%", L"%ProgramFiles%", L"%WallPaperDir%", L"%SystemDrive%", L"%SystemRoot%",
    L"%windir%",         L"%TEMP%",        L"%TMP%",        L"%USERPROFILE%",         L"%HOMEDRIVE%",
    L"%APPDATA%",        L"%ALLUSERSPROFILE%"};

// Whether token (already lower case) occurs at position i of the lower-case text.
bool TokenAt(const std::wstring& lowerText, size_t i, const std::wstring& lowerToken) {
  return lowerText.compare(i, lowerToken.size(), lowerToken) == 0 && i + lowerToken.size() <= lowerText.size();
}

}  // namespace

bool IsProtectedName(const std::wstring& text) {
  bool found = false;
  for (const wchar_t* name : kProtectedNames) found = PContains(name, text, false) || found;
  return found;
}

bool HasEnvToken(const std::wstring& text) {
  const std::wstring lower = LowerText(text);
  std::array<std::wstring, kTokenTestOrder.size()> tokens;
  for (size_t t = 0; t < tokens.size(); ++t) tokens[t] = LowerText(kTokenTestOrder[t]);
  for (size_t i = 0; i < lower.size(); ++i)
    for (const auto& token : tokens)
      if (TokenAt(lower, i, token)) return true;
  return false;
}

bool IsSkippedValueName(const std::wstring& valueName) {
  const std::wstring name = LowerText(TrimBlanks(valueName));
  return name == L"directory" || name == L"sourcepath";
}

}  // namespace engine
