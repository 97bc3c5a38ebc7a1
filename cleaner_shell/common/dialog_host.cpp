/*
 * Holds the installed ShellDialogs behind a pointer that falls back to a do-nothing instance, so
 * Dialogs() never yields null.
 */
#include "cleaner_shell/common/dialog_host.h"

namespace cleaner {

namespace {
ShellDialogs silentDialogs;
ShellDialogs* currentDialogs = &silentDialogs;
}  // namespace

ShellDialogs& Dialogs() { return *currentDialogs; }
void SetShellDialogs(ShellDialogs* dialogs) { currentDialogs = dialogs ? dialogs : &silentDialogs; }

}  // namespace cleaner
