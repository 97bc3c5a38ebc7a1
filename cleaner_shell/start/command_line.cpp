#include "cleaner_shell/start/command_line.h"

#include <windows.h>

#include <vector>

#include "engine/auto_mode.h"
#include "platform/pstring.h"

namespace cleaner {

namespace {
// The switch names on the line: the line splits into words at blanks and quotes (a quoted part is
// one word, so a switch right after the quoted program path stands alone), and a word that starts
// with "/" splits at each "/" ("/Auto/Q"). A "/" inside any other word ("C:/Automation/Quick") is
// no switch: a stray path must never start an unattended repair.
std::vector<std::wstring> SwitchNames(const std::wstring& cmdLine) {
  std::vector<std::wstring> words;
  std::wstring word;
  bool quoted = false;
  const auto endWord = [&] {
    if (!word.empty()) words.push_back(word);
    word.clear();
  };
  for (wchar_t c : cmdLine) {
    if (c == L'"') {
      endWord();
      quoted = !quoted;
    } else if (!quoted && (c == L' ' || c == L'\t')) {
      endWord();
    } else {
      word += c;
    }
  }
  endWord();
  std::vector<std::wstring> names;
  for (const std::wstring& w : words) {
    if (w[0] != L'/') continue;
    for (std::wstring& name : platform::SplitNonEmpty(w, L'/')) names.push_back(std::move(name));
  }
  return names;
}

bool Has(const std::vector<std::wstring>& names, const wchar_t* name) {
  const int length = static_cast<int>(wcslen(name));
  for (const std::wstring& n : names)
    if (CompareStringOrdinal(n.c_str(), static_cast<int>(n.size()), name, length, TRUE) == CSTR_EQUAL) return true;
  return false;
}
}  // namespace

CommandLineFlags ParseSwitches(const std::wstring& cmdLine) {
  CommandLineFlags f;
  f.CmdLine = cmdLine;
  const std::vector<std::wstring> names = SwitchNames(cmdLine);
  if (Has(names, L"Q"))
    f.CmdScanMode = 3;
  else if (Has(names, L"F"))
    f.CmdScanMode = 1;
  else if (Has(names, L"C"))
    f.CmdScanMode = 2;
  f.AutoMode = Has(names, L"Auto");
  f.ShutDownAfterScan = Has(names, L"Shut");
  f.HideSplash = Has(names, L"NoSplash") || Has(names, L"HideSplash");
  f.HideMain = Has(names, L"HideMain");
  f.HideScan = Has(names, L"HideScan");
  f.TraySwitch = Has(names, L"T");
  return f;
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
  f.TraySwitch = f.TraySwitch || parsed.TraySwitch;
  engine::Switches().AutoMode = engine::Switches().AutoMode || f.AutoMode;
  engine::Switches().ShutDownAfterScan = engine::Switches().ShutDownAfterScan || f.ShutDownAfterScan;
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
