// Every test program starts with the fake services installed, so nothing can block on a box,
// exit, shut down or log off, and with the staged program folder as the program folder.
#include <gtest/gtest.h>

#include "engine/program_folder.h"
#include "support/fake_services.h"

namespace {
class ResetFake : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override {
    testsupport::Fake().Reset();
    engine::SetProgramFolder(SUITE_DIST_DIR);
  }
};
}  // namespace

int wmain(int argc, wchar_t** argv) {
  testing::InitGoogleTest(&argc, argv);
  ui::SetServices(&testsupport::Fake());
  testing::UnitTest::GetInstance()->listeners().Append(new ResetFake);
  const int rc = RUN_ALL_TESTS();
  ui::SetServices(nullptr);
  return rc;
}
