#include "cleaner_shell/command_line.h"

#include "engine/app_globals.h"
#include "engine/pstring.h"

namespace cleaner {

namespace {
bool Has(const std::wstring& cmdLine, const wchar_t* sw) { return engine::PContains(sw, cmdLine, false); }
}  // namespace

CommandLineFlags ParseSwitches(const std::wstring& cmdLine) {
  CommandLineFlags f;
  f.CmdLine = cmdLine;
  if (cmdLine.empty()) return f;
  if (Has(cmdLine, L"/Q"))
    f.CmdScanMode = 3;
  else if (Has(cmdLine, L"/F"))
    f.CmdScanMode = 1;
  else if (Has(cmdLine, L"/C"))
    f.CmdScanMode = 2;
  f.AutoMode = Has(cmdLine, L"/Auto");
  f.ShutDownAfterScan = Has(cmdLine, L"/Shut");
  f.HideSplash = Has(cmdLine, L"/NoSplash") || Has(cmdLine, L"/HideSplash");
  f.HideMain = Has(cmdLine, L"/HideMain");
  f.HideScan = Has(cmdLine, L"/HideScan");
  return f;
}

CommandLineFlags& Cmd() {
  static CommandLineFlags flags;
  return flags;
}

void ParseCommandLine() {
  CommandLineFlags& f = Cmd();
  const CommandLineFlags parsed = ParseSwitches(f.CmdLine);
  // Set once, only ever towards True.
  if (parsed.CmdScanMode != 0) f.CmdScanMode = parsed.CmdScanMode;
  f.AutoMode = f.AutoMode || parsed.AutoMode;
  f.ShutDownAfterScan = f.ShutDownAfterScan || parsed.ShutDownAfterScan;
  f.HideSplash = f.HideSplash || parsed.HideSplash;
  f.HideMain = f.HideMain || parsed.HideMain;
  f.HideScan = f.HideScan || parsed.HideScan;
  engine::App().AutoMode = engine::App().AutoMode || f.AutoMode;
  engine::App().ShutDownAfterScan = engine::App().ShutDownAfterScan || f.ShutDownAfterScan;
}

std::wstring TrimCommandLine(const std::wstring& text) {
  const auto first = text.find_first_not_of(L" \t");
  if (first == std::wstring::npos) return L"";
  const auto last = text.find_last_not_of(L" \t");
  return text.substr(first, last - first + 1);
}

std::wstring ArgumentsOf(const std::wstring& full) {
  size_t i = 0;
  while (i < full.size() && (full[i] == L' ' || full[i] == L'\t')) ++i;
  if (i < full.size() && full[i] == L'"') {
    const size_t close = full.find(L'"', i + 1);
    i = close == std::wstring::npos ? full.size() : close + 1;
  } else {
    while (i < full.size() && full[i] != L' ' && full[i] != L'\t') ++i;
  }
  return full.substr(i);
}

}  // namespace cleaner
