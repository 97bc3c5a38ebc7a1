/*
 * Resets the engine state and clears sounds; ExitApplication does that, removes the tray icon,
 * then ends the process with code 0.
 */
#include "engine/app_exit.h"

#include "engine/engine_state.h"
#include "engine/shell_services.h"
#include "platform/services.h"
#include "platform/sounds.h"

namespace engine {

void StopAllScans() {
  ResetState();
  platform::Sounds().ClearForExit();
}

void ExitApplication() {
  StopAllScans();
  Shell().RemoveTrayIcon();
  platform::Services().ExitProcess(0);
}

}  // namespace engine
