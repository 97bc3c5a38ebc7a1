#include "platform/wine_check.h"

#include <windows.h>

namespace platform {

namespace {

std::optional<bool> g_answer;

// Wine's ntdll exports its version; Windows' has no such export.
bool AskTheSystem() {
  const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
  return ntdll && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

}  // namespace

bool RunningUnderWine() {
  if (!g_answer) g_answer = AskTheSystem();
  return *g_answer;
}

void SetRunningUnderWine(std::optional<bool> answer) { g_answer = answer; }

}  // namespace platform
