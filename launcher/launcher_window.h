#pragma once
// The launcher's one main window: its controls made from the layout table, it runs the load sequence, the
// category switch, the please-wait steps, the hover frames, the tool starts, window drag,
// minimise and the program's end.
#include <windows.h>

#include <map>
#include <optional>
#include <string>

#include "launcher/control_factory.h"
#include "launcher/please_wait.h"
#include "launcher/status_rows.h"
#include "ui/fonts.h"
#include "ui/image32.h"
#include "ui/tool_tips.h"
#include "ui/window.h"

namespace controls {
class KitButton;
class LinkLabel;
class StylerButton;
}  // namespace controls

namespace launcher {

class LauncherBox;
class TrayMenuWindow;

class LauncherWindow : public ui::Window<LauncherWindow> {
 public:
  static constexpr const wchar_t* kClassName = L"HubraneLauncher";
  static constexpr UINT_PTR kPleaseWaitTimer = 1;
  static constexpr UINT kPleaseWaitMs = 1200;

  // Creates the window, hidden, and runs its load sequence; nullptr when it cannot be made.
  static LauncherWindow* Load();
  static LauncherWindow* Instance();
  ~LauncherWindow();

  HWND Handle() const { return hwnd_; }
  HWND Control(int id) const;
  controls::LinkLabel* Link(int id) const;
  controls::KitButton* Kit(int id) const;
  controls::StylerButton* Styler(int id) const;
  LauncherBox* Box(int id) const;
  TrayMenuWindow* Tray() const { return tray_; }

  // The end of the program ends the message loop too (the real program; tests leave it off).
  void SetQuitOnDestroy(bool quit) { quitOnDestroy_ = quit; }

  // A control's Click, as the user's click raises it.
  void OnClick(int id);
  // The category number ("0" at load, "1".."4" after a switch) and the hot spots it shows.
  const std::wstring& CategoryText() const { return category_; }
  void SetCategoryText(const std::wstring& text);
  // One tick of the please-wait timer.
  void PleaseWaitTick();
  bool PleaseWaitRunning() const { return timerRunning_; }
  // Normal state, shown and in front (the tray's double click and its first item).
  void Restore();
  // Every control's caption from its Tag.
  void ApplyCaptions();
  // The start page's rows as evaluated at load; nullopt before.
  std::optional<bool> RowFresh(StatusRow row) const;
  bool OverallStale() const { return overallStale_; }

 private:
  friend class ui::Window<LauncherWindow>;
  LauncherWindow() = default;
  static ui::WindowClass Class();
  LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp);
  void OnPaint(HDC dc);

  void ChooseCategory(int button);
  void ShowFrame(int link, int frame, bool visible);
  void SetHotSpotTips();
  void End();
  void FillStatusRows();
  void EvaluateRow(StatusRow row, const std::wstring& caption, const std::wstring& placeholder);
  void ShowSystemInfo();

  MadeControls made_;
  // The pictures of the window's face; a missing file leaves its place in a plain colour.
  ui::Image32 faceHeader_, faceBody_;
  ui::FontCache fonts_;
  ui::ToolTips tips_;  // the hot spots name the tool they start
  TrayMenuWindow* tray_ = nullptr;
  std::wstring category_ = L"0";
  PleaseWait pleaseWait_;
  bool timerRunning_ = false;
  bool quitOnDestroy_ = false;
  std::map<int, bool> rowFresh_;
  bool overallStale_ = false;
};

}  // namespace launcher
