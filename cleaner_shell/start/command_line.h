#pragma once
// The cleaner's command-line switches, without regard to case. Each counts only as a whole word
// ("/Q") or a whole part of a word of joined switches ("/Auto/Q/HideScan"), also right after the
// quoted program path ("...\Clerovan.exe"/T); a "/" inside a path is no switch.
#include <cstdint>
#include <string>

namespace cleaner {

struct CommandLineFlags {
  std::wstring CmdLine;             // the command line, trimmed
  std::int32_t CmdScanMode = 0;     // 3 "/Q", else 1 "/F", else 2 "/C", else 0
  bool AutoMode = false;            // "/Auto"
  bool ShutDownAfterScan = false;   // "/Shut"
  bool HideSplash = false;          // "/NoSplash" or "/HideSplash"
  bool HideMain = false;            // "/HideMain"
  bool HideScan = false;            // "/HideScan"
  bool TraySwitch = false;          // "/T"
  bool StartInTray = false;         // "/T" while the setting AddTray is on (set at start)
};

// The flags the text asks for; only ever sets a flag.
CommandLineFlags ParseSwitches(const std::wstring& cmdLine);

// The process's flags. ParseCommandLine fills them from CmdLine and copies AutoMode and
// ShutDownAfterScan into the engine's globals, where the scan window reads them.
CommandLineFlags& Cmd();
void ParseCommandLine();

// Leading and trailing blanks (spaces and tabs) removed.
std::wstring TrimCommandLine(const std::wstring& text);
// The arguments of a full command line: the text after the program's own path (quoted or not).
std::wstring ArgumentsOf(const std::wstring& fullCommandLine);

}  // namespace cleaner
