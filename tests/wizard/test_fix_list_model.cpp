// The fix page's decisions without a window: checks by row, by risk and for all rows, the
// "repair once" rule and the numbers of the final report.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/language.h"
#include "platform/program_folder.h"
#include "wizard/fix_list_model.h"
#include "wizard/hit_classifier.h"

using namespace wizard;

namespace {

// Tests FixListModel without a window over four rows with risks High, Low, Medium, Low and value
// names v0 to v3. SetUp loads the English language file and the risk texts so that RiskText
// returns real words, then attaches the model to rows_ by pointer; rows pushed afterwards are
// therefore counted without a new attach. Checks renders the check state as one '0' or '1' per
// row. The tests cover check changes, the rule that one scan's rows are repaired once, and the
// counts of the final report.
class FixListModelTest : public testing::Test {
 protected:
  void SetUp() override {
    platform::LoadLanguageFile(platform::ProgramFolder() + L"\\Lang\\English.lng");
    LoadRiskLevelTexts();
    // This order fixes which rows each risk selects: Low picks rows 1 and 3, so checking row 0 and
    // then Low gives "1101".
    for (Risk risk : {Risk::High, Risk::Low, Risk::Medium, Risk::Low}) {
      engine::DetectedError row;
      row.Risk_Level = RiskText(risk);
      // Names come from the current size, so the rows are v0, v1, v2 and v3.
      row.Value_Name = L"v" + std::to_wstring(rows_.size());
      rows_.push_back(row);
    }
    session_.Attach(&rows_);
  }
  std::string Checks() const {
    std::string s;
    for (std::size_t row = 0; row < rows_.size(); ++row) s += session_.Checked(row) ? '1' : '0';
    return s;
  }

  std::vector<engine::DetectedError> rows_;
  FixListModel session_;
};

TEST_F(FixListModelTest, ChecksByRowByRiskAndForAllRows) {
  struct Case {
    const char* name;
    std::function<void(FixListModel&)> act;
    const char* checks;
  };
  // Each case starts from Reset and gives the expected check string; the comma operator runs two
  // calls in one lambda, e.g. check all and then uncheck Low leaves "1010".
  const Case cases[] = {
      {"nothing checked at first", [](FixListModel&) {}, "0000"},
      {"one row", [](FixListModel& s) { s.SetChecked(2, true); }, "0010"},
      {"checked then unchecked", [](FixListModel& s) { s.SetChecked(2, true), s.SetChecked(2, false); }, "0000"},
      {"toggled", [](FixListModel& s) { s.Toggle(3); }, "0001"},
      {"a row past the end is ignored", [](FixListModel& s) { s.SetChecked(4, true); }, "0000"},
      {"all", [](FixListModel& s) { s.SetAllChecked(true); }, "1111"},
      {"all, then none", [](FixListModel& s) { s.SetAllChecked(true), s.SetAllChecked(false); }, "0000"},
      {"by risk keeps the other rows' checks",
       [](FixListModel& s) { s.SetChecked(0, true), s.SetCheckedByRisk(Risk::Low, true); }, "1101"},
      {"unchecked by risk", [](FixListModel& s) { s.SetAllChecked(true), s.SetCheckedByRisk(Risk::Low, false); },
       "1010"},
  };
  for (const Case& c : cases) {
    // Reset between cases so no case sees the checks left by the one before.
    session_.Reset();
    c.act(session_);
    EXPECT_EQ(Checks(), c.checks) << c.name;
    EXPECT_EQ(session_.AnyChecked(), Checks() != "0000") << c.name;
    std::vector<bool> expected;
    for (const char* p = c.checks; *p; ++p) expected.push_back(*p == '1');
    // CheckedRows is what the repair receives: one bool per row, in row order, matching the check
    // string.
    EXPECT_EQ(session_.CheckedRows(), expected) << c.name << ": what the repair is given";
  }
  // Rows found after a check-all come in unchecked.
  session_.SetAllChecked(true);
  // The new row is a copy of row 0 with High risk, yet it starts unchecked because it arrived
  // after SetAllChecked.
  rows_.push_back(rows_[0]);
  EXPECT_EQ(session_.RowCount(), 5u);
  EXPECT_FALSE(session_.Checked(4));
  EXPECT_EQ(session_.CheckedRows(), (std::vector<bool>{true, true, true, true, false}));
}

TEST_F(FixListModelTest, RepairsOnceAndCountsWhatTheRepairDid) {
  session_.SetChecked(0, true);
  session_.SetChecked(1, true);
  session_.SetChecked(2, true);
  // The first BeginRepair succeeds; while it runs, CanRepair is false and a second BeginRepair is
  // refused.
  ASSERT_TRUE(session_.BeginRepair());
  EXPECT_FALSE(session_.CanRepair()) << "no second repair while one runs";
  EXPECT_FALSE(session_.BeginRepair());

  // No backup pair: nothing changed, and the user may try again.
  RepairReport failed;
  // With neither backupWritten nor nothingToBackUp set, the report is not accepted: no outcomes or
  // counts are kept and repair stays possible.
  session_.EndRepair(failed);
  EXPECT_FALSE(session_.Repaired());
  EXPECT_TRUE(session_.CanRepair());
  EXPECT_EQ(session_.Outcome(0), RowOutcome::None);
  EXPECT_EQ(session_.Fixed(), 0);

  ASSERT_TRUE(session_.BeginRepair());
  RepairReport done;
  done.backupWritten = true;
  // Rows 0 and 1 are deleted, row 2 failed, and row 3 is left unchecked because only rows 0 to 2
  // were checked.
  done.outcomes = {RowOutcome::Deleted, RowOutcome::Deleted, RowOutcome::Failed, RowOutcome::LeftUnchecked};
  done.fixed = 2;
  done.failed = 1;
  done.ignored = 1;
  session_.EndRepair(done);
  EXPECT_TRUE(session_.Repaired());
  EXPECT_FALSE(session_.BeginRepair()) << "the rows of one scan are repaired once";
  EXPECT_EQ(session_.Outcome(2), RowOutcome::Failed);
  EXPECT_EQ(session_.Outcome(3), RowOutcome::LeftUnchecked);
  // An index past the rows gives None rather than failing.
  EXPECT_EQ(session_.Outcome(9), RowOutcome::None);

  // The report carries the counts of the accepted repair report over four rows.
  const FixReportNumbers n = session_.Report();
  EXPECT_EQ(n.total, 4);
  EXPECT_EQ(n.fixed, 2);
  EXPECT_EQ(n.ignored, 1);
  EXPECT_EQ(n.failed, 1);
  EXPECT_EQ(n.notFixed, 2);
  // Showing the report changes nothing; a new scan starts over, its counts from zero.
  EXPECT_EQ(session_.Report().fixed, 2);
  session_.Reset();
  EXPECT_EQ(session_.Report().fixed, 0);
  EXPECT_EQ(session_.Report().failed, 0);
  EXPECT_TRUE(session_.CanRepair());
  EXPECT_EQ(session_.Outcome(0), RowOutcome::None);
  EXPECT_FALSE(session_.AnyChecked());
}

}  // namespace

namespace {

// A repair that had nothing to back up left no pair, but it is no failure: its outcomes and
// count are taken, and the rows are repaired.
TEST_F(FixListModelTest, ARepairWithNothingToBackUpIsARepair) {
  // nothingToBackUp alone is enough for acceptance: Repaired becomes true and CanRepair false,
  // unlike the empty report in the test above.
  session_.SetAllChecked(true);
  ASSERT_TRUE(session_.BeginRepair());
  RepairReport none;
  none.nothingToBackUp = true;
  none.outcomes = {RowOutcome::LeftGone, RowOutcome::LeftChanged, RowOutcome::NotRestorable, RowOutcome::Failed};
  none.failed = 1;
  // leftAlone 3 covers the three rows with LeftGone, LeftChanged and NotRestorable; fixed is never
  // set, so the report shows 0 fixed.
  none.leftAlone = 3;
  session_.EndRepair(none);
  EXPECT_TRUE(session_.Repaired());
  EXPECT_FALSE(session_.CanRepair());
  EXPECT_EQ(session_.Outcome(0), RowOutcome::LeftGone);
  EXPECT_EQ(session_.Outcome(2), RowOutcome::NotRestorable);
  EXPECT_EQ(session_.Report().fixed, 0);
  EXPECT_EQ(session_.Report().failed, 1);
}

}  // namespace
