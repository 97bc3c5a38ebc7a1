/*
 * Picks and loads the launcher's start language from the machine-wide and per-user choices, with
 * English as the fallback.
 */
#include "launcher/start_language.h"

#include "launcher/identity.h"
#include "platform/advanced_registry.h"
#include "platform/check_path.h"
#include "platform/language.h"
#include "platform/program_folder.h"
#include "platform/user_settings.h"

namespace launcher {

std::wstring ChooseLanguageFile(const std::wstring& machineValue, const std::wstring& userValue,
                                const std::function<bool(const std::wstring&)>& exists) {
  // The machine value is tried first; each candidate must pass both the name check and the
  // existence test.
  for (const std::wstring& candidate : {machineValue, userValue})
    if (platform::IsBareLanguageFileName(candidate) && exists(candidate)) return candidate;
  return kDefaultLanguageFile;
}

std::wstring LoadStartLanguage() {
  platform::AdvancedRegistryCM reg(platform::RegistryRevision::Launcher);
  const std::wstring machine = reg.GetStringValue(kMachineKey, L"Language");
  // The local machine value stays empty after this write, so at this start the choice still falls
  // through to the user's "Lang".
  if (machine.empty()) reg.SetStringValue(kMachineKey, L"Language", kDefaultLanguageFile);
  const std::wstring user = platform::GetSetting(kSettingsApp, kSettingsSection, L"Lang");
  const std::wstring folder = platform::ProgramFolder() + L"\\Lang\\";
  const std::wstring file = ChooseLanguageFile(
      machine, user, [&](const std::wstring& name) { return platform::CheckPathExist(folder + name); });
  // The load's outcome is not checked; the chosen name is returned in any case.
  platform::LoadLanguageFile(folder + file);
  return file;
}

}  // namespace launcher
