/*
 * Resets the engine, the Restore Manager's selection and the sounds. ExitApplication then also
 * removes the tray icon and ends the process with code 0.
 */
#include "cleaner_shell/common/app_exit.h"

#include "engine/engine_state.h"
#include "platform/services.h"
#include "platform/sounds.h"
#include "restore/backup_selection.h"
#include "wizard/shell_services.h"

namespace cleaner {

void StopAllScans() {
  engine::ResetState();
  restore::ResetSelection();
  platform::Sounds().ClearForExit();
}

void ExitApplication() {
  StopAllScans();
  wizard::Shell().RemoveTrayIcon();
  platform::Services().ExitProcess(0);
}

}  // namespace cleaner
