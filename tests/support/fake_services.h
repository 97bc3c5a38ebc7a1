#pragma once
// A stand-in for the system services: records every box, exit, shutdown, shell call and sound,
// blocks on nothing and changes nothing outside the test.
#include <functional>
#include <string>
#include <vector>

#include "platform/services.h"

namespace testsupport {

struct ShownMessage {
  std::wstring text, title;
  UINT type;
};

struct ShellCall {
  std::wstring verb, file, params, dir;
  int show;
  HWND owner = nullptr;
};

class FakeServices : public platform::SystemServices {
 public:
  int ShowMessage(HWND owner, const std::wstring& text, const std::wstring& title, UINT type) override;
  void ExitProcess(UINT code) override;
  bool EndSession(UINT flags, DWORD reason) override;
  HINSTANCE ShellOpen(HWND owner, const std::wstring& verb, const std::wstring& file,
                         const std::wstring& params, const std::wstring& dir, int show) override;
  BOOL ShellOpenEx(SHELLEXECUTEINFOW* info) override;
  BOOL PlayWave(const std::wstring& path, DWORD flags) override;
  SYSTEMTIME LocalTime() override;
  ULONGLONG TickCount() override;

  void Reset();

  std::vector<ShownMessage> messages;
  int messageAnswer = IDOK;          // what every box "returns"
  bool boxTakesActivation = false;   // every box disables its owner and activates another window meanwhile
  std::function<void()> whileBoxShows;  // runs at every box: a look at the program while it waits
  std::vector<UINT> exitCodes;
  std::vector<UINT> endSessionFlags;
  std::vector<ShellCall> shellCalls;
  INT_PTR shellOpenResult = 42;  // what ShellOpen and ShellOpenEx report (32 or less: the start failed)
  bool shellExecuteExPassThrough = false;  // let ShellExecuteEx really start the program
  std::vector<std::wstring> sounds;
  SYSTEMTIME now{2026, 3, 1, 5, 14, 30, 15, 0};  // Thursday 5 March 2026 14:30:15
  ULONGLONG ticks = 0;
  bool realTicks = true;
  ULONGLONG tickStep = 0;  // not real: added to ticks at each reading, so every time slice has passed
};

// The fake installed for the whole test program by the test main.
FakeServices& Fake();

}  // namespace testsupport
