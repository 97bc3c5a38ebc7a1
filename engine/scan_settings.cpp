/*
 * Loads and saves two sections of the settings key: the eighteen custom-scan flags and the scan
 * statistics. The flags go through one table of value names and member pointers, so loading and
 * saving use the same names in the same order. Each function opens its own registry wrapper and
 * works on the shared instance that CustomScan() or Statics() returns. Loading overwrites a field
 * only when its stored text converts.
 */
#include "engine/scan_settings.h"

#include <limits>

#include "engine/product_info.h"
#include "platform/advanced_registry.h"
#include "platform/scan_date.h"
#include "platform/settings_text.h"

namespace engine {

namespace {

// Ties a stored value name to the flag it holds, through a pointer to member.
struct FlagRow {
  const wchar_t* valueName;
  bool CustomScanFlags::*flag;
};

// The stored order: saving and loading both follow it.
constexpr FlagRow kFlagRows[] = {
    {L"Check System Startup", &CustomScanFlags::CheckSystemStartup},
    {L"Check SharedDlls", &CustomScanFlags::CheckSharedDlls},
    {L"Check Installs", &CustomScanFlags::CheckInstalls},
    {L"Check Add/Remove", &CustomScanFlags::CheckAddRemove},
    {L"Check File Ext", &CustomScanFlags::CheckFileExt},
    {L"Check Fonts", &CustomScanFlags::CheckFonts},
    {L"Check Help Files", &CustomScanFlags::CheckHelpFiles},
    {L"Check AppPath", &CustomScanFlags::CheckAppPath},
    {L"Check AppEvents", &CustomScanFlags::CheckAppEvents},
    {L"Check Shared Tools", &CustomScanFlags::CheckSharedTools},
    {L"Check Shell Folders", &CustomScanFlags::CheckShellFolders},
    {L"Check ActiveX", &CustomScanFlags::CheckActiveX},
    {L"Check Deep Scan", &CustomScanFlags::CheckDeepScan},
    {L"Check HKCR", &CustomScanFlags::CheckHKCR},
    {L"Check HKCU", &CustomScanFlags::CheckHKCU},
    {L"Check HKLM", &CustomScanFlags::CheckHKLM},
    {L"Check HKCC", &CustomScanFlags::CheckHKCC},
    {L"Check HKU", &CustomScanFlags::CheckHKU},
};

// Checked at compile time: each row must name the flag at the same index of
// CustomScanFlags::kEach, and the counts must match, or the static_assert stops the build.
constexpr bool SameOrderAsFlags() {
  for (size_t i = 0; i < std::size(kFlagRows); ++i)
    if (kFlagRows[i].flag != CustomScanFlags::kEach[i]) return false;
  return std::size(kFlagRows) == std::size(CustomScanFlags::kEach);
}
static_assert(SameOrderAsFlags());

}  // namespace

void LoadCustomScanSettings() {
  platform::AdvancedRegistryCM reg;
  const std::wstring key = SettingsKeyPath(kCustomScanSection);
  CustomScanFlags& flags = CustomScan();
  for (const FlagRow& row : kFlagRows) {
    if (const auto value = platform::TextToBool(reg.GetStringValue(key, row.valueName))) flags.*row.flag = *value;
  }
  // Deep scan needs a root: with all five root flags off, a stored "1" for Check Deep Scan still
  // ends as false.
  if (!flags.CheckHKCR && !flags.CheckHKCU && !flags.CheckHKLM && !flags.CheckHKCC && !flags.CheckHKU)
    flags.CheckDeepScan = false;
}

void SaveCustomScanSettings() {
  platform::AdvancedRegistryCM reg;
  const std::wstring key = SettingsKeyPath(kCustomScanSection);
  reg.CreateKey(key);
  const CustomScanFlags& flags = CustomScan();
  for (const FlagRow& row : kFlagRows) reg.SetStringValue(key, row.valueName, flags.*row.flag ? L"1" : L"0");
}

void LoadScanStatics() {
  platform::AdvancedRegistryCM reg;
  const std::wstring key = SettingsKeyPath(kScanStaticsSection);
  ScanStatics& s = Statics();
  s.LastScanOperation = reg.GetStringValue(key, platform::kLastScanValue);
  // The full int32 range, so the cast below never narrows an accepted number.
  constexpr auto lo = std::numeric_limits<std::int32_t>::min();
  constexpr auto hi = std::numeric_limits<std::int32_t>::max();
  if (const auto n = platform::TextToInteger(reg.GetStringValue(key, kLastDetectedErrorsValue), lo, hi))
    s.LastDetectedErrors = static_cast<std::int32_t>(*n);
  if (const auto n = platform::TextToInteger(reg.GetStringValue(key, kTotalDetectedErrorsValue), lo, hi))
    s.TotalDetectedErrors = static_cast<std::int32_t>(*n);
}

// withLastScan false leaves the stored LastScanOperation text as it is; the counts are written
// either way.
void SaveScanStatics(bool withLastScan) {
  platform::AdvancedRegistryCM reg;
  const std::wstring key = SettingsKeyPath(kScanStaticsSection);
  const ScanStatics& s = Statics();
  reg.CreateKey(key);
  if (withLastScan) reg.SetStringValue(key, platform::kLastScanValue, s.LastScanOperation);
  reg.SetStringValue(key, kLastDetectedErrorsValue, std::to_wstring(s.LastDetectedErrors));
  reg.SetStringValue(key, kTotalDetectedErrorsValue, std::to_wstring(s.TotalDetectedErrors));
}

}  // namespace engine
