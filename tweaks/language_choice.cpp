#include "tweaks/language_choice.h"

#include "platform/language.h"
#include "platform/program_folder.h"
#include "platform/user_settings.h"
#include "tweaks/caption_ini.h"

namespace tweaks {

namespace {
std::wstring g_langIniPath;
}

void ChooseLanguage() {
  std::wstring stored = platform::GetSetting(kSettingsApp, kSettingsSection, kLanguageSetting, L"");
  if (stored.empty()) {
    stored = L"English.lng";
    platform::SaveSetting(kSettingsApp, kSettingsSection, kLanguageSetting, stored);
  }
  const std::wstring file = SafeLanguageFile(stored);
  // A missing or damaged file leaves the table as it was.
  platform::LoadLanguageFile(platform::ProgramFolder() + L"\\Lang\\" + file);
  g_langIniPath = CaptionFileFor(platform::ProgramFolder(), file);
}

const std::wstring& LangIniPath() { return g_langIniPath; }

}  // namespace tweaks
