#pragma once
// The custom-scan flags: which areas a custom scan counts and walks. Stored per user as "1"/"0".
namespace engine {

struct CustomScanFlags {
  bool CheckSystemStartup = true;
  bool CheckSharedDlls = true;
  bool CheckInstalls = true;
  bool CheckAddRemove = true;
  bool CheckFileExt = true;
  bool CheckFonts = true;
  bool CheckHelpFiles = true;
  bool CheckAppPath = true;
  bool CheckAppEvents = true;
  bool CheckSharedTools = true;
  bool CheckShellFolders = true;
  bool CheckActiveX = true;
  bool CheckDeepScan = true;
  bool CheckHKCR = true;
  bool CheckHKCU = true;
  bool CheckHKLM = true;
  bool CheckHKCC = true;
  bool CheckHKU = true;
};

// The one instance for the process.
inline CustomScanFlags& CustomScan() {
  static CustomScanFlags flags;
  return flags;
}

}  // namespace engine
