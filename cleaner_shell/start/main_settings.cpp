/*
 * Keeps the ten Boolean settings in one table of registry names and accessors, so that loading and
 * saving walk the same rows in the same order under the settings section. Eight rows point into
 * Settings() and two into engine::Switches(). Saving also writes or deletes the autostart value to
 * match RunStartUP. CheckStartUP clears RunStartUP in memory when the stored value does not hold
 * this program's command.
 */
#include "cleaner_shell/start/main_settings.h"

#include <windows.h>

#include "engine/auto_mode.h"
#include "engine/product_info.h"
#include "platform/advanced_registry.h"
#include "platform/program_folder.h"
#include "platform/settings_text.h"

namespace cleaner {

namespace {

// One stored value: its registry name and a function that returns the address of the bool it
// fills. The address is taken anew from Settings() or engine::Switches() on each call.
struct SettingRow {
  const wchar_t* name;
  bool* (*variable)();
};

// Turns a member pointer into the address of that member in the object Settings() returns. For
// example, Var(&MainSettings::AddTray) gives &Settings().AddTray.
bool* Var(bool MainSettings::*m) { return &(Settings().*m); }

// The stored order: the loader reads and the saver writes in it.
const SettingRow kRows[] = {
    {L"RunStartUP", [] { return Var(&MainSettings::RunStartUP); }},
    {L"AutoStartMonitor", [] { return Var(&MainSettings::AutoStartMonitor); }},
    {L"AddTray", [] { return Var(&MainSettings::AddTray); }},
    {L"MainTrayClose", [] { return Var(&MainSettings::MainTrayClose); }},
    {L"MainTrayMin", [] { return Var(&MainSettings::MainTrayMin); }},
    {L"MainEndClose", [] { return Var(&MainSettings::MainEndClose); }},
    {L"ScanTrayClose", [] { return Var(&MainSettings::ScanTrayClose); }},
    {L"ScanTrayMin", [] { return Var(&MainSettings::ScanTrayMin); }},
    {L"AutoRepair", [] { return &engine::Switches().AutoRepair; }},
    {L"AutoShutDown", [] { return &engine::Switches().AutoShutDown; }},
};

// Returns the running executable's file name without folder or extension: "C:\App\Tool.exe" gives
// "Tool". The last slash of either kind and the last dot decide the cuts, so "my.tool.exe" gives
// "my.tool".
std::wstring ProgramFileStem() {
  wchar_t buf[MAX_PATH * 4];
  // n is the number of characters copied, so path holds only the returned name. When the call
  // fails, n is 0 and the stem is empty.
  const DWORD n = GetModuleFileNameW(nullptr, buf, static_cast<DWORD>(std::size(buf)));
  std::wstring path(buf, n);
  const auto slash = path.find_last_of(L"\\/");
  std::wstring name = slash == std::wstring::npos ? path : path.substr(slash + 1);
  const auto dot = name.find_last_of(L'.');
  return dot == std::wstring::npos ? name : name.substr(0, dot);
}

}  // namespace

std::wstring AutostartCommand() {
  // With folder "C:\App" and stem "Tool" the result is "\"C:\App\Tool.exe\"/T", with no space
  // before the switch. CheckStartUP compares the stored value against this exact text.
  return L"\"" + platform::ProgramFolder() + L"\\" + ProgramFileStem() + L".exe\"/T";
}

void LoadMainSettings() {
  platform::AdvancedRegistryCM reg;
  const std::wstring key = engine::SettingsKeyPath(kMainSettingsSection);
  for (const SettingRow& row : kRows)
    if (const auto value = platform::TextToBool(reg.GetStringValue(key, row.name))) *row.variable() = *value;
}

void SaveMainSettings() {
  platform::AdvancedRegistryCM reg;
  const std::wstring key = engine::SettingsKeyPath(kMainSettingsSection);
  // The key is created before the values are written, so the writes have a place on a profile that
  // has no section yet.
  reg.CreateKey(key);
  for (const SettingRow& row : kRows) reg.SetStringValue(key, row.name, *row.variable() ? L"True" : L"False");
  const AutostartLocation& run = Autostart();
  if (Settings().RunStartUP)
    reg.SetStringValue(run.KeyPath, run.ValueName, AutostartCommand());
  else
    reg.DeleteKeyValue(run.KeyPath, run.ValueName);
}

void CheckStartUP() {
  platform::AdvancedRegistryCM reg;
  const AutostartLocation& run = Autostart();
  const std::wstring stored = reg.GetStringValue(run.KeyPath, run.ValueName);
  const std::wstring wanted = AutostartCommand();
  // The stored text counts as this program's command only if it is present, is not the literal
  // "Error", and equals the wanted command character by character. The final TRUE argument makes
  // the comparison ignore case.
  const bool same = !stored.empty() && stored != L"Error" &&
                    CompareStringOrdinal(stored.c_str(), static_cast<int>(stored.size()), wanted.c_str(),
                                         static_cast<int>(wanted.size()), TRUE) == CSTR_EQUAL;
  // This only ever clears the flag: a matching value leaves RunStartUP as it was loaded.
  if (!same) Settings().RunStartUP = false;
}

}  // namespace cleaner
