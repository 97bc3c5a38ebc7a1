/*
 * Keeps the installed shell behind one pointer that falls back to a do-nothing instance, so
 * Shell() always has an object to return.
 */
#include "engine/shell_services.h"

namespace engine {

namespace {
ShellServices silentShell;
ShellServices* current = &silentShell;
}  // namespace

ShellServices& Shell() { return *current; }

void SetShellServices(ShellServices* shell) { current = shell ? shell : &silentShell; }

}  // namespace engine
