#pragma once
// The cleaner's product texts: set once at start-up, read everywhere, cleared on the way out.
#include <string>

namespace engine {

struct ProductInfo {
  std::wstring CompanyName;
  std::wstring AppName;
  std::wstring AppTitle;
  std::wstring AppVersion;
  std::wstring AppBuild;           // build date, DDMMYYYY
  std::wstring ScanEngineVersion;
  std::wstring RestoreManagerVersion;
  std::wstring CompanyWebSite;
  std::wstring CompanyEmail;
};

// The one instance for the process, kept in engine::State().
ProductInfo& Product();

// Sets the product texts and the backup folder (the constants part of the start-up).
void SetProductConstants();

// "HKEY_CURRENT_USER\Software\" + CompanyName + "\" + AppName + section; the section begins
// with a backslash ("\Custom Scan Settings").
std::wstring SettingsKeyPath(const std::wstring& section);

}  // namespace engine
