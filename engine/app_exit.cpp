#include "engine/app_exit.h"

#include <vector>

#include "engine/app_globals.h"
#include "engine/ignore_list.h"
#include "engine/scan_settings.h"
#include "engine/shell_services.h"
#include "ui/services.h"

namespace engine {

namespace {
std::vector<StateReset>& Resets() {
  static std::vector<StateReset> resets;
  return resets;
}
StateReset countersReset = nullptr;
}  // namespace

void AddStateReset(StateReset reset) {
  if (!reset) return;
  for (StateReset r : Resets())
    if (r == reset) return;
  Resets().push_back(reset);
}

void SetScanCountersReset(StateReset reset) { countersReset = reset; }

void ResetScanCounters() {
  if (countersReset) countersReset();
}

void StopAllScans() {
  AppGlobals& g = App();
  Statics().LastScanOperation.clear();
  for (std::wstring* text : {&g.CompanyName, &g.AppName, &g.AppVersion, &g.AppBuild, &g.ScanEngineVersion,
                             &g.AppTitle, &g.CompanyWebSite, &g.CompanyEmail, &g.SelectedBackupFile,
                             &g.RegBackupsPath})
    text->clear();
  Statics().LastDetectedErrors = 0;
  Statics().TotalDetectedErrors = 0;
  g.BackupKeysCount = 0;
  DropIgnoreLists();
  ResetScanCounters();
  for (StateReset reset : Resets()) reset();
}

void ExitApplication() {
  StopAllScans();
  Shell().RemoveTrayIcon();
  ui::Services().ExitProcess(0);
}

}  // namespace engine
