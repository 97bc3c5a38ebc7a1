#include "wizard/scan_categories.h"

namespace wizard {
namespace {

ScanCategoryInfo Info(std::int32_t code, int titleEntry, const wchar_t* procedure, const wchar_t* rowPrefix,
                      const wchar_t* areaCountName) {
  return {code, titleEntry, procedure, rowPrefix, areaCountName, code == kCatFileExt, engine::CategorySearches(code)};
}

// Built on first use: the searches come from another library's table.
std::span<const ScanCategoryInfo> Categories() {
  static const ScanCategoryInfo categories[] = {
      Info(kCatStartup, 1024, L"CheckStartupKeys", L"SysStartUP", L"StartupKeysCount"),
      Info(kCatSharedDlls, 1025, L"CheckSharedDllsKeys", L"SharedDlls", L"SharedDllsKeysCount"),
      Info(kCatInstall, 1026, L"CheckInstallKeys", L"Install", L"InstallsKeysCount"),
      Info(kCatAddRemove, 1027, L"CheckAddRemoveKeys", L"AddRemove", L"AddRemoveKeysCount"),
      Info(kCatFileExt, 1028, L"CheckFileExtKeys", L"FileExt", L"FileExtKeysCount"),
      Info(kCatFonts, 1029, L"CheckFontsKeys", L"Fonts", L"FontsKeysCount"),
      Info(kCatHelp, 1030, L"CheckHelpFilesKeys", L"Help", L"HelpFilesKeysCount"),
      Info(kCatAppPath, 1031, L"CheckAppPathKeys", L"AppPath", L"AppPathKeysCount"),
      Info(kCatAppEvents, 1032, L"CheckAppEventsKeys", L"AppEvents", L"AppEventsKeysCount"),
      Info(kCatSharedTools, 1033, L"CheckSharedToolsKeys", L"SharedTools", L"SharedToolsKeysCount"),
      Info(kCatShellFolders, 1034, L"CheckShellFoldersKeys", L"ShellFolders", L"ShellFoldersKeysCount"),
      Info(kCatActiveX, 1035, L"CheckComKeys", L"AxtiveX", L"ActiveXKeysCount"),
      Info(kCatSoftLoc, 1011, L"CheckSoftLoc", L"SoftwareLocation", L"SoftLocKeysCount"),
  };
  return categories;
}

}  // namespace

std::span<const ScanCategoryInfo> ScanCategories() { return Categories(); }

int CategoryIndex(std::int32_t code) {
  const auto categories = Categories();
  for (size_t i = 0; i < categories.size(); ++i)
    if (categories[i].code == code) return static_cast<int>(i);
  return -1;
}

const ScanCategoryInfo* FindCategory(std::int32_t code) {
  int i = CategoryIndex(code);
  return i < 0 ? nullptr : &Categories()[i];
}

}  // namespace wizard
