#include "engine/app_exit.h"

#include "engine/app_globals.h"
#include "engine/ignore_list.h"
#include "engine/scan_counters.h"
#include "engine/scan_settings.h"
#include "engine/shell_services.h"
#include "engine/system_paths.h"
#include "platform/services.h"
#include "platform/sounds.h"

namespace engine {

void ResetScanCounters() { Counters() = ScanCounters{}; }

void StopAllScans() {
  AppGlobals& g = App();
  SystemPaths().WindowsDir.clear();
  SystemPaths().WindowsDrive.clear();
  Statics().LastScanOperation.clear();
  platform::Sounds().ClearForExit();
  for (std::wstring* text : {&g.CompanyName, &g.AppName, &g.AppVersion, &g.AppBuild, &g.ScanEngineVersion,
                             &g.AppTitle, &g.CompanyWebSite, &g.CompanyEmail, &g.SelectedBackupFile,
                             &g.RegBackupsPath})
    text->clear();
  Statics().LastDetectedErrors = 0;
  Statics().TotalDetectedErrors = 0;
  g.BackupKeysCount = 0;
  DropIgnoreLists();
  ResetScanCounters();
}

void ExitApplication() {
  StopAllScans();
  Shell().RemoveTrayIcon();
  platform::Services().ExitProcess(0);
}

}  // namespace engine
