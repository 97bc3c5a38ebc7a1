#pragma once
// The launcher's dialogs: the password prompt at start, the password dialog, the settings,
// language and About dialogs. Open* makes a dialog with its handlers, hidden (tests drive it
// there); Show* opens it and waits until it is closed.
#include <windows.h>

#include <memory>

#include "launcher/launcher_dialog.h"

namespace launcher {

// Control ids of the dialogs.
enum DialogControl : int {
  // the prompt
  kPromptRequestLabel = 10, kPromptBoxLabel, kPromptEntry, kPromptPicture, kPromptOk, kPromptCancel,
  // the password dialog
  kSetPicture = 30, kSetExplain, kSetFirstLabel, kSetFirst, kSetSecondLabel, kSetSecond, kSetSave, kSetDelete, kSetClose,
  // the settings dialog
  kSettingsBack = 50, kSettingsPasswordText, kSettingsPassword, kSettingsLanguageText, kSettingsLanguage,
  kSettingsAutoText, kSettingsAutoCheck, kSettingsAutoLabel, kSettingsAutoApply,
  // the language dialog
  kLangChoose = 70, kLangSecond, kLangFiles, kLangSave,
  // the About box
  kAboutOk = 90, kAboutVersion, kAboutBuild, kAboutNotice, kAboutWebCaption, kAboutWeb, kAboutMailCaption, kAboutMail,
  kAboutWarning, kAboutGerman,
};

struct PromptOutcome {
  bool accepted = false;
};
LauncherDialog* OpenPasswordPrompt(HWND owner, std::shared_ptr<PromptOutcome> outcome);
// At start, with a password set: true after the right one; false after Cancel or the close box,
// which end the program.
bool AskPassword(HWND owner);

LauncherDialog* OpenSetPassword(HWND owner);
void ShowSetPassword(HWND owner);

// The process monitor's autostart value under the Run key.
inline constexpr const wchar_t* kRunKey = L"HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Run";
inline constexpr const wchar_t* kMonitorValue = L"Zastel";
LauncherDialog* OpenSettings(HWND owner);
void ShowSettings(HWND owner);

LauncherDialog* OpenLanguage(HWND owner);
void ShowLanguage(HWND owner);

LauncherDialog* OpenAbout(HWND owner);
void ShowAbout(HWND owner);

}  // namespace launcher
