// Pimsel, the tweak tool.
#include <windows.h>
#include <commctrl.h>

#include "platform/language.h"
#include "platform/program_title.h"
#include "tweaks/home_window.h"
#include "tweaks/language_choice.h"
#include "tweaks/tweak_model.h"
#include "tweaks/visual_window.h"
#include "ui/pump.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  INITCOMMONCONTROLSEX icc{};
  icc.dwSize = sizeof(icc);
  icc.dwICC = ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES;
  InitCommonControlsEx(&icc);
  platform::SetProgramTitle(tweaks::kToolTitle);
  // The table is set up before ChooseLanguage loads a language file into it.
  platform::InitLanguageTable(platform::kTweakLanguageBound);
  tweaks::ChooseLanguage();
  tweaks::VisualWindow* window = tweaks::StartTool();
  // The exit code is 1 when the tweaks window could not be made, and no message loop runs.
  if (!window) return 1;
  // Closing the tweaks window ends the message loop, and with it the program.
  window->Closed = [] { PostQuitMessage(0); };
  return ui::RunMessageLoop();
}
