/*
 * Holds, per scan category, the fixed list of registry keys to search with their walker flags,
 * search text and progress source, and finds a list by category code. Each category's rows sit in
 * their own static array and kEntries ties the arrays to codes, so a returned span stays valid for
 * the life of the process. Every row with wow64View set is the 32-bit view of the row just before
 * it, and SearchesOwnKey lets a caller drop such a row when the kernel names both paths as one
 * key.
 */
#include "engine/scan_categories.h"

#include "engine/registry_key_identity.h"

namespace engine {
namespace {

// 32-bit programs on 64-bit Windows register their startup entries, uninstall entries, help
// files, application paths, shared tools and COM classes in the 32-bit view; a user expects those
// checked too. Keys that both views share (SharedDlls, the installer keys, TypeLib) and keys the
// system keeps for itself (fonts, shell folders) are searched once.
constexpr const wchar_t* kAll = L"";
// ":\" is the text right after the drive letter in a full path such as C:\Windows; rows that use
// it give the walker that search string.
constexpr const wchar_t* kDrive = L":\\";
// Short root names for the tables, undefined again right after them.
#define HKCU HKEY_CURRENT_USER
#define HKLM HKEY_LOCAL_MACHINE
#define HKCR HKEY_CLASSES_ROOT

// The HKCU rows and RunServices have no 32-bit row; every other HKLM row is followed by its
// WOW6432Node row.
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
// The HKCR and HKLM Classes copies of Installer\Products are separate rows advancing per
// first-level subkey; Folders advances per value.
const CategorySearch kInstall[] = {
    {HKCR, L"Installer\\Products", 2, kDrive, kProgressMainKeys, false},
    {HKLM, L"SOFTWARE\\Classes\\Installer\\Products", 2, kDrive, kProgressMainKeys, false},
    {HKLM, L"Software\\Microsoft\\Windows\\CurrentVersion\\Installer\\Folders", 1, kDrive, kProgressTotalValues, false},
};
const CategorySearch kAddRemove[] = {
    {HKLM, L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall", 2, kDrive, kProgressTotalKeys, false},
    {HKLM, L"SOFTWARE\\WOW6432Node\\Microsoft\\Windows\\CurrentVersion\\Uninstall", 2, kDrive, kProgressTotalKeys, true},
};
// The only row with flags 0, advancing one step per extension key as the file-extension scanner
// reports them.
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
// SearchesOwnKey compares the Wow6432Node\CLSID row against plain CLSID under the same root.
const CategorySearch kActiveX[] = {
    {HKCR, L"CLSID", 2, kDrive, kProgressMainKeys, false},
    {HKCR, L"Wow6432Node\\CLSID", 2, kDrive, kProgressMainKeys, true},
    {HKCR, L"TypeLib", 2, kDrive, kProgressMainKeys, false},
};
// All rows are native; PatchedComponents alone counts per value.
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

// The span takes its size from the array, so adding a row needs no count elsewhere.
struct CategoryEntry {
  std::int32_t code;
  std::span<const CategorySearch> searches;
};

// kCatWholeRoot has no entry, so its lookup yields an empty list.
const CategoryEntry kEntries[] = {
    {kCatStartup, kStartup},     {kCatSharedDlls, kSharedDlls},     {kCatInstall, kInstall},
    {kCatAddRemove, kAddRemove}, {kCatFileExt, kFileExt},           {kCatFonts, kFonts},
    {kCatHelp, kHelp},           {kCatAppPath, kAppPath},           {kCatAppEvents, kAppEvents},
    {kCatSharedTools, kSharedTools}, {kCatShellFolders, kShellFolders}, {kCatActiveX, kActiveX},
    {kCatSoftLoc, kSoftLoc},
};

}  // namespace

// Linear scan returning the first entry whose code matches; an unknown code gives an empty span.
std::span<const CategorySearch> CategorySearches(std::int32_t code) {
  for (const CategoryEntry& entry : kEntries)
    if (entry.code == code) return entry.searches;
  return {};
}

bool SearchesOwnKey(const CategorySearch& search) {
  // Native rows always run. For a 32-bit view row such as SOFTWARE\WOW6432Node\...\Run, the native
  // path is SOFTWARE\...\Run; the row is dropped only when both open and their kernel names match,
  // so a key that cannot be opened keeps it.
  return !search.wow64View || !IsSameKey(search.root, search.subKey, WithoutWow64Node(search.subKey));
}

}  // namespace engine
