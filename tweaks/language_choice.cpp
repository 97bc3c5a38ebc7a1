#include "tweaks/language_choice.h"

#include <windows.h>

#include "platform/language.h"
#include "platform/program_folder.h"
#include "platform/user_settings.h"
#include "tweaks/caption_ini.h"
#include "tweaks/tool_state.h"

namespace tweaks {

void ChooseLanguage() {
  std::wstring stored = platform::GetSetting(kSettingsApp, kSettingsSection, kLanguageSetting, L"");
  if (stored.empty()) {
    stored = L"English.lng";
    platform::SaveSetting(kSettingsApp, kSettingsSection, kLanguageSetting, stored);
  }
  const std::wstring folder = platform::ProgramFolder();
  std::wstring file = SafeLanguageFile(stored);
  // A language is only whole with both its files; without them the window would have no texts.
  const auto exists = [](const std::wstring& path) {
    const DWORD a = GetFileAttributesW(path.c_str());
    return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
  };
  if (!exists(folder + L"\\Lang\\" + file) || !exists(CaptionFileFor(folder, file))) file = L"English.lng";
  // A missing or damaged file leaves the table as it was.
  platform::LoadLanguageFile(folder + L"\\Lang\\" + file);
  ThisTool().langIniPath = CaptionFileFor(folder, file);
}

const std::wstring& LangIniPath() { return ThisTool().langIniPath; }

}  // namespace tweaks
