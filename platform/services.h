#pragma once
// The program's way out to the system for everything a test must never do for real:
// message boxes, process exit, shutdown and log-off, shell execute, sounds and the clock.
// Production code calls platform::Services(); tests install a fake with platform::SetServices.
#include <windows.h>
#include <shellapi.h>
#include <string>

namespace platform {

class SystemServices {
 public:
  virtual ~SystemServices() = default;
  // Returns the pressed button (IDOK, IDYES, ...).
  virtual int ShowMessage(HWND owner, const std::wstring& text, const std::wstring& title, UINT type);
  virtual void ExitProcess(UINT code);
  // EWX_* flags with a reason; true when the system accepted the request.
  virtual bool EndSession(UINT flags, DWORD reason);
  // Same result as ShellExecuteW: a value above 32 is success.
  virtual HINSTANCE ShellOpen(HWND owner, const std::wstring& verb, const std::wstring& file,
                                 const std::wstring& params, const std::wstring& dir, int show);
  virtual BOOL ShellOpenEx(SHELLEXECUTEINFOW* info);
  virtual BOOL PlayWave(const std::wstring& path, DWORD flags);
  virtual SYSTEMTIME LocalTime();
  virtual ULONGLONG TickCount();
};

SystemServices& Services();

// Message boxes of the program open now: whoever shows one (the real ShowMessage does) holds a
// scope for as long as it is up, so a scheduler can tell that a box waits for the user.
class MessageBoxScope {
 public:
  MessageBoxScope();
  ~MessageBoxScope();
  MessageBoxScope(const MessageBoxScope&) = delete;
  MessageBoxScope& operator=(const MessageBoxScope&) = delete;
};
int OpenMessageBoxes();
// Installs a replacement (not owned); nullptr brings back the real one.
void SetServices(SystemServices* replacement);

}  // namespace platform
