#include "platform/services.h"

#include <mmsystem.h>

#include "platform/focus_return.h"

namespace platform {

static int g_openBoxes = 0;
// Under Wine: long enough for a window manager to hand the focus back (it took 5 to 17 ms under
// openbox), short enough to go unnoticed where no manager hands anything over. Windows never waits.
constexpr DWORD kBoxFocusWaitMs = 300;

MessageBoxScope::MessageBoxScope() { ++g_openBoxes; }
MessageBoxScope::~MessageBoxScope() { --g_openBoxes; }
int OpenMessageBoxes() { return g_openBoxes; }

int SystemServices::ShowMessage(HWND owner, const std::wstring& text, const std::wstring& title, UINT type) {
  MessageBoxScope open;
  // The owner may go right after its box: it must have the keyboard back first.
  return ShowBoxHandingKeysBack(
      owner, [&] { return MessageBoxW(owner, text.c_str(), title.c_str(), type); }, kBoxFocusWaitMs);
}

void SystemServices::ExitProcess(UINT code) { ::ExitProcess(code); }

bool SystemServices::EndSession(UINT flags, DWORD reason) { return ExitWindowsEx(flags, reason) != FALSE; }

static const wchar_t* OrNull(const std::wstring& s) { return s.empty() ? nullptr : s.c_str(); }

HINSTANCE SystemServices::ShellOpen(HWND owner, const std::wstring& verb, const std::wstring& file,
                                       const std::wstring& params, const std::wstring& dir, int show) {
  return ShellExecuteW(owner, OrNull(verb), file.c_str(), OrNull(params), OrNull(dir), show);
}

BOOL SystemServices::ShellOpenEx(SHELLEXECUTEINFOW* info) { return ShellExecuteExW(info); }

BOOL SystemServices::PlayWave(const std::wstring& path, DWORD flags) {
  return PlaySoundW(path.c_str(), nullptr, flags);
}

SYSTEMTIME SystemServices::LocalTime() {
  SYSTEMTIME st{};
  GetLocalTime(&st);
  return st;
}

ULONGLONG SystemServices::TickCount() { return GetTickCount64(); }

static SystemServices g_real;
static SystemServices* g_current = &g_real;

SystemServices& Services() { return *g_current; }

void SetServices(SystemServices* replacement) { g_current = replacement ? replacement : &g_real; }

}  // namespace platform
