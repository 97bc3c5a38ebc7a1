// Per-call times of the path rules' steps, alone and within a scan's facts: a profiling aid beside
// scan_bench, run by hand in a throw-away prefix (wine build/bench/path_probe.exe).
#include <windows.h>

#include <cstdio>
#include <functional>
#include <string>

#include "bench_clock.h"
#include "engine/scan_path_rules.h"
#include "engine/scan_system_paths.h"
#include "platform/check_path.h"
#include "platform/pstring.h"
#include "platform/text_case.h"
#include "wizard/hit_classifier.h"

namespace {

using bench::Now;
using bench::Seconds;
// Runs f n times back to back and prints the mean per call in milliseconds: the loop's elapsed
// seconds times 1000 over n, so 2000 calls in 0.5 s print 0.2500. The format pads a label to 50
// columns but does not cut it, which is why callers pass at most 50 characters.
void Time(const wchar_t* label, int n, const std::function<void()>& f) {
  LARGE_INTEGER t0 = Now();
  for (int i = 0; i < n; ++i) f();
  std::wprintf(L"%-50ls %9.4f ms/call\n", label, Seconds(t0, Now()) * 1000.0 / n);
}
}  // namespace

int wmain() {
  // Loaded before the first timed call, so that load is kept out of the figures below.
  engine::LoadSystemPaths();
  // Each result is added into this volatile value, so every call's result is used and the calls
  // cannot be dropped as having no effect.
  volatile UINT sink = 0;
  Time(L"GetDriveTypeW C:", 2000, [&] { sink = sink + GetDriveTypeW(L"C:\\"); });
  Time(L"GetFileAttributesW existing", 2000, [&] { sink = sink + GetFileAttributesW(L"C:\\windows\\notepad.exe"); });
  Time(L"GetFileAttributesW missing", 2000, [&] { sink = sink + GetFileAttributesW(L"C:\\Program Files\\Vendor1\\x.dll"); });
  // Times the pair of calls, and puts back the error mode each time so every call starts from the
  // same mode.
  Time(L"SetErrorMode x2", 2000, [&] { UINT o = SetErrorMode(SEM_FAILCRITICALERRORS); SetErrorMode(o); });
  Time(L"CheckPathExist missing", 2000, [&] { sink = sink + platform::CheckPathExist(L"C:\\Program Files\\Vendor1\\x.dll"); });
  wchar_t buf[512];
  Time(L"GetEnvironmentVariableW", 2000, [&] { sink = sink + GetEnvironmentVariableW(L"ProgramFiles", buf, 512); });
  Time(L"ExpandEnvironmentStringsW", 2000, [&] { sink = sink + ExpandEnvironmentStringsW(L"%ProgramFiles%\\x", buf, 512); });
  Time(L"ExpandEnvTokens", 2000, [&] { sink = sink + engine::ExpandEnvTokens(L"%ProgramFiles%\\Vendor3\\comp4.dll").size(); });
  Time(L"IsProtectedName", 2000, [&] { sink = sink + engine::IsProtectedName(L"C:\\Program Files\\Vendor3\\Product4\\missing4.dll"); });
  Time(L"HasEnvToken", 2000, [&] { sink = sink + engine::HasEnvToken(L"C:\\Program Files\\Vendor3\\Product4\\missing4.dll"); });
  Time(L"JudgePath missing", 2000, [&] { sink = sink + (int)engine::JudgePath(L"C:\\Program Files\\Vendor3\\Product4\\missing4.dll"); });
  // The same kinds of data scan_bench seeds: an existing file, an environment-token path, a quoted
  // command with arguments, a missing file and plain text.
  const wchar_t* samples[] = {L"C:\\windows\\system32\\kernel32.dll", L"%ProgramFiles%\\Vendor3\\comp4.dll",
                              L"\"C:\\Program Files\\Vendor3\\Product4\\run.exe\" /background",
                              L"C:\\Program Files\\Vendor3\\Product4\\missing4.dll", L"plain text 12"};
  for (const wchar_t* s : samples) {
    std::wstring label = L"ExtractDataPath ";
    label += s;
    Time(label.substr(0, 50).c_str(), 200, [&] { sink = sink + engine::ExtractDataPath(s).size(); });
  }
  for (const wchar_t* s : samples) {
    std::wstring label = L"Classify softloc ";
    label += s;
    // The hit looks like a value named Path under a component key of the bench tree in
    // HKEY_CURRENT_USER, classified with 14, the category code scan_bench gives the
    // software-locations category.
    wizard::WalkerHit hit{2, s, L"Path", L"Software\\SuiteBench\\Tree\\V\\P\\C", L"HKEY_CURRENT_USER"};
    Time(label.substr(0, 50).c_str(), 200, [&] { sink = sink + wizard::ClassifyWalkerHit(hit, 14).has_value(); });
  }
  {
    // The same classifications again while a ScanPathFacts is alive, as inside a scan, to compare
    // with the loop above; the facts end with this block.
    const engine::ScanPathFacts facts;
    for (const wchar_t* s : samples) {
      std::wstring label = L"in scan: Classify ";
      label += s;
      wizard::WalkerHit hit{2, s, L"Path", L"Software\\SuiteBench\\Tree\\V\\P\\C", L"HKEY_CURRENT_USER"};
      Time(label.substr(0, 50).c_str(), 2000, [&] { sink = sink + wizard::ClassifyWalkerHit(hit, 14).has_value(); });
    }
  }
  return 0;
}
