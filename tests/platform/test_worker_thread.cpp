#include <gtest/gtest.h>

#include <atomic>

#include "platform/worker_thread.h"

namespace {

HANDLE g_go = nullptr;
platform::WorkerThread* g_worker = nullptr;

// A message handled during the wait lets the work end and joins it, as a window going does.
void CALLBACK ReleaseAndJoin(HWND, UINT, UINT_PTR id, DWORD) {
  KillTimer(nullptr, id);
  SetEvent(g_go);
  g_worker->Join();
}

}  // namespace

TEST(WorkerThread, TheWaitHandlesMessagesAndAJoinInOneEndsIt) {
  g_go = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  std::atomic<bool> done{false};
  platform::WorkerThread worker;
  g_worker = &worker;
  // The work ends only when a message handled by the wait says so.
  ASSERT_TRUE(worker.Start([&] {
    WaitForSingleObject(g_go, 10000);
    done = true;
  }));
  EXPECT_EQ(platform::WorkerThread::Unjoined(), 1);
  SetTimer(nullptr, 0, 20, ReleaseAndJoin);
  int ticksAfterJoin = 0;
  worker.WaitPumping(5, [&] { ticksAfterJoin += worker.Joinable() ? 0 : 1; });
  EXPECT_TRUE(done);
  EXPECT_FALSE(worker.Joinable());
  EXPECT_EQ(ticksAfterJoin, 0);
  EXPECT_EQ(platform::WorkerThread::Unjoined(), 0);
  CloseHandle(g_go);
}

TEST(WorkerThread, AQuitMetWhileWaitingIsLeftForTheProgramsLoop) {
  std::atomic<bool> done{false};
  platform::WorkerThread worker;
  ASSERT_TRUE(worker.Start([&] {
    Sleep(50);
    done = true;
  }));
  PostQuitMessage(7);
  worker.WaitPumping(5, {});
  EXPECT_TRUE(done);
  MSG msg{};
  ASSERT_TRUE(PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_EQ(msg.wParam, 7u);
}

TEST(WorkerThread, AFailingWorkEndsItsThreadQuietly) {
  platform::WorkerThread worker;
  ASSERT_TRUE(worker.Start([] { throw 1; }));
  worker.WaitPumping(5, {});
  EXPECT_FALSE(worker.Joinable());
  EXPECT_EQ(platform::WorkerThread::Unjoined(), 0);
}
