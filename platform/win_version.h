#pragma once
// The Windows name, edition, version, build, service pack, locale and date texts that a backup's
// header records. The queries go through a replaceable source so tests see a fixed system.
#include <windows.h>
#include <string>

namespace platform {

class WinVersionSource {
 public:
  virtual ~WinVersionSource() = default;
  // The basic version record; false when the query fails.
  virtual bool Basic(OSVERSIONINFOW* info);
  // The extended record (asked only on the NT platform); false when the query fails.
  virtual bool Extended(OSVERSIONINFOEXW* info);
  // A locale text of the user's default locale (LOCALE_SENGLANGUAGE, LOCALE_SENGCOUNTRY).
  virtual std::wstring LocaleText(LCTYPE type);
  // A date in the user's default locale after a picture such as "dddd, MMMM, dd yyyy".
  virtual std::wstring DateText(const SYSTEMTIME& date, const std::wstring& picture);
};

WinVersionSource& WinVersion();
// Installs a replacement (not owned); nullptr brings back the real one.
void SetWinVersionSource(WinVersionSource* source);

std::wstring GetWinName();         // "95", "98", "ME", "NT 4.0", "2000", "XP", "2003" or empty
std::wstring GetWinEdition();      // "OSR2", "Second Edition", "Home Edition", "Professional" or empty
std::wstring GetWinVersion();      // "major.minor"
std::wstring GetWinBuild();
std::wstring GetWinServicePack();  // "major.minor"
std::wstring GetWinLanguage();
std::wstring GetWinCountry();

}  // namespace platform
