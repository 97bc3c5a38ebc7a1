// Every test program starts with the fake services installed, so nothing can block on a box,
// exit, shut down or log off, and with the staged program folder as the program folder.
#include <gtest/gtest.h>

#include "platform/program_folder.h"
#include "support/fake_services.h"

namespace {
class ResetFake : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override {
    testsupport::Fake().Reset();
    platform::SetProgramFolder(SUITE_DIST_DIR);
  }
};
}  // namespace

int wmain(int argc, wchar_t** argv) {
  testing::InitGoogleTest(&argc, argv);
  platform::SetServices(&testsupport::Fake());
  testing::UnitTest::GetInstance()->listeners().Append(new ResetFake);
  const int rc = RUN_ALL_TESTS();
  platform::SetServices(nullptr);
  return rc;
}
