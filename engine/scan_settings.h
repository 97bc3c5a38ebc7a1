#pragma once
// The stored scan settings and statistics of the cleaner, under its per-user settings key.
#include <cstdint>
#include <string>

#include "engine/scan_custom_flags.h"

namespace engine {

inline constexpr const wchar_t* kCustomScanSection = L"\\Custom Scan Settings";
inline constexpr const wchar_t* kScanStaticsSection = L"\\Scan Statics";
// The section's two counts (the scan date is platform::kLastScanValue).
inline constexpr const wchar_t* kLastDetectedErrorsValue = L"Last Detected Errors";
inline constexpr const wchar_t* kTotalDetectedErrorsValue = L"Total Detected Errors";

// Reads the eighteen custom-scan flags; a value that does not convert leaves its flag as it is.
// The deep scan is off afterwards when no root is chosen.
void LoadCustomScanSettings();
// Stores the eighteen flags as "1"/"0", creating the section when needed.
void SaveCustomScanSettings();

// The scan statistics as last stored (the scan run writes them).
struct ScanStatics {
  std::wstring LastScanOperation;
  std::int32_t LastDetectedErrors = 0;
  std::int32_t TotalDetectedErrors = 0;
};
// The one instance for the process, kept in engine::State().
ScanStatics& Statics();

// LastScanOperation takes the stored text ("Error" when missing); a count that does not
// convert keeps its value.
void LoadScanStatics();
// Stores the two counts of Statics() as decimal texts (and LastScanOperation when withLastScan),
// creating the section when needed.
void SaveScanStatics(bool withLastScan);

}  // namespace engine
