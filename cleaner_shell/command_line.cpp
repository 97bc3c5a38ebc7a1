/*
 * Turns the program's command line into CommandLineFlags and splits a full command line into
 * program and arguments. ParseSwitches is a pure parse of one string. ParseCommandLine re-parses
 * the text already stored in Cmd().CmdLine and merges the result into Cmd() and engine::App()
 * without ever clearing a flag. Has finds a switch anywhere in the text, while HasWord needs
 * blanks or quotes around it.
 */
#include "cleaner_shell/command_line.h"

#include <windows.h>

#include "engine/app_globals.h"
#include "platform/pstring.h"

namespace cleaner {

namespace {
// Unlike HasWord, this checks no edges around the switch, so the switch also counts inside longer
// text.
bool Has(const std::wstring& cmdLine, const wchar_t* sw) { return platform::PContains(sw, cmdLine, false); }

// A switch as a word of its own: after the start, a blank or a closing quote (the autostart
// command's "...\Clerovan.exe"/T), and before the end, a blank or a quote. "C:/temp" is no "/t".
bool HasWord(const std::wstring& cmdLine, const std::wstring& sw) {
  // A blank, a tab or a quote may stand on either side of the switch.
  const auto edge = [](wchar_t c) { return c == L' ' || c == L'\t' || c == L'"'; };
  // The bound keeps at + sw.size() within the text, so a line shorter than the switch runs no
  // iteration and returns false.
  for (size_t at = 0; at + sw.size() <= cmdLine.size(); ++at) {
    // For "C:/temp" the match at index 2 follows ':', which is no edge, so it is skipped.
    if (at > 0 && !edge(cmdLine[at - 1])) continue;
    const size_t end = at + sw.size();
    if (end < cmdLine.size() && !edge(cmdLine[end])) continue;
    // CompareStringOrdinal with TRUE ignores case, so "/t" matches "/T"; for "...\Clerovan.exe"/T
    // the '/' follows '"' and ends the text, so it matches.
    if (CompareStringOrdinal(cmdLine.c_str() + at, static_cast<int>(sw.size()), sw.c_str(),
                             static_cast<int>(sw.size()), TRUE) == CSTR_EQUAL)
      return true;
  }
  return false;
}
}  // namespace

CommandLineFlags ParseSwitches(const std::wstring& cmdLine) {
  CommandLineFlags f;
  f.CmdLine = cmdLine;
  // Empty text returns the defaults with an empty CmdLine.
  if (cmdLine.empty()) return f;
  // Only one scan mode is taken: /Q before /F before /C, so "/F /Q" gives 3.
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
  // Only /T is tested as a word of its own; every other switch uses the looser Has.
  f.TraySwitch = HasWord(cmdLine, L"/T");
  return f;
}

void ParseCommandLine() {
  CommandLineFlags& f = Cmd();
  // Parses the text stored in Cmd() itself, so CmdLine must already be set there.
  const CommandLineFlags parsed = ParseSwitches(f.CmdLine);
  // Set once, only ever towards True.
  if (parsed.CmdScanMode != 0) f.CmdScanMode = parsed.CmdScanMode;
  f.AutoMode = f.AutoMode || parsed.AutoMode;
  f.ShutDownAfterScan = f.ShutDownAfterScan || parsed.ShutDownAfterScan;
  f.HideSplash = f.HideSplash || parsed.HideSplash;
  f.HideMain = f.HideMain || parsed.HideMain;
  f.HideScan = f.HideScan || parsed.HideScan;
  f.TraySwitch = f.TraySwitch || parsed.TraySwitch;
  // The engine sees only AutoMode and ShutDownAfterScan, OR-ed in as well, so an earlier true
  // stays true.
  engine::App().AutoMode = engine::App().AutoMode || f.AutoMode;
  engine::App().ShutDownAfterScan = engine::App().ShutDownAfterScan || f.ShutDownAfterScan;
}

// Strips only blanks and tabs, not line breaks: "  /Q \t" gives "/Q", and an all-blank text gives
// "".
std::wstring TrimCommandLine(const std::wstring& text) {
  const auto first = text.find_first_not_of(L" \t");
  if (first == std::wstring::npos) return L"";
  const auto last = text.find_last_not_of(L" \t");
  return text.substr(first, last - first + 1);
}

// Skips the program part and returns the rest, keeping its leading blank. "\"C:\a b\x.exe\" /Q"
// gives " /Q" and "\"C:\P\Clerovan.exe\"/T" gives "/T".
std::wstring ArgumentsOf(const std::wstring& full) {
  size_t i = 0;
  while (i < full.size() && (full[i] == L' ' || full[i] == L'\t')) ++i;
  if (i < full.size() && full[i] == L'"') {
    const size_t close = full.find(L'"', i + 1);
    // A quote that never closes takes the whole remaining text as the program, leaving no
    // arguments.
    i = close == std::wstring::npos ? full.size() : close + 1;
  } else {
    while (i < full.size() && full[i] != L' ' && full[i] != L'\t') ++i;
  }
  return full.substr(i);
}

}  // namespace cleaner
