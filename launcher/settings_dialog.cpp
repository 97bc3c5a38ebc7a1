// The settings dialog: the password and language buttons, and the process monitor's hidden
// autostart option, which quotes the program path it stores under the Run key.
#include "launcher/dialogs.h"
#include "launcher/identity.h"
#include "launcher/launcher_texts.h"
#include "platform/advanced_registry.h"
#include "platform/language.h"
#include "platform/program_folder.h"
#include "platform/services.h"

namespace launcher {

namespace {

// Every row uses this default-built font spec.
const ui::FontSpec kTahoma{};
constexpr COLORREF kWhite = RGB(255, 255, 255);

// The last four rows carry a false final field, where the first four leave it at its default.
const DlgRow kRows[] = {
    {kSettingsPasswordText, DlgKind::Label, 600, 2640, 7200, 855, texts::kPasswordExplainShort, L"", kTahoma, kWhite},
    {kSettingsPassword, DlgKind::Styler, 7920, 3120, 1455, 375, texts::kPasswordCaption, L"Password", kTahoma},
    {kSettingsLanguageText, DlgKind::Label, 600, 3600, 7200, 855, texts::kLanguageExplain, L"", kTahoma, kWhite},
    {kSettingsLanguage, DlgKind::Styler, 7920, 4080, 1455, 375, texts::kLanguageButton, L"Language", kTahoma},
    {kSettingsAutoText, DlgKind::Label, 600, 4800, 8055, 855, texts::kAutostartExplain, L"", kTahoma, kWhite, false},
    {kSettingsAutoCheck, DlgKind::Check, 600, 5160, 200, 195, 0, L"", kTahoma, kWhite, false},
    {kSettingsAutoLabel, DlgKind::Label, 960, 5160, 8055, 255, texts::kAutostartCaption, L"", kTahoma, kWhite, false},
    {kSettingsAutoApply, DlgKind::Styler, 7920, 5280, 1455, 375, texts::kAutostartExplain, L"Apply", kTahoma,
     kWhite, false},
};

// Quoted: an unquoted path with blanks could start another program at logon.
std::wstring MonitorCommand() { return L"\"" + platform::ProgramFolder() + L"\\zastel.exe\""; }

// Every result of the autostart button is shown in an information box titled "Start Up".
void Say(HWND owner, const std::wstring& text) {
  platform::Services().ShowMessage(owner, text, L"Start Up", MB_OK | MB_ICONINFORMATION);
}

}  // namespace

// Returns null when the dialog cannot be built; otherwise the caller decides how to run the
// returned dialog.
LauncherDialog* OpenSettings(HWND owner) {
  LauncherDialog* d = LauncherDialog::Build(DlgSpec{9765, 4755, WS_POPUP | WS_CAPTION | WS_SYSMENU,
                                                   texts::kSettingsCaption, nullptr, L"settings_back.png",
                                                   RGB(22, 62, 120), kRows},
                                           owner);
  if (!d) return nullptr;
  // The handler captures the window handle and the check box, not the dialog pointer. It looks the
  // dialog up again on each command, so it does nothing once the window is gone.
  const HWND self = d->hwnd();
  const HWND check = d->Control(kSettingsAutoCheck);
  platform::AdvancedRegistryCM registry(platform::RegistryRevision::Launcher);
  // The box reflects only whether the Run value exists when the dialog opens, whatever that value
  // holds.
  if (registry.KeyValueExist(kRunKey, kMonitorValue)) SendMessageW(check, BM_SETCHECK, BST_CHECKED, 0);
  d->Command = [self, check](int id) {
    LauncherDialog* d = LauncherDialog::FromHandle(self);
    if (!d) return;
    switch (id) {
      // Both sub-dialogs are owned by the settings window, not by the launcher's owner window.
      case kSettingsPassword: return ShowSetPassword(self);
      case kSettingsLanguage: return ShowLanguage(self);
      // A click on the caption label toggles the box as a click on the box would; an indeterminate
      // box is left as it is.
      case kSettingsAutoLabel: {
        const LRESULT state = SendMessageW(check, BM_GETCHECK, 0, 0);
        if (state != BST_INDETERMINATE)
          SendMessageW(check, BM_SETCHECK, state == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED, 0);
        return;
      }
      // Nothing is stored until Apply. An indeterminate box writes nothing and shows no message.
      case kSettingsAutoApply: {
        // A fresh registry object is made for each click rather than reusing the one from opening.
        platform::AdvancedRegistryCM registry(platform::RegistryRevision::Launcher);
        const LRESULT state = SendMessageW(check, BM_GETCHECK, 0, 0);
        if (state == BST_CHECKED)
          Say(self, platform::Lang(registry.SetStringValue(kRunKey, kMonitorValue, MonitorCommand())
                                       ? texts::kAutostartOn
                                       : texts::kAutostartNotWritten));
        else if (state == BST_UNCHECKED)
          Say(self, platform::Lang(registry.DeleteKeyValue(kRunKey, kMonitorValue) ||
                                           !registry.KeyValueExist(kRunKey, kMonitorValue)
                                       ? texts::kAutostartOff
                                       : texts::kAutostartNotRemoved));
        return;
      }
      default: return;
    }
  };
  return d;
}

// Blocks until the dialog closes; when it cannot be built, nothing is shown.
void ShowSettings(HWND owner) {
  if (LauncherDialog* d = OpenSettings(owner)) d->RunModal();
}

}  // namespace launcher
