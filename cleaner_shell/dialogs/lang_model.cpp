/*
 * Lists the language files and flag pictures in the program folder's Lang folder, loads a chosen
 * language into the shared language table, and stores it in the registry. LanguageFiles and
 * FlagFiles both come sorted from SortedFileNames, so the chooser can pair the n-th flag with the
 * n-th language. ApplyChosenLang updates the table, engine::Paths().LangFileName and
 * Globals().LangName together, and only when the load succeeds; SaveLang later writes whatever
 * LangFileName holds.
 */
#include "cleaner_shell/dialogs/lang_model.h"

#include <algorithm>

#include "cleaner_shell/common/shell_texts.h"
#include "cleaner_shell/start/startup.h"
#include "engine/app_paths.h"
#include "engine/product_info.h"
#include "platform/advanced_registry.h"
#include "platform/handles.h"
#include "platform/language.h"
#include "platform/program_folder.h"
#include "platform/pstring.h"
#include "platform/services.h"

namespace cleaner {

std::vector<std::wstring> SortedFileNames(const std::wstring& folder, const std::wstring& pattern) {
  std::vector<std::wstring> names;
  WIN32_FIND_DATAW fd;
  const platform::FileFind find(folder + L"\\" + pattern, &fd);
  // A missing folder or a pattern that matches nothing gives an empty list.
  if (!find) return names;
  do {
    // A subfolder whose name matches the pattern is skipped.
    if (!(fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names.emplace_back(fd.cFileName);
  } while (find.Next(&fd));
  // This is an ordinal comparison that ignores case, so "german.lng" and "English.lng" sort as
  // English, then german, whatever order the system found them in.
  std::sort(names.begin(), names.end(), [](const std::wstring& a, const std::wstring& b) {
    return CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b.c_str(), static_cast<int>(b.size()), TRUE) ==
           CSTR_LESS_THAN;
  });
  return names;
}

std::vector<std::wstring> LanguageFiles() { return SortedFileNames(platform::ProgramFolder() + L"\\Lang", L"*.lng"); }

std::vector<std::wstring> FlagFiles() {
  return SortedFileNames(platform::ProgramFolder() + L"\\Lang\\Flags", L"*.gif");
}

std::wstring LanguageNameOf(const std::wstring& fileName) { return platform::PNSplit(fileName, L".", 0, true); }

bool ApplyChosenLang(HWND owner, const std::wstring& fileName) {
  // The file is tried on its own first (so it must carry the banner itself), then on a copy of
  // the table: a refused file would leave a half-loaded table behind.
  const std::wstring path = platform::ProgramFolder() + L"\\Lang\\" + fileName;
  platform::LanguageTable alone(platform::LanguageTexts().Bound());
  platform::LanguageTable trial = platform::LanguageTexts();
  // An empty name fails before either load is tried and shows the same message.
  if (fileName.empty() || alone.Load(path) != 0 || trial.Load(path) != 0) {
    platform::Services().ShowMessage(owner, platform::Lang(texts::kLanguageNotLoaded), engine::Product().AppTitle,
                                     MB_OK | MB_ICONERROR);
    return false;
  }
  // The live table takes the copy that already holds the load, so the file is not read a third
  // time.
  platform::LanguageTexts() = std::move(trial);
  engine::Paths().LangFileName = fileName;
  Globals().LangName = LanguageNameOf(fileName);
  return true;
}

void SaveLang() {
  const std::wstring& chosen = engine::Paths().LangFileName;
  if (chosen.empty()) return;
  platform::AdvancedRegistryCM reg;
  const std::wstring company = L"HKEY_CURRENT_USER\\Software\\" + engine::Product().CompanyName;
  // The company key, then the application key below it, then HiddenUserKey are created in turn
  // before the value is written.
  reg.CreateKey(company);
  reg.CreateKey(company + L"\\" + engine::Product().AppName);
  reg.CreateKey(HiddenUserKey());
  reg.SetStringValue(HiddenUserKey(), L"Default Language", chosen);
}

}  // namespace cleaner
