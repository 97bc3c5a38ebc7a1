/*
 * Holds the 28 tweak rows as one constant table and maps between a row's stored text and its box
 * state. Each key is a full path that starts with its root name, the form RegistryFunctions takes.
 * FindTweak finds a row by its place in the table, not by its page and row fields, so the entries
 * must stay in page and row order.
 */
#include "tweaks/tweak_table.h"

#include <string>

namespace tweaks {

namespace {

constexpr const wchar_t* K1 = L"HKEY_CURRENT_USER\\Control Panel\\Desktop";
constexpr const wchar_t* K2 = L"HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Advanced";
constexpr const wchar_t* K3 = L"HKEY_CURRENT_USER\\Control Panel\\Desktop\\WindowMetrics";
constexpr const wchar_t* K4 = L"HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Policies\\Explorer";
constexpr const wchar_t* K5 =
    L"HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Desktop\\CleanupWiz";
constexpr const wchar_t* K6 = L"HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Dfrg\\BootOptimizeFunction";
constexpr const wchar_t* K7 = L"HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\policies\\Explorer";
constexpr const wchar_t* K8 = L"HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\PCHealth\\ErrorReporting";
constexpr const wchar_t* K9 = L"HKEY_LOCAL_MACHINE\\SYSTEM\\CurrentControlSet\\Control\\CrashControl";
constexpr const wchar_t* K10 = L"HKEY_CURRENT_USER\\Control Panel\\Mouse";
constexpr const wchar_t* K11 = L"HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Applets\\Tour";
constexpr const wchar_t* K12 = L"HKEY_USERS\\.DEFAULT\\Control Panel\\Keyboard";
constexpr const wchar_t* K13 = L"HKEY_LOCAL_MACHINE\\SYSTEM\\CurrentControlSet\\Control\\FileSystem";

constexpr ValueKind D = ValueKind::Dword;
constexpr ValueKind S = ValueKind::String;

// Fields in order: page, row, kind, key, name, compare, equal state, not-equal state, fallback,
// ticked text, unticked text. For example, on page 1 row 6 a stored "1" equals compare, so equal
// state 0 leaves the box unticked; any other text ticks it, and a tick writes "0", an untick "1".
constexpr TweakRow kTable[] = {
    {1, 0, S, K1, L"DragFullWindows", L"0", 1, 0, L"1", L"0", L"1"},
    {1, 1, D, K2, L"ListviewShadow", L"0", 1, 0, L"1", L"0", L"1"},
    {1, 2, D, K2, L"WebView", L"0", 1, 0, L"1", L"0", L"1"},
    {1, 3, D, K1, L"PaintDesktopVersion", L"1", 1, 0, L"0", L"1", L"0"},
    {1, 4, S, K3, L"MinAnimate", L"0", 1, 0, L"1", L"0", L"1"},
    {1, 5, S, K1, L"MenuShowDelay", L"0", 1, 0, L"400", L"0", L"400"},
    {1, 6, D, K4, L"NoLowDiskSpaceChecks", L"1", 0, 1, L"0", L"0", L"1"},
    {1, 7, D, K5, L"NoRun", L"1", 0, 1, L"0", L"0", L"1"},
    {1, 8, D, K4, L"NoDesktop", L"1", 1, 0, L"0", L"1", L"0"},
    {1, 9, D, K2, L"ListviewWatermark", L"0", 1, 0, L"1", L"0", L"1"},
    {1, 10, S, K6, L"Enable", L"Y", 0, 1, L"Y", L"N", L"Y"},
    {1, 11, D, K7, L"NoSaveSettings", L"1", 1, 0, L"0", L"1", L"0"},
    {1, 12, D, K2, L"EnableBalloonTips", L"0", 1, 0, L"1", L"0", L"1"},
    {1, 13, D, K8, L"DoReport", L"0", 1, 0, L"1", L"0", L"1"},
    {2, 0, D, K7, L"NoTrayItemsDisplay", L"1", 1, 0, L"0", L"1", L"0"},
    {2, 1, D, K9, L"AutoReboot", L"1", 1, 0, L"0", L"1", L"0"},
    {2, 2, D, K2, L"Start_LargeMFUIcons", L"1", 0, 1, L"1", L"0", L"1"},
    {2, 3, S, K2, L"IntelliMenus", L"Yes", 1, 0, L"No", L"Yes", L"No"},
    {2, 4, S, K10, L"SwapMouseButtons", L"1", 1, 0, L"0", L"1", L"0"},
    {2, 5, D, K4, L"NoDriveTypeAutoRun", L"95", 1, 0, L"91", L"95", L"91"},
    {2, 6, S, K1, L"AutoEndTasks", L"1", 1, 0, L"0", L"1", L"0"},
    {2, 7, D, K11, L"RunCount", L"1", 0, 1, L"1", L"0", L"1"},
    {2, 8, D, K2, L"DisableThumbnailCache", L"1", 1, 0, L"0", L"1", L"0"},
    {2, 9, D, K2, L"ShowInfoTip", L"1", 0, 1, L"1", L"0", L"1"},
    {2, 10, D, K2, L"Start_ScrollPrograms", L"1", 1, 0, L"0", L"1", L"0"},
    {2, 11, S, K12, L"InitialKeyboardIndicators", L"2", 1, 0, L"0", L"2", L"0"},
    {2, 12, S, K10, L"MouseTrails", L"7", 1, 0, L"0", L"7", L"0"},
    {2, 13, D, K13, L"NtfsDisableLastAccessUpdate", L"1", 1, 0, L"0", L"1", L"0"},
};

// The build fails unless there are exactly kPages × kRowsPerPage = 28 entries.
static_assert(std::size(kTable) == kPages * kRowsPerPage);

}  // namespace

std::span<const TweakRow> TweakTable() { return kTable; }

const TweakRow* FindTweak(int page, int row) {
  if (page < 1 || page > kPages || row < 0 || row >= kRowsPerPage) return nullptr;
  // For example, page 2 row 5 gives index (2 − 1) × 14 + 5 = 19, the NoDriveTypeAutoRun entry.
  return &kTable[(page - 1) * kRowsPerPage + row];
}

const wchar_t* TextForState(const TweakRow& row, bool ticked) { return ticked ? row.ticked : row.unticked; }

bool StateForText(const TweakRow& row, const std::wstring& stored) {
  // Only an exact text match gives the equal state. On page 1 row 5, a stored "0" ticks the box
  // while "400" or any other text unticks it, so the fallback "400" written for a missing value
  // reads as unticked.
  return (stored == row.compare ? row.equalState : row.notEqualState) == 1;
}

}  // namespace tweaks
