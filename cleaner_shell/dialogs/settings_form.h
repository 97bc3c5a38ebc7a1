#pragma once
// The settings dialog: the ten main settings in three frames, OK (save), Reset Defaults (the
// fixed values, not saved) and Cancel. Modal over the main window.
#include <windows.h>

#include "cleaner_shell/dialogs/settings_model.h"
#include "ui/fonts.h"
#include "ui/label_colours.h"
#include "ui/tool_tips.h"
#include "ui/window.h"

namespace cleaner {

enum SettingsControl : int {
  kFrameStartUP = 200,
  kChkAutoStart,
  kChkAutoMonitor,
  kFrameMainWindowsView,
  kChkAddTrayIcon,
  kChkMWMinTray,
  kFrameMainClose,
  kOptSendTray,
  kOptEndApplication,
  kFrameScanWindowsView,
  kChkCloseToTray,
  kChkMinToTray,
  kChkAutoRepair,
  kChkAutoShutDown,
  kBtnSettingsCancel,
  kBtnSettingsReset,
  kBtnSettingsOK,
  kBtnSettingsLanguage,  // on its own row above Cancel, Reset Defaults and OK
};

class SettingsForm : public ui::Window<SettingsForm> {
 public:
  static constexpr const wchar_t* kClassName = L"ClerovanSettingsForm";
  // Loads, fills and shows the dialog (modeless); the window owns the object.
  static SettingsForm* Open(HWND owner);
  // The dialog as Open makes it, hidden, then shown and waited for modally until it is gone.
  static void ShowModal(HWND owner);

  HWND Control(int id) const;
  // The controls as they are set now.
  SettingsModel Shown() const;
  void Show(const SettingsModel& choices);

  void OnOK();
  void OnReset();
  void OnCancel();
  // Sets every caption and tip anew from the language table (the language chooser's click).
  void LoadSettingsFormLang();

 private:
  friend class ui::Window<SettingsForm>;
  SettingsForm();
  static ui::WindowClass Class();
  // Loaded and filled, hidden.
  static SettingsForm* Build(HWND owner);
  LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp);
  void CreateControls();
  void UpdateAutoShutDownBox();
  void Unload();

  ui::FontCache fonts_;
  ui::LabelColours colours_;
  ui::ToolTips tips_;
  bool unloading_ = false;
};

}  // namespace cleaner
