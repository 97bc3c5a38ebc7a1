#include "launcher/launcher_main.h"

#include <windows.h>

#include "launcher/identity.h"
#include "launcher/launcher_window.h"
#include "launcher/start_language.h"
#include "platform/language.h"
#include "platform/services.h"
#include "platform/single_instance.h"
#include "platform/sounds.h"

namespace launcher {

bool Main(int showCommand) {
  InitIdentity();
  platform::InitLanguageTable(platform::kLauncherLanguageBound);
  LoadStartLanguage();
  LauncherWindow* window = LauncherWindow::Load();
  if (!window) return false;
  window->SetQuitOnDestroy(true);
  ShowWindow(window->Handle(), showCommand);
  UpdateWindow(window->Handle());
  LoadStartLanguage();
  // The test comes after the window has shown, as the launcher always did; the handle stays open
  // for the life of the process.
  static const platform::SingleInstance instance(kSingleInstanceMutex);
  if (instance.AnotherRuns()) {
    platform::Services().ExitProcess(0);
    return false;
  }
  platform::LoadSoundPaths();
  return true;
}

}  // namespace launcher
