#include "wizard/scan_categories.h"

namespace wizard {
namespace {

// 32-bit programs on 64-bit Windows register their startup entries, uninstall entries, help
// files, application paths, shared tools and COM classes in the 32-bit view; a user expects those
// checked too. Keys that both views share (SharedDlls, the installer keys, TypeLib) and keys the
// system keeps for itself (fonts, shell folders) are searched once.
constexpr const wchar_t* kAll = L"";
constexpr const wchar_t* kDrive = L":\\";
#define HKCU HKEY_CURRENT_USER
#define HKLM HKEY_LOCAL_MACHINE
#define HKCR HKEY_CLASSES_ROOT

const CategorySearch kStartup[] = {
    {HKCU, L"Software\\Microsoft\\Windows\\CurrentVersion\\Run", 1, kAll, kProgressTotalValues, false},
    {HKCU, L"Software\\Microsoft\\Windows\\CurrentVersion\\Runonce", 2, kAll, kProgressTotalValues, false},
    {HKLM, L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run", 2, kAll, kProgressTotalValues, false},
    {HKLM, L"SOFTWARE\\WOW6432Node\\Microsoft\\Windows\\CurrentVersion\\Run", 2, kAll, kProgressTotalValues, true},
    {HKLM, L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\RunOnce", 2, kAll, kProgressTotalValues, false},
    {HKLM, L"SOFTWARE\\WOW6432Node\\Microsoft\\Windows\\CurrentVersion\\RunOnce", 2, kAll, kProgressTotalValues, true},
    {HKLM, L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\RunOnceEx", 2, kAll, kProgressTotalValues, false},
    {HKLM, L"SOFTWARE\\WOW6432Node\\Microsoft\\Windows\\CurrentVersion\\RunOnceEx", 2, kAll, kProgressTotalValues, true},
    {HKLM, L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\RunServices", 2, kAll, kProgressTotalValues, false},
};
const CategorySearch kSharedDlls[] = {
    {HKLM, L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\SharedDlls", 1, kDrive, kProgressTotalValues, false},
};
const CategorySearch kInstall[] = {
    {HKCR, L"Installer\\Products", 2, kDrive, kProgressMainKeys, false},
    {HKLM, L"SOFTWARE\\Classes\\Installer\\Products", 2, kDrive, kProgressMainKeys, false},
    {HKLM, L"Software\\Microsoft\\Windows\\CurrentVersion\\Installer\\Folders", 1, kDrive, kProgressTotalValues, false},
};
const CategorySearch kAddRemove[] = {
    {HKLM, L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall", 2, kDrive, kProgressTotalKeys, false},
    {HKLM, L"SOFTWARE\\WOW6432Node\\Microsoft\\Windows\\CurrentVersion\\Uninstall", 2, kDrive, kProgressTotalKeys, true},
};
const CategorySearch kFileExt[] = {
    {HKCU, kFileExtsKey, 0, kAll, kProgressMainKeys, false},
};
const CategorySearch kFonts[] = {
    {HKLM, L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Fonts", 1, kAll, kProgressTotalValues, false},
};
const CategorySearch kHelp[] = {
    {HKLM, L"SOFTWARE\\Microsoft\\Windows\\Help", 2, kAll, kProgressTotalValues, false},
    {HKLM, L"SOFTWARE\\WOW6432Node\\Microsoft\\Windows\\Help", 2, kAll, kProgressTotalValues, true},
    {HKLM, L"SOFTWARE\\Microsoft\\Windows\\HTML Help", 2, kAll, kProgressTotalValues, false},
    {HKLM, L"SOFTWARE\\WOW6432Node\\Microsoft\\Windows\\HTML Help", 2, kAll, kProgressTotalValues, true},
};
const CategorySearch kAppPath[] = {
    {HKLM, L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths", 2, kDrive, kProgressMainKeys, false},
    {HKLM, L"SOFTWARE\\WOW6432Node\\Microsoft\\Windows\\CurrentVersion\\App Paths", 2, kDrive, kProgressMainKeys, true},
};
const CategorySearch kAppEvents[] = {
    {HKCU, L"AppEvents\\Schemes\\Apps", 2, kDrive, kProgressMainKeys, false},
    {HKEY_USERS, L".DEFAULT\\AppEvents\\Schemes\\Apps", 2, kDrive, kProgressMainKeys, false},
};
const CategorySearch kSharedTools[] = {
    {HKLM, L"SOFTWARE\\Microsoft\\Shared Tools", 3, kDrive, kProgressTotalKeys, false},
    {HKLM, L"SOFTWARE\\WOW6432Node\\Microsoft\\Shared Tools", 3, kDrive, kProgressTotalKeys, true},
};
const CategorySearch kShellFolders[] = {
    {HKLM, L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders", 2, kDrive, kProgressTotalValues, false},
    {HKLM, L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders", 2, kDrive, kProgressTotalValues, false},
};
const CategorySearch kActiveX[] = {
    {HKCR, L"CLSID", 2, kDrive, kProgressMainKeys, false},
    {HKCR, L"Wow6432Node\\CLSID", 2, kDrive, kProgressMainKeys, true},
    {HKCR, L"TypeLib", 2, kDrive, kProgressMainKeys, false},
};
const CategorySearch kSoftLoc[] = {
    {HKCR, L"SOFTWARE", 2, kDrive, kProgressMainKeys, false},
    {HKCU, L"SOFTWARE", 3, kDrive, kProgressMainKeys, false},
    {HKLM, L"Software\\Classes\\Applications", 2, kDrive, kProgressMainKeys, false},
    {HKLM, L"Software\\Classes\\CLSID", 2, kDrive, kProgressMainKeys, false},
    {HKLM, L"Software\\Classes\\Software", 2, kDrive, kProgressMainKeys, false},
    {HKLM, L"Software\\Classes\\TypeLib", 2, kDrive, kProgressMainKeys, false},
    {HKLM, L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer", 2, kDrive, kProgressMainKeys, false},
    {HKLM, L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\SideBySide\\PatchedComponents", 2, kDrive, kProgressTotalValues, false},
};

#undef HKCU
#undef HKLM
#undef HKCR

const ScanCategoryInfo kCategories[] = {
    {kCatStartup, 1024, L"CheckStartupKeys", L"SysStartUP", L"StartupKeysCount", false, kStartup},
    {kCatSharedDlls, 1025, L"CheckSharedDllsKeys", L"SharedDlls", L"SharedDllsKeysCount", false, kSharedDlls},
    {kCatInstall, 1026, L"CheckInstallKeys", L"Install", L"InstallsKeysCount", false, kInstall},
    {kCatAddRemove, 1027, L"CheckAddRemoveKeys", L"AddRemove", L"AddRemoveKeysCount", false, kAddRemove},
    {kCatFileExt, 1028, L"CheckFileExtKeys", L"FileExt", L"FileExtKeysCount", true, kFileExt},
    {kCatFonts, 1029, L"CheckFontsKeys", L"Fonts", L"FontsKeysCount", false, kFonts},
    {kCatHelp, 1030, L"CheckHelpFilesKeys", L"Help", L"HelpFilesKeysCount", false, kHelp},
    {kCatAppPath, 1031, L"CheckAppPathKeys", L"AppPath", L"AppPathKeysCount", false, kAppPath},
    {kCatAppEvents, 1032, L"CheckAppEventsKeys", L"AppEvents", L"AppEventsKeysCount", false, kAppEvents},
    {kCatSharedTools, 1033, L"CheckSharedToolsKeys", L"SharedTools", L"SharedToolsKeysCount", false, kSharedTools},
    {kCatShellFolders, 1034, L"CheckShellFoldersKeys", L"ShellFolders", L"ShellFoldersKeysCount", false, kShellFolders},
    {kCatActiveX, 1035, L"CheckComKeys", L"AxtiveX", L"ActiveXKeysCount", false, kActiveX},
    {kCatSoftLoc, 1011, L"CheckSoftLoc", L"SoftwareLocation", L"SoftLocKeysCount", false, kSoftLoc},
};

}  // namespace

std::span<const ScanCategoryInfo> ScanCategories() { return kCategories; }

int CategoryIndex(std::int32_t code) {
  for (size_t i = 0; i < std::size(kCategories); ++i)
    if (kCategories[i].code == code) return static_cast<int>(i);
  return -1;
}

const ScanCategoryInfo* FindCategory(std::int32_t code) {
  int i = CategoryIndex(code);
  return i < 0 ? nullptr : &kCategories[i];
}

}  // namespace wizard
