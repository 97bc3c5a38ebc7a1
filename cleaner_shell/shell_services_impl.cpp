/*
 * Adapts the shell to two interfaces the wizard and engine call through. CleanerShell forwards
 * tray, main-window, counter, game-window and exit requests to the shell's own functions.
 * CleanerNotices turns engine errors into message boxes. InstallShellServices registers static
 * instances of both, so they outlive every caller.
 */
#include "cleaner_shell/shell_services_impl.h"

#include "cleaner_shell/common/app_exit.h"
#include "cleaner_shell/common/shell_util.h"
#include "cleaner_shell/dialogs/game_form.h"
#include "cleaner_shell/main/main_form.h"
#include "cleaner_shell/tray/tray.h"
#include "engine/engine_notices.h"
#include "platform/services.h"
#include "wizard/shell_services.h"

namespace cleaner {

namespace {

class CleanerShell : public wizard::ShellServices {
 public:
  void RemoveTrayIcon() override { cleaner::RemoveTrayIcon(); }
  void SetScanProgressTip() override { cleaner::SetScanProgressTip(); }
  void ShowMainWindow(bool visible) override {
    // Load can return null, and then nothing happens; when it succeeds, the window exists, even if
    // hidden.
    MainForm* main = MainForm::Load();
    if (!main) return;
    main->SetVisible(visible);
    if (!visible) return;
    // Refreshes the shown state only when the window becomes visible; hiding skips both the
    // refresh and the repaint.
    main->ShowCurrentState();
    // Painted now: the scan window that goes next may keep the loop waiting for a while.
    RedrawWindow(main->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  }
  void ModifyTrayTip(const std::wstring& tip) override {
    // Every tip change also sets the small program icon, so a tip update also restores the normal
    // icon.
    cleaner::ModifyTrayTip(MainWindowIcon(), tip, TrayWindow());
  }
  // Routed through ModifyTrayTip, so the reset uses the same icon and window.
  void ResetTrayTip() override { ModifyTrayTip(IdleTrayTip()); }
  HICON MainWindowIcon() override { return ProgramIcon(true); }
  void ResetCounter() override {
    // Instance, unlike Load, creates no window, so with no main form the reset does nothing.
    if (MainForm* main = MainForm::Instance()) main->ResetCounter();
  }
  void ShowGameWindow() override { GameForm::Open(); }
  void ExitApplication() override { cleaner::ExitApplication(); }
};

class CleanerNotices : public engine::EngineNotices {
 public:
  void ShowError(const std::wstring& text, const std::wstring& title) override {
    // With no owner, the box belongs to no window of the program.
    platform::Services().ShowMessage(nullptr, text, title, MB_OK | MB_ICONERROR);
  }
};

}  // namespace

void InstallShellServices() {
  static CleanerShell shell;
  static CleanerNotices notices;
  wizard::SetShellServices(&shell);
  engine::SetNotices(&notices);
}

}  // namespace cleaner
