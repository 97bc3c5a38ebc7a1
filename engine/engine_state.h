#pragma once
// What the engine reads, under one roof: the process's named structs and the one reset that puts
// them all back to their start. The accessors (Product(), Scan(), Counters() ...) name the parts.
#include "engine/app_paths.h"
#include "engine/auto_mode.h"
#include "engine/product_info.h"
#include "engine/scan_counters.h"
#include "engine/scan_custom_flags.h"
#include "engine/scan_ignore_list.h"
#include "engine/scan_risk_levels.h"
#include "engine/scan_settings.h"
#include "engine/scan_state.h"
#include "engine/scan_system_paths.h"

namespace engine {

struct EngineState {
  ProductInfo product;         // Product()
  AppPaths paths;              // Paths()
  AutoModeSwitches switches;   // Switches()
  ScanState scan;              // Scan()
  ScanStatics statics;         // Statics()
  CustomScanFlags customScan;  // CustomScan()
  ScanCounters counters;       // Counters()
  RiskTexts riskTexts;         // RiskLevels()
  SystemFolders systemPaths;   // SystemPaths()
  IgnoreLists ignore;          // Ignore()
};

// The one instance for the process.
EngineState& State();

// Every part back to its defaults: no product texts, no flags, no lists, zero counters. Not the
// busy guard, which the running work's scopes own and restore as they unwind.
void ResetState();

}  // namespace engine
