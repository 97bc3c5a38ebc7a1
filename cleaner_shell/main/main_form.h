#pragma once
// The cleaner's main window: the home view with its commands, the statistics panel and the
// captions from the language table. Loaded once; closing it ends the program.
#include <windows.h>

#include <string>

#include "cleaner_shell/common/shell_windows.h"
#include "ui/control_table.h"
#include "ui/deferred_close.h"
#include "ui/fonts.h"
#include "ui/label_colours.h"
#include "ui/tool_tips.h"
#include "ui/window.h"

namespace cleaner {

// Control ids; the order is the Tab order.
enum MainControl : int {
  kStartScanPicCB = 100,  // Quick Scan (left column)
  kRestorePicCB,
  kShowIgnoresListCB,
  kBtnAbout,
  kBtnSettings,
  kBtnSchScan,
  kOptionsPicCB,          // Custom Scan
  kStartScanCB,           // Scan Registry (centre column)
  kLabel8scan,
  kOptSpeedCB,
  kLabel2op,
  kBtnAdvTools,
  kLabel6in,
  kLabel58,               // header
  kLabel59,
  kLabel1,
  kStaticsL,              // statistics panel
  kLastScanL,
  kLastErrorsL,
  kTotalErrorL,
  kLastScanRL,
  kLastErrorsRL,
  kTotalErrorRL,
  kResetCounterL,
  kHelpLCB,               // below the visible area, reached with Tab
  kCheckUpdatesLCB,
  kLangCB,                // hidden commands
  kBtnCloseForm,
  kBtnMinForm,
  kStartQuickScanCB,
  kStartFullScanCB,
  kCustomScanCB,
  kBackLCB,
  kBarURLLCB,
};

class MainForm : public ui::Window<MainForm> {
 public:
  // The loaded main window of this process, or nullptr (none, or it is being destroyed).
  static MainForm* Instance();
  // Creates the window (not shown) and runs its load steps; the automatic scan runs inside.
  static MainForm* Load();

  HWND Handle() const { return hwnd_; }
  HWND Control(int id) const { return GetDlgItem(hwnd_, id); }
  void SetVisible(bool visible);
  // State normal, shown and activated, home view (the tray's double click and menu item).
  void RestoreFromTray();
  // Shown, restored from a minimised state and activated (a second start of the program).
  void BringToFront();
  // Closes the window as the close box does; deferred while a repair or restore runs.
  void Close();
  // The program's way out for commands (the tray menu's Exit included): at once, or as soon as a
  // running repair, backup or restore has finished.
  static void ExitWhenIdle();

  // Public operations.
  void MainWindow();
  void RegScan();
  void LangMainForm();
  void PutPos();
  void PutStatic();
  void LoadRestoreForm();
  void ResetCounter();
  // The statistics and the scan commands as they stand now (at activation and at a scan's end).
  void ShowCurrentState();

  // A click on a control, as its Click event.
  void OnCommand(int id);
  // Text colour of a label, as it is drawn.
  COLORREF TextColor(int id) const;

 private:
  friend class ui::Window<MainForm>;
  MainForm();
  static ui::WindowClass Class();
  LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp);
  void OnPaint(HDC dc);
  ui::ControlHost Host();
  void CreateControls();
  void Place(int id, int left, int top, int width, int height);
  void SetText(int id, const std::wstring& text);
  void SetColor(int id, COLORREF color);
  void OnMouseDown(UINT msg, LPARAM lp);
  void OnRightButtonUp(LPARAM lp);
  void SendToTray(bool minimise);
  static void OnIdle();

  ui::FontCache fonts_;
  ui::LabelColours colours_;
  ui::ToolTips tips_;
  ui::Brush header_;
  ui::Brush panel_;
  ui::DeferredClose close_;
  bool destroying_ = false;
  static bool exitPending_;
};

}  // namespace cleaner
