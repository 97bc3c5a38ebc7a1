/*
 * Adapts the scan wizard's quick-scan form to ScanWindowHost by forwarding Open and ShowAndScan to
 * it. BringBack restores or shows the live form and brings it forward, and does nothing when there
 * is no form.
 */
#include "cleaner_shell/scan/wizard_scan_window.h"

#include <windows.h>

#include "cleaner_shell/scan/scan_window_host.h"
#include "wizard/qscan_form.h"

namespace cleaner {

namespace {

class WizardScanWindow : public ScanWindowHost {
 public:
  void Open(bool hidden) override { wizard::QScanForm::Open(hidden); }
  void ShowAndScan(bool hidden) override { wizard::QScanForm::ShowAndScan(hidden); }
  void BringBack() override {
    wizard::QScanForm* form = wizard::QScanForm::Instance();
    if (!form) return;
    ShowWindow(form->hWnd(), IsIconic(form->hWnd()) ? SW_RESTORE : SW_SHOW);
    SetForegroundWindow(form->hWnd());
  }
};

}  // namespace

void InstallScanWindow() {
  // Function-local static, so the host pointer stays valid for the whole program.
  static WizardScanWindow window;
  SetScanWindowHost(&window);
}

}  // namespace cleaner
