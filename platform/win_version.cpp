/*
 * Answers version and locale questions by querying the current WinVersionSource, which
 * SetWinVersionSource can swap. Every version Get function calls Query afresh, and nothing is
 * cached between calls. Query asks the source for the basic record and, only on the NT platform,
 * for the extended one. The Get functions then map those numbers to names or dotted text.
 */
#include "platform/win_version.h"

namespace platform {

namespace {

WinVersionSource realSource;
// current never holds nullptr: SetWinVersionSource puts realSource back in its place.
WinVersionSource* current = &realSource;

struct Records {
  bool basicOk = false, extendedOk = false;
  OSVERSIONINFOW basic{};
  OSVERSIONINFOEXW extended{};
};

// The extended record is filled only on the NT platform; elsewhere it stays zero.
Records Query() {
  Records r;
  // The size fields must be set before the query; they tell GetVersionExW which record layout to
  // fill.
  r.basic.dwOSVersionInfoSize = sizeof(r.basic);
  r.extended.dwOSVersionInfoSize = sizeof(r.extended);
  r.basicOk = WinVersion().Basic(&r.basic);
  // Goes through WinVersion() rather than realSource, so a replacement source answers both
  // queries.
  if (r.basicOk && r.basic.dwPlatformId == VER_PLATFORM_WIN32_NT) r.extendedOk = WinVersion().Extended(&r.extended);
  return r;
}

std::wstring Dotted(DWORD major, DWORD minor) { return std::to_wstring(major) + L"." + std::to_wstring(minor); }

}  // namespace

bool WinVersionSource::Basic(OSVERSIONINFOW* info) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
  return GetVersionExW(info) != FALSE;
#pragma GCC diagnostic pop
}

bool WinVersionSource::Extended(OSVERSIONINFOEXW* info) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
  // The same call fills the longer record because its size field names OSVERSIONINFOEXW.
  return GetVersionExW(reinterpret_cast<OSVERSIONINFOW*>(info)) != FALSE;
#pragma GCC diagnostic pop
}

std::wstring WinVersionSource::LocaleText(LCTYPE type) {
  wchar_t buffer[100] = {};
  // At most 99 characters including the NUL go into a zeroed 100-slot buffer, so the last slot
  // always stays NUL; a failure gives empty text.
  if (GetLocaleInfoW(LOCALE_USER_DEFAULT, type, buffer, 99) == 0) return {};
  return buffer;  // cut at the first NUL
}

std::wstring WinVersionSource::DateText(const SYSTEMTIME& date, const std::wstring& picture) {
  wchar_t buffer[128] = {};
  // A failure, including a date too long for the 128 slots with its NUL, gives empty text.
  if (GetDateFormatW(LOCALE_USER_DEFAULT, 0, &date, picture.c_str(), buffer, 128) == 0) return {};
  return buffer;
}

WinVersionSource& WinVersion() { return *current; }

void SetWinVersionSource(WinVersionSource* source) { current = source ? source : &realSource; }

std::wstring GetWinName() {
  const Records r = Query();
  if (!r.basicOk) return {};
  DWORD major = r.basic.dwMajorVersion, minor = r.basic.dwMinorVersion;
  if (r.basic.dwPlatformId == VER_PLATFORM_WIN32_WINDOWS) {
    if (major == 4 && minor == 0) return L"95";
    if (major == 4 && minor == 10) return L"98";
    if (major == 4 && minor == 90) return L"ME";
    return {};
  }
  // On NT the name comes from the extended record; a failed extended query or an unlisted version
  // gives empty text.
  if (r.basic.dwPlatformId != VER_PLATFORM_WIN32_NT || !r.extendedOk) return {};
  major = r.extended.dwMajorVersion;
  minor = r.extended.dwMinorVersion;
  if (major == 4 && minor == 0) return L"NT 4.0";
  if (major == 5 && minor == 0) return L"2000";
  if (major == 5 && minor == 1) return L"XP";
  if (major == 5 && minor == 2) return L"2003";
  return {};
}

std::wstring GetWinEdition() {
  const Records r = Query();
  if (!r.basicOk) return {};
  if (r.basic.dwPlatformId == VER_PLATFORM_WIN32_WINDOWS) {
    const std::wstring service = r.basic.szCSDVersion;
    // Checked before 'A', so a service text holding both letters counts as OSR2.
    if (service.find(L'C') != std::wstring::npos) return L"OSR2";
    if (service.find(L'A') != std::wstring::npos) return L"Second Edition";
    return {};
  }
  if (r.basic.dwPlatformId != VER_PLATFORM_WIN32_NT || !r.extendedOk) return {};
  if (r.extended.wSuiteMask == 0x0200) return L"Home Edition";
  if (r.extended.dwMinorVersion == 1) return L"Professional";
  return {};
}

std::wstring GetWinVersion() {
  const Records r = Query();
  // The extended record stays zero off NT or when its query failed, so this then gives "0.0".
  return Dotted(r.extended.dwMajorVersion, r.extended.dwMinorVersion);
}

std::wstring GetWinBuild() { return std::to_wstring(Query().extended.dwBuildNumber); }

std::wstring GetWinServicePack() {
  const Records r = Query();
  return Dotted(r.extended.wServicePackMajor, r.extended.wServicePackMinor);
}

// Locale texts skip Query and come straight from the current source.
std::wstring GetWinLanguage() { return WinVersion().LocaleText(LOCALE_SENGLANGUAGE); }

std::wstring GetWinCountry() { return WinVersion().LocaleText(LOCALE_SENGCOUNTRY); }

}  // namespace platform
