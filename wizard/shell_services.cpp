/*
 * Holds the current shell behind one pointer, starting at a silent instance.
 */
#include "wizard/shell_services.h"

#include "platform/services.h"

namespace wizard {

namespace {
ShellServices silentShell;
// Never null, because SetShellServices maps nullptr back to the silent instance, so Shell() can
// always dereference it.
ShellServices* current = &silentShell;
}  // namespace

void ShellServices::ExitApplication() { platform::Services().ExitProcess(0); }

ShellServices& Shell() { return *current; }

void SetShellServices(ShellServices* shell) { current = shell ? shell : &silentShell; }

}  // namespace wizard
