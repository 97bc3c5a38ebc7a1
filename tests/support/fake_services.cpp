/*
 * Implements the fake system services: each override appends its arguments to a public vector and
 * returns a configured answer instead of acting, so tests can inspect calls afterwards. Fake()
 * hands out one process-wide instance, and Reset returns it to its defaults between tests.
 */
#include "support/fake_services.h"

#include "support/keyboard.h"

namespace testsupport {

// The hook runs before the activation mimicry, so it sees the program as a box appears.
int FakeServices::ShowMessage(HWND owner, const std::wstring& text, const std::wstring& title, UINT type) {
  messages.push_back({text, title, type});
  if (whileBoxShows) whileBoxShows();
  if (boxTakesActivation) BoxOver(owner);
  return messageAnswer;
}

void FakeServices::ExitProcess(UINT code) { exitCodes.push_back(code); }

bool FakeServices::EndSession(UINT flags, DWORD) {
  endSessionFlags.push_back(flags);
  return true;
}

HINSTANCE FakeServices::ShellOpen(HWND, const std::wstring& verb, const std::wstring& file,
                                     const std::wstring& params, const std::wstring& dir, int show) {
  shellCalls.push_back({verb, file, params, dir, show});
  return reinterpret_cast<HINSTANCE>(shellOpenResult);
}

BOOL FakeServices::ShellOpenEx(SHELLEXECUTEINFOW* info) {
  shellCalls.push_back({info->lpVerb ? info->lpVerb : L"", info->lpFile ? info->lpFile : L"",
                        info->lpParameters ? info->lpParameters : L"", info->lpDirectory ? info->lpDirectory : L"",
                        info->nShow, info->hwnd});
  // The call is recorded even when it really runs.
  if (shellExecuteExPassThrough) return platform::SystemServices::ShellOpenEx(info);
  info->hProcess = nullptr;
  info->hInstApp = reinterpret_cast<HINSTANCE>(shellOpenResult);
  // Above 32 counts as a successful start, as ShellExecute reports it.
  return shellOpenResult > 32;
}

BOOL FakeServices::PlayWave(const std::wstring& path, DWORD) {
  sounds.push_back(path);
  return TRUE;
}

SYSTEMTIME FakeServices::LocalTime() { return now; }

// With realTicks off, each reading advances by tickStep; a step of 0 freezes time.
ULONGLONG FakeServices::TickCount() { return realTicks ? GetTickCount64() : (ticks += tickStep); }

// Clears recorded calls and hooks as well as settings.
void FakeServices::Reset() { *this = FakeServices{}; }

FakeServices& Fake() {
  static FakeServices fake;
  return fake;
}

}  // namespace testsupport
