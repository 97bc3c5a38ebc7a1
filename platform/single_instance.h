#pragma once
// The one-copy-per-user test of a program: a named mutex that the first copy holds for its life.
#include <windows.h>

namespace platform {

class SingleInstance {
 public:
  // Creates or opens the mutex; when another process made it first, lets it go again.
  explicit SingleInstance(const wchar_t* mutexName) : mutex_(CreateMutexW(nullptr, FALSE, mutexName)) {
    another_ = mutex_ && GetLastError() == ERROR_ALREADY_EXISTS;
    if (another_) {
      CloseHandle(mutex_);
      mutex_ = nullptr;
    }
  }
  ~SingleInstance() {
    if (mutex_) CloseHandle(mutex_);
  }
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  // Whether another copy held the mutex when this one asked.
  bool AnotherRuns() const { return another_; }

 private:
  HANDLE mutex_;
  bool another_ = false;
};

}  // namespace platform
