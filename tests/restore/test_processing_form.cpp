// The please-wait window: steps drawn from a scripted random source, the interval never below
// 1 ms, and one warning and one unload when the bar is full.
#include <gtest/gtest.h>
#include <windows.h>

#include <deque>
#include <memory>

#include "platform/language.h"
#include "platform/program_folder.h"
#include "platform/program_title.h"
#include "restore/backup_list_texts.h"
#include "restore/processing_form.h"
#include "support/fake_services.h"
#include "support/host_window.h"
#include "support/text_fit.h"
#include "ui/twips.h"

using restore::ProcessingForm;
using restore::ProcessingModel;
using testsupport::Fake;

namespace {

// Hands out the scripted numbers in order and counts the draws.
struct Script {
  std::shared_ptr<std::deque<double>> numbers = std::make_shared<std::deque<double>>();
  std::shared_ptr<int> draws = std::make_shared<int>(0);
  ProcessingModel::Random Source() const {
    return [numbers = numbers, draws = draws] {
      ++*draws;
      if (numbers->empty()) return 0.0;
      const double r = numbers->front();
      numbers->pop_front();
      return r;
    };
  }
};

TEST(ProcessingSteps, ValuesAndIntervalsFromTheDraws) {
  struct Case {
    std::vector<double> draws;  // r1, r2, r3, r4 of each tick
    int value;
    UINT interval;
  };
  // value = nearest whole of r1 * 7 + value + r2 * 5.12545; interval = whole part of
  // r4 * 529.6565158 + r3 * 193, at least 1.
  const Case ticks[] = {
      {{0.5, 0.5, 0.1, 0.2}, 6, 125},
      {{0.0, 0.0, 0.0, 0.0}, 6, 1},  // 0 ms would stop the timer
      {{0.99, 0.99, 0.99, 0.99}, 18, 715},
      {{0.25, 0.0, 0.0, 0.001}, 20, 1},  // 1.75 up to 2; 0.53 ms up to 1
  };
  Script script;
  ProcessingModel progress(script.Source());
  for (const Case& c : ticks) {
    script.numbers->assign(c.draws.begin(), c.draws.end());
    const restore::ProcessingStep step = progress.Tick();
    EXPECT_EQ(step.value, c.value);
    EXPECT_EQ(step.nextInterval, c.interval);
    EXPECT_FALSE(step.full);
  }
  EXPECT_EQ(*script.draws, 16);
}

TEST(ProcessingSteps, FullAboveOneHundredAtOnceAndAtOneHundredOnTheNextTick) {
  Script over;
  ProcessingModel above(over.Source());
  for (int k = 0; k < 8; ++k) over.numbers->insert(over.numbers->end(), {1.0, 1.0, 0.5, 0.5});  // +12 each
  for (int k = 0; k < 8; ++k) EXPECT_FALSE(above.Tick().full) << k;
  ASSERT_EQ(above.Value(), 96);
  *over.draws = 0;
  over.numbers->assign({1.0, 1.0, 0.5, 0.5});
  const restore::ProcessingStep last = above.Tick();  // 108: the maximum, and full
  EXPECT_TRUE(last.full);
  EXPECT_EQ(last.value, 100);
  EXPECT_EQ(*over.draws, 2) << "no interval drawn once full";

  Script exact;
  ProcessingModel hundred(exact.Source());
  for (int k = 0; k < 10; ++k) exact.numbers->insert(exact.numbers->end(), {1.0, 3 / 5.12545, 0.5, 0.5});  // +10 each
  for (int k = 0; k < 10; ++k) EXPECT_FALSE(hundred.Tick().full) << k;
  EXPECT_EQ(hundred.Value(), 100);
  *exact.draws = 0;
  EXPECT_TRUE(hundred.Tick().full);
  EXPECT_EQ(*exact.draws, 0);
}

class ProcessingFormTest : public testing::Test {
 protected:
  void SetUp() override {
    platform::LoadLanguageFile(platform::ProgramFolder() + L"\\Lang\\English.lng");
    Fake().Reset();
  }
};

TEST_F(ProcessingFormTest, FillsThenWarnsOnceAndUnloads) {
  Script script;
  // +12 a tick at 1 ms: full on the ninth.
  for (int k = 0; k < 20; ++k) script.numbers->insert(script.numbers->end(), {1.0, 1.0, 0.0, 0.0});  // +12, 1 ms
  ProcessingForm* form = ProcessingForm::Open(script.Source());
  ASSERT_NE(form, nullptr);
  HWND window = form->hwnd();
  EXPECT_EQ(form->Interval(), ProcessingForm::kFirstInterval);
  // Borderless, no taskbar button, the size of its design, centred on the screen.
  const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE), exStyle = GetWindowLongPtrW(window, GWL_EXSTYLE);
  EXPECT_FALSE(style & (WS_CAPTION | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX));
  EXPECT_TRUE(exStyle & WS_EX_TOOLWINDOW);
  RECT r;
  GetWindowRect(window, &r);
  EXPECT_EQ(r.right - r.left, ui::TwipsToPixelsX(4575));
  EXPECT_EQ(r.bottom - r.top, ui::TwipsToPixelsY(825));
  EXPECT_NEAR((r.left + r.right) / 2, GetSystemMetrics(SM_CXSCREEN) / 2, 1);
  wchar_t text[128] = {};
  GetWindowTextW(form->Control(restore::kProcessL), text, 128);
  EXPECT_EQ(std::wstring(text), platform::Lang(restore::listtexts::kProcessing));
  EXPECT_TRUE(testsupport::TextsThatDoNotFit(window).empty())
      << testsupport::DescribeMisfits(testsupport::TextsThatDoNotFit(window));

  for (int waited = 0; waited < 100 && IsWindow(window); ++waited) testsupport::PumpFor(20);
  EXPECT_FALSE(IsWindow(window));
  testsupport::PumpFor(200);  // no further tick, no second box
  ASSERT_EQ(Fake().messages.size(), 1u);
  EXPECT_EQ(Fake().messages[0].text, platform::Lang(restore::listtexts::kProcessingTooLong));
  EXPECT_EQ(Fake().messages[0].title, platform::ProgramTitle());
  EXPECT_EQ(Fake().messages[0].type & MB_ICONMASK, static_cast<UINT>(MB_ICONWARNING));
}

TEST_F(ProcessingFormTest, LooksInBothLanguages) {
  for (const wchar_t* language : {L"English", L"German"}) {
    platform::LoadLanguageFile(platform::ProgramFolder() + L"\\Lang\\" + language + L".lng");
    // Slow, small steps: it stays up for a look.
    ProcessingForm* form = ProcessingForm::Open([] { return 0.3; });
    ASSERT_NE(form, nullptr);
    HWND window = form->hwnd();
    for (int k = 0; k < 5; ++k) form->Tick();
    EXPECT_EQ(form->Value(), 20);  // +4 a tick
    EXPECT_EQ(form->Interval(), 216u);
    EXPECT_TRUE(testsupport::TextsThatDoNotFit(window).empty())
        << testsupport::DescribeMisfits(testsupport::TextsThatDoNotFit(window));
    testsupport::HoldForScreenshot(window);
    if (IsWindow(window)) DestroyWindow(window);
  }
}

}  // namespace
