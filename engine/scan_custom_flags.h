#pragma once
// The custom-scan flags: which areas a custom scan counts and walks. Stored per user as "1"/"0".
// All off until loaded; the first run switches them all on and stores them.
namespace engine {

struct CustomScanFlags {
  bool CheckSystemStartup = false;
  bool CheckSharedDlls = false;
  bool CheckInstalls = false;
  bool CheckAddRemove = false;
  bool CheckFileExt = false;
  bool CheckFonts = false;
  bool CheckHelpFiles = false;
  bool CheckAppPath = false;
  bool CheckAppEvents = false;
  bool CheckSharedTools = false;
  bool CheckShellFolders = false;
  bool CheckActiveX = false;
  bool CheckDeepScan = false;
  bool CheckHKCR = false;
  bool CheckHKCU = false;
  bool CheckHKLM = false;
  bool CheckHKCC = false;
  bool CheckHKU = false;

  // The eighteen flags in their stored order.
  static constexpr bool CustomScanFlags::*kEach[] = {
      &CustomScanFlags::CheckSystemStartup, &CustomScanFlags::CheckSharedDlls, &CustomScanFlags::CheckInstalls,
      &CustomScanFlags::CheckAddRemove,     &CustomScanFlags::CheckFileExt,    &CustomScanFlags::CheckFonts,
      &CustomScanFlags::CheckHelpFiles,     &CustomScanFlags::CheckAppPath,    &CustomScanFlags::CheckAppEvents,
      &CustomScanFlags::CheckSharedTools,   &CustomScanFlags::CheckShellFolders, &CustomScanFlags::CheckActiveX,
      &CustomScanFlags::CheckDeepScan,      &CustomScanFlags::CheckHKCR,       &CustomScanFlags::CheckHKCU,
      &CustomScanFlags::CheckHKLM,          &CustomScanFlags::CheckHKCC,       &CustomScanFlags::CheckHKU,
  };

  // Every flag set to the one value (the first run's defaults are all on).
  static CustomScanFlags All(bool on) {
    CustomScanFlags flags;
    for (bool CustomScanFlags::*flag : kEach) flags.*flag = on;
    return flags;
  }
};

// The one instance for the process, kept in engine::State().
CustomScanFlags& CustomScan();

}  // namespace engine
