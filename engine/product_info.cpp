/*
 * Fills the process-wide ProductInfo with fixed texts and sets the registry backup folder, then
 * builds per-user settings key paths from those texts.
 */
#include "engine/product_info.h"

#include "engine/app_paths.h"
#include "platform/program_folder.h"

namespace engine {

void SetProductConstants() {
  ProductInfo& g = Product();
  g.CompanyName = L"Olvaren";
  g.AppName = L"Registry Velmora 2012";
  // AppTitle copies AppName, so it must be set after it.
  g.AppTitle = g.AppName;
  g.AppVersion = L"F";
  g.AppBuild = L"29072012";
  g.ScanEngineVersion = L"2.0";
  g.RestoreManagerVersion = L"2.0";
  g.CompanyWebSite = L"https://www.example.com/";
  g.CompanyEmail = L"support@example.com";
  Paths().RegBackupsPath = platform::ProgramFolder() + L"\\RegBackups";
}

std::wstring SettingsKeyPath(const std::wstring& section) {
  // Reads CompanyName and AppName on each call, so SetProductConstants must run first.
  return L"HKEY_CURRENT_USER\\Software\\" + Product().CompanyName + L"\\" + Product().AppName + section;
}

}  // namespace engine
