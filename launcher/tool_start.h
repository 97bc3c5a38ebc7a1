#pragma once
// Starting the suite's tools, and the table of what each control of the launcher window starts:
// one program or document in the launcher's folder, by file name, with
// one argument text, through the shell's execute (which may show its own error box for a file
// that is missing). The launcher neither waits nor reports.
#include <windows.h>

#include <optional>
#include <string>

namespace launcher {

enum class Sound { None, Load, Click };

struct ToolStart {
  const wchar_t* file;
  const wchar_t* args;
  Sound sound;
};

// The registry cleaner's older file names; where they are absent the suite's own cleaner runs.
inline constexpr const wchar_t* kCleaner2009 = L"Registry Velmora 2009.exe";
inline constexpr const wchar_t* kCleaner2007 = L"Registry Velmora 2007.exe";
inline constexpr const wchar_t* kCleaner = L"Clerovan.exe";
inline constexpr const wchar_t* kCleanerArgs = L"/NoSplash";
inline constexpr const wchar_t* kDesktopLocker = L"Hespel.exe";

// What a control of the launcher window starts on Click; nullopt for a control that starts nothing.
std::optional<ToolStart> ToolOf(int id);
// The desktop locker's rows end the launcher after a start that succeeded.
bool EndsLauncher(int id);
// The category hot spots (kHotSpot4..7) by the category number text; nullopt: nothing.
std::optional<ToolStart> HotSpotTool(int hotSpot, const std::wstring& category);
// The language entry that names the hot spot's tool for a category text (the tray menu's item of
// that tool); 0 when it starts nothing there.
int HotSpotTip(int hotSpot, const std::wstring& category);

// The program folder, "\" and the file, unchanged (at a drive root the folder ends in "\" already
// and the path keeps both backslashes, as the shell accepts).
std::wstring ToolPath(const std::wstring& file);

// Plays the sound, then starts the file; true when the shell reported a start. The system's box
// for a missing tool is owned by `owner`, so it blocks the window until it is closed.
bool StartTool(const ToolStart& start, HWND owner = nullptr);

// Opens a web address through the shell's default action.
void OpenAddress(const std::wstring& address);

}  // namespace launcher
