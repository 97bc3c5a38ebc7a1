/*
 * Holds the thirteen scan categories in one static table and lets callers walk it in order or look
 * a category up by code. The table is built on the first call, so the engine's search table is
 * read only at that point. Lookup is a linear scan: a code's index is its place in the table, and
 * an absent code gives -1 or nullptr.
 */
#include "wizard/scan_categories.h"

#include "wizard/wizard_texts.h"

namespace wizard {
namespace {

ScanCategoryInfo Info(std::int32_t code, int titleEntry, const wchar_t* procedure, const wchar_t* rowPrefix,
                      const wchar_t* areaCountName) {
  // Only the file-extension category is marked for the file-extension scanner; every other
  // category goes to the walker.
  return {code, titleEntry, procedure, rowPrefix, areaCountName, code == kCatFileExt, engine::CategorySearches(code)};
}

// Built on first use: the searches come from another library's table.
std::span<const ScanCategoryInfo> Categories() {
  // Initialised once, on the first call, and the span returned points into it for the rest of the
  // process.
  static const ScanCategoryInfo categories[] = {
      Info(kCatStartup, texts::kStartupTitle, L"CheckStartupKeys", L"SysStartUP", L"StartupKeysCount"),
      Info(kCatSharedDlls, texts::kSharedDllsTitle, L"CheckSharedDllsKeys", L"SharedDlls", L"SharedDllsKeysCount"),
      Info(kCatInstall, texts::kInstallTitle, L"CheckInstallKeys", L"Install", L"InstallsKeysCount"),
      Info(kCatAddRemove, texts::kAddRemoveTitle, L"CheckAddRemoveKeys", L"AddRemove", L"AddRemoveKeysCount"),
      Info(kCatFileExt, texts::kFileExtTitle, L"CheckFileExtKeys", L"FileExt", L"FileExtKeysCount"),
      Info(kCatFonts, texts::kFontsTitle, L"CheckFontsKeys", L"Fonts", L"FontsKeysCount"),
      Info(kCatHelp, texts::kHelpFilesTitle, L"CheckHelpFilesKeys", L"Help", L"HelpFilesKeysCount"),
      Info(kCatAppPath, texts::kAppPathsTitle, L"CheckAppPathKeys", L"AppPath", L"AppPathKeysCount"),
      Info(kCatAppEvents, texts::kAppEventsTitle, L"CheckAppEventsKeys", L"AppEvents", L"AppEventsKeysCount"),
      Info(kCatSharedTools, texts::kSharedToolsTitle, L"CheckSharedToolsKeys", L"SharedTools", L"SharedToolsKeysCount"),
      Info(kCatShellFolders, texts::kShellFoldersTitle, L"CheckShellFoldersKeys", L"ShellFolders", L"ShellFoldersKeysCount"),
      Info(kCatActiveX, texts::kActiveXTitle, L"CheckComKeys", L"AxtiveX", L"ActiveXKeysCount"),
      Info(kCatSoftLoc, texts::kSoftwareLocationsTitle, L"CheckSoftLoc", L"SoftwareLocation", L"SoftLocKeysCount"),
  };
  return categories;
}

}  // namespace

std::span<const ScanCategoryInfo> ScanCategories() { return Categories(); }

int CategoryIndex(std::int32_t code) {
  const auto categories = Categories();
  // For example, kCatFonts is the sixth entry, so its index is 5.
  for (size_t i = 0; i < categories.size(); ++i)
    if (categories[i].code == code) return static_cast<int>(i);
  return -1;
}

const ScanCategoryInfo* FindCategory(std::int32_t code) {
  int i = CategoryIndex(code);
  // Reuses the index lookup so both functions agree on which entry a code names.
  return i < 0 ? nullptr : &Categories()[i];
}

}  // namespace wizard
