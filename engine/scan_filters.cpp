/*
 * Holds three fixed lists of registry keys grouped by root name, and the tests that pass a key
 * over during the whole-root deep scan. InList picks the first branch whose root name equals
 * rootName exactly and compares the lowered key path with each lowered entry of that branch only.
 * IsExcludedInDeepScan ties the lists to the category: outside category 13 nothing is excluded,
 * whatever the lists hold. The two-argument form reads the running category from the shared scan
 * state at call time.
 */
#include "engine/scan_filters.h"

#include <initializer_list>

#include "engine/scan_state.h"
#include "platform/text_case.h"

namespace engine {

namespace {

// One root name and the key paths under it; each test function builds its branches in the call
// expression, so they live only until InList returns.
struct Branch {
  const wchar_t* root;
  std::initializer_list<const wchar_t*> keys;
};

// The root must match with case (the walker passes the upper-case names); the key path is
// compared whole, without case, so a listed key's subkeys are not listed themselves.
bool InList(std::initializer_list<Branch> branches, const std::wstring& rootName, const std::wstring& keyPath) {
  // Only the first branch whose root matches is searched; no list here names a root twice, so each
  // root has exactly one branch.
  for (const auto& branch : branches) {
    // Exact compare: "HKEY_CURRENT_USER" matches a branch, "hkey_current_user" matches none and
    // the result is false.
    if (rootName != branch.root) continue;
    // The key path is lowered once per matching branch; each entry is lowered again every time it
    // is compared.
    const std::wstring lower = platform::LowerText(keyPath);
    for (const wchar_t* key : branch.keys)
      if (platform::LowerText(key) == lower) return true;
    // A matching root whose entries all differ ends the search at once; later branches are never
    // looked at.
    return false;
  }
  return false;
}

}  // namespace

// Whole-path match: ("HKEY_LOCAL_MACHINE", "system\\currentcontrolset\\services") is true, while
// the same path with "\\Tcpip" appended is false.
bool IsSystemKey(const std::wstring& rootName, const std::wstring& keyPath) {
  return InList(
      {
          {L"HKEY_LOCAL_MACHINE",
           {L"SOFTWARE\\Microsoft\\Tracing", L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Tracing",
            L"SOFTWARE\\Microsoft\\Speech\\Recognizers\\Tokens", L"SYSTEM\\ControlSet001\\Control",
            L"SYSTEM\\ControlSet001\\Services", L"SYSTEM\\ControlSet002\\Control", L"SYSTEM\\ControlSet002\\Services",
            L"SYSTEM\\CurrentControlSet\\Control", L"SYSTEM\\CurrentControlSet\\Services",
            L"SOFTWARE\\Classes\\Software\\Microsoft\\MasterAggregatorForIPP\\MSDAIPP"}},
          {L"HKEY_CURRENT_USER",
           {L"SOFTWARE\\Microsoft\\Tracing", L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\UserAssist"}},
      },
      rootName, keyPath);
}

// Only HKEY_CURRENT_USER and HKEY_LOCAL_MACHINE have entries; a key under any other root gives
// false.
bool IsUserKey(const std::wstring& rootName, const std::wstring& keyPath) {
  return InList(
      {
          {L"HKEY_CURRENT_USER",
           {L"Console",
            L"Control Panel\\Accessibility",
            L"Control Panel\\Appearance",
            L"Control Panel\\Colors",
            L"Control Panel\\Current",
            L"Control Panel\\Cursors",
            L"Control Panel\\Custom Colors",
            L"Control Panel\\Desktop",
            L"Control Panel\\don't load",
            L"Control Panel\\Input Method",
            L"Control Panel\\International",
            L"Control Panel\\IOProcs",
            L"Control Panel\\Keyboard",
            L"Control Panel\\Microsoft Input Devices",
            L"Control Panel\\Mouse",
            L"Control Panel\\Patterns",
            L"Identities",
            L"Keyboard Layout",
            L"Printers",
            L"SessionInformation",
            L"UNICODE Program Groups",
            L"Volatile Environment",
            L"Windows 3.1 Migration Status",
            L"Software\\Microsoft\\Active Setup",
            L"Software\\Microsoft\\ActiveMovie",
            L"Software\\Microsoft\\Advanced INF Setup",
            L"Software\\Microsoft\\Conferencing",
            L"Software\\Microsoft\\ConferencingRTC",
            L"Software\\Microsoft\\CTF",
            L"Software\\Microsoft\\DataEnvironment Designer",
            L"Software\\Microsoft\\FrontPage",
            L"Software\\Microsoft\\GDIPlus",
            L"Software\\Microsoft\\IdentityCRL",
            L"Software\\Microsoft\\IMEMIP",
            L"Software\\Microsoft\\Installer",
            L"Software\\Microsoft\\Internet Explorer\\IntelliForms",
            L"Software\\Microsoft\\Internet Explorer\\International",
            L"Software\\Microsoft\\Internet Explorer\\Media",
            L"Software\\Microsoft\\Internet Explorer\\Security",
            L"Software\\Microsoft\\Microsoft SQL Server",
            L"Software\\Microsoft\\MSNMessenger",
            L"Software\\Microsoft\\Multimedia",
            L"Software\\Microsoft\\NetDDE",
            L"Software\\Microsoft\\Windows\\CurrentVersion\\Applets",
            L"Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings",
            L"Software\\Microsoft\\Windows\\CurrentVersion\\Policies",
            L"Software\\Microsoft\\Windows\\Shell",
            L"Software\\Microsoft\\Windows\\ShellNoRoam",
            L"Software\\Microsoft\\Wisp",
            L"Software\\Microsoft\\zone.msn.com"}},
          {L"HKEY_LOCAL_MACHINE",
           {L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Management",
            L"HARDWARE",
            L"SAM",
            L"SYSTEM\\LastKnownGoodRecovery",
            L"SYSTEM\\MountedDevices",
            L"SYSTEM\\Select",
            L"SYSTEM\\Setup",
            L"SYSTEM\\WPA",
            L"SOFTWARE\\Microsoft\\Windows Media Player NSS",
            L"SOFTWARE\\Microsoft\\Windows Messaging Subsystem",
            L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Shell Extensions",
            L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\ShellCompatibility",
            L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\ShellScrap",
            L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\ShellServiceObjectDelayLoad",
            L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\SideBySide",
            L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\SMDEn",
            L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Telephony",
            L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Unimodem"}},
      },
      rootName, keyPath);
}

// Entries spell case differently (Runonce, Software beside SOFTWARE); since the path test lowers
// both sides, "Runonce" and "RunOnce" match alike.
bool IsCategoryKey(const std::wstring& rootName, const std::wstring& keyPath) {
  return InList(
      {
          {L"HKEY_CLASSES_ROOT",
           {L"CLSID", L"TypeLib", L"Interface", L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\FileExts",
            L"Installer\\Products"}},
          {L"HKEY_LOCAL_MACHINE",
           {L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\SharedDlls",
            L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths",
            L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Fonts",
            L"SOFTWARE\\Microsoft\\Windows\\Help",
            L"SOFTWARE\\Microsoft\\Windows\\HTML Help",
            L"Software\\Microsoft\\Windows\\CurrentVersion\\Installer\\Folders",
            L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run",
            L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\RunOnce",
            L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\RunOnceEx",
            L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\RunServices",
            L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall",
            L"SOFTWARE\\Microsoft\\Shared Tools",
            L"SOFTWARE\\Classes\\Installer\\Products"}},
          {L"HKEY_CURRENT_USER",
           {L"AppEvents", L"Software\\Microsoft\\Windows\\CurrentVersion\\Run",
            L"Software\\Microsoft\\Windows\\CurrentVersion\\Runonce",
            L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders",
            L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders"}},
          {L"HKEY_USERS", {L".DEFAULT\\AppEvents"}},
      },
      rootName, keyPath);
}

// The whole-root deep scan, where the built-in exclusion lists apply.
constexpr std::int32_t kDeepScanCategory = 13;

// Only the value 13 counts as the deep scan.
bool IsDeepScanCategory(std::int32_t category) { return category == kDeepScanCategory; }

// The category is tested first, so the three lists are searched only during the deep scan; their
// order does not change the result.
bool IsExcludedInDeepScan(std::int32_t category, const std::wstring& rootName, const std::wstring& keyPath) {
  return category == kDeepScanCategory &&
         (IsCategoryKey(rootName, keyPath) || IsSystemKey(rootName, keyPath) || IsUserKey(rootName, keyPath));
}

// A key is excluded only while the shared state's ScanCategory is 13 at the moment of the call.
bool IsExcludedInDeepScan(const std::wstring& rootName, const std::wstring& keyPath) {
  return IsExcludedInDeepScan(Scan().ScanCategory, rootName, keyPath);
}

}  // namespace engine
