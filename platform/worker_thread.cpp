/*
 * Runs one std::function on a Win32 thread per WorkerThread and keeps a program-wide count of
 * threads started but not yet joined. Start stores the work and creates the thread with the object
 * itself as its parameter, and Run calls that work. WaitPumping or Join then waits, closes the
 * handle and clears the work, so the object must outlive its thread.
 */
#include "platform/worker_thread.h"

#include <atomic>
#include <utility>

namespace platform {

namespace {
std::atomic<int> unjoined{0};
}  // namespace

int WorkerThread::Unjoined() { return unjoined.load(); }

bool WorkerThread::Start(std::function<void()> work, SIZE_T stackBytes) {
  if (thread_) return false;
  work_ = std::move(work);
  thread_ = CreateThread(nullptr, stackBytes, &WorkerThread::Run, this,
                         stackBytes ? STACK_SIZE_PARAM_IS_A_RESERVATION : 0, nullptr);
  if (!thread_) {
    work_ = nullptr;
    return false;
  }
  ++unjoined;
  return true;
}

DWORD WINAPI WorkerThread::Run(void* self) {
  try {
    static_cast<WorkerThread*>(self)->work_();
  } catch (...) {
    // Nothing crosses the thread's start routine.
  }
  return 0;
}

void WorkerThread::WaitPumping(DWORD sliceMs, const std::function<void()>& tick) {
  bool quit = false;
  int quitCode = 0;
  while (thread_) {
    // After a WM_QUIT the queue keeps waking the wait: only the thread is waited for then.
    const DWORD woke = quit ? WaitForSingleObject(thread_, sliceMs)
                            : MsgWaitForMultipleObjects(1, &thread_, FALSE, sliceMs, QS_ALLINPUT);
    if (woke == WAIT_OBJECT_0) break;
    MSG msg;
    while (!quit && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (msg.message == WM_QUIT) {
        quit = true;
        quitCode = static_cast<int>(msg.wParam);
        break;
      }
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
      if (!thread_) break;  // a message joined it (its window went)
    }
    if (thread_ && tick) tick();
  }
  Join();
  // The WM_QUIT that was taken off the queue is posted again, so the outer message loop still
  // ends.
  if (quit) PostQuitMessage(quitCode);
}

void WorkerThread::Join() {
  if (!thread_) return;
  WaitForSingleObject(thread_, INFINITE);
  CloseHandle(thread_);
  thread_ = nullptr;
  --unjoined;
  work_ = nullptr;
}

}  // namespace platform
