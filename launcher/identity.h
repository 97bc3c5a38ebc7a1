#pragma once
// Who the launcher is: the texts its About box, boxes and links show, set once at start-up.
#include <string>

namespace launcher {

struct Identity {
  std::wstring AppVersion;
  std::wstring AppBuild;         // the build date, day month year
  std::wstring CompanyWebSite;   // the product's web page
  std::wstring MakerWebSite;     // the maker's site (the header's Web Site button)
  std::wstring CompanyEmail;
  std::wstring NoticeFirstYear;
  std::wstring NoticeLastYear;
  std::wstring ProgramTitle;     // the title of the launcher's message boxes
};

const Identity& ThisLauncher();
void InitIdentity();

// The machine-wide key of the language choice, and the per-user store's place of the launcher.
inline constexpr const wchar_t* kMachineKey = L"HKEY_LOCAL_MACHINE\\SOFTWARE\\Olvaren\\Dorvella 6";
inline constexpr const wchar_t* kSettingsApp = L"Olvaren";
inline constexpr const wchar_t* kSettingsSection = L"PC_Velmora2007";

}  // namespace launcher
