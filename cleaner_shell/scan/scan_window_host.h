#pragma once
// The scan window as the shell drives it. The scan wizard installs its window here; until then
// a plain stand-in ends every scan at once, as a scan that found nothing would.
namespace cleaner {

class ScanWindowHost {
 public:
  virtual ~ScanWindowHost() = default;
  // Loads the scan window, shows it unless hidden, and runs the pre-count and the scan
  // (LoadScanCounter); returns when the scan and any unattended repair are over.
  virtual void ShowAndScan(bool hidden);
  // The scan window loaded and, unless hidden, shown and painted, before the main window hides:
  // hiding a window may wait (for a window manager), and the scan window is then already seen.
  virtual void Open(bool /*hidden*/) {}
  // A scan runs and the user asked for it: the scan window maximised and shown; no second scan.
  virtual void BringBack() {}
};

ScanWindowHost& ScanWindow();
// Installs the wizard's window (not owned); nullptr brings back the stand-in.
void SetScanWindowHost(ScanWindowHost* host);

// The one way a scan starts (main window, automatic scan, tray menu, scheduler): the form-load
// sound, ScanMode 3, the scan window opened, the main window hidden, then the scan. Refused (false) while a scan or
// other work runs.
bool StartQuickScan(bool hidden);
// No scan, repair, backup or restore is running: commands that would start one may run.
bool ScanCommandsAllowed();
// The automatic quick scan ("/Q" with "/Auto"); the main window's load runs it.
void StartAutoScan();

}  // namespace cleaner
