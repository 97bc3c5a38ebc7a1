/*
 * ScanShell returns the installed window shell; installing null falls back to the static
 * do-nothing instance.
 */
#include "wizard/scan_shell.h"

namespace wizard {

namespace {
ScanWindowShell plainShell;
ScanWindowShell* currentShell = &plainShell;
}  // namespace

ScanWindowShell& ScanShell() { return *currentShell; }
void SetScanWindowShell(ScanWindowShell* shell) { currentShell = shell ? shell : &plainShell; }

}  // namespace wizard
