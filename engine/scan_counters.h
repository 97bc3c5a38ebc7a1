#pragma once
// The scan counters the key pre-counter fills; the scan window sizes its progress bars from them.
namespace engine {

struct ScanCounters {
  // Last totals, without the 1 the total members add to their result.
  double FullScanKeysCount = 0;
  double QuickScanKeysCount = 0;
  double CustomScanKeysCount = 0;
  // First-level keys of one root.
  double HKCRKeysCount = 0;
  double HKCUKeysCount = 0;
  double HKLMKeysCount = 0;
  double HKUKeysCount = 0;
  double HKCCKeysCount = 0;
  // One area each.
  double StartupKeysCount = 0;
  double SharedDllsKeysCount = 0;
  double InstallsKeysCount = 0;
  double AddRemoveKeysCount = 0;
  double FileExtKeysCount = 0;
  double FontsKeysCount = 0;
  double HelpFilesKeysCount = 0;
  double AppPathKeysCount = 0;
  double AppEventsKeysCount = 0;
  double SharedToolsKeysCount = 0;
  double ShellFoldersKeysCount = 0;
  double ActiveXKeysCount = 0;
  double DeepScanKeysCount = 0;
  double SoftLocKeysCount = 0;
  // First-level keys of the roots the custom deep scan selects.
  double CustomDeepKeysCount = 0;
};

// The one instance for the process, kept in engine::State().
ScanCounters& Counters();

}  // namespace engine
