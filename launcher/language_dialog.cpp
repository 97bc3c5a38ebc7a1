// The language dialog: the language files of the program folder; a click loads one at once, and
// Save stores the choice for the launcher (machine-wide) and for the tweak tool (per user).
#include <filesystem>

#include "launcher/dialogs.h"
#include "launcher/identity.h"
#include "launcher/launcher_texts.h"
#include "launcher/launcher_window.h"
#include "launcher/start_language.h"
#include "launcher/tray_menu_window.h"
#include "platform/advanced_registry.h"
#include "platform/language.h"
#include "platform/program_folder.h"
#include "platform/services.h"
#include "platform/user_settings.h"

namespace launcher {

namespace {

// A value-initialised FontSpec; every row of this dialog uses its defaults.
const ui::FontSpec kTahoma{};

const DlgRow kRows[] = {
    {kLangChoose, DlgKind::Label, 360, 120, 4815, 375, texts::kLanguageChoose, L"", kTahoma},
    {kLangSecond, DlgKind::Label, 360, 480, 4815, 375, texts::kLanguageSecondLine, L"", kTahoma},
    {kLangFiles, DlgKind::List, 240, 840, 5055, 1650, 0, L"", kTahoma},
    {kLangSave, DlgKind::Kit, 240, 2640, 5055, 375, texts::kLanguageSave, L"Save", kTahoma},
};

// Returns the selected entry's text, or an empty string when nothing is selected. The buffer is
// sized for the text plus its terminator, then cut to the length LB_GETTEXT reports.
std::wstring Selected(LauncherDialog* d) {
  const HWND list = d->Control(kLangFiles);
  const LRESULT at = SendMessageW(list, LB_GETCURSEL, 0, 0);
  if (at == LB_ERR) return L"";
  std::wstring name(static_cast<size_t>(SendMessageW(list, LB_GETTEXTLEN, at, 0)) + 1, L'\0');
  name.resize(static_cast<size_t>(SendMessageW(list, LB_GETTEXT, at, reinterpret_cast<LPARAM>(name.data()))));
  return name;
}

// Example: "English.lng" loads <program folder>\Lang\English.lng.
void LoadChosen(const std::wstring& name) {
  platform::LoadLanguageFile(platform::ProgramFolder() + L"\\Lang\\" + name);
}

}  // namespace

LauncherDialog* OpenLanguage(HWND owner) {
  LauncherDialog* d = LauncherDialog::Build(DlgSpec{5610, 3270, WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME |
                                                                    WS_MINIMIZEBOX,
                                                   0, L"Please Select Your language.", nullptr,
                                                   GetSysColor(COLOR_BTNFACE), kRows},
                                           owner);
  if (!d) return nullptr;
  // Only regular files in the program's Lang folder whose names pass IsBareLanguageFileName are
  // listed. With ec, a missing folder or an unreadable entry leaves the list short instead of
  // throwing.
  const HWND list = d->Control(kLangFiles);
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(platform::ProgramFolder() + L"\\Lang", ec)) {
    const std::wstring name = entry.path().filename().wstring();
    if (entry.is_regular_file(ec) && platform::IsBareLanguageFileName(name))
      SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
  }
  // Nothing to store until a file is chosen.
  EnableWindow(d->Control(kLangSave), FALSE);
  // The handler captures the window handle and looks the dialog up again on each command.
  const HWND self = d->hwnd();
  d->Command = [self](int id) {
    LauncherDialog* d = LauncherDialog::FromHandle(self);
    if (!d) return;
    // Read before branching, because a list click and Save both act on the current selection.
    const std::wstring name = Selected(d);
    // A list click loads the file at once and re-applies the captions of the tray menu, when there
    // is one, and of this dialog. The title is then set to its fixed English text, and Save is
    // enabled.
    if (id == kLangFiles) {
      if (name.empty()) return;
      LoadChosen(name);
      if (LauncherWindow* w = LauncherWindow::Instance(); w && w->Tray()) w->Tray()->SetCaptions();
      d->ApplyCaptions();
      SetWindowTextW(self, L"Please Select Your language.");
      EnableWindow(d->Control(kLangSave), TRUE);
      return;
    }
    // Any other id, or Save with nothing selected, does nothing.
    if (id != kLangSave || name.empty()) return;
    platform::AdvancedRegistryCM registry(platform::RegistryRevision::Launcher);
    // The choice is written twice: the machine-wide Language value under kMachineKey, and the
    // per-user Lang setting.
    const bool machine = registry.SetStringValue(kMachineKey, L"Language", name);
    const bool user = platform::SaveSetting(kSettingsApp, kSettingsSection, L"Lang", name);
    LoadChosen(name);
    // The next start takes the machine-wide value first; only when it is empty does the
    // per-user one count.
    const std::wstring stored = registry.GetStringValue(kMachineKey, L"Language");
    // Counts as used when the machine write succeeded, when the per-user write succeeded and no
    // machine value exists, or when the machine value already matches, ignoring case. Example: the
    // machine write fails and "German.lng" is stored while "English.lng" was chosen, so the
    // warning is shown.
    const bool used = machine || (user && stored.empty()) || _wcsicmp(stored.c_str(), name.c_str()) == 0;
    platform::Services().ShowMessage(self, used ? L"You must restarting the application" : platform::Lang(texts::kLanguageNotUsed),
                                     ThisLauncher().ProgramTitle, MB_OK | (used ? MB_ICONINFORMATION : MB_ICONEXCLAMATION));
    // The dialog closes after the message in every case.
    d->Unload();
  };
  return d;
}

void ShowLanguage(HWND owner) {
  if (LauncherDialog* d = OpenLanguage(owner)) d->RunModal();
}

}  // namespace launcher
