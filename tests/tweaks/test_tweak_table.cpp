#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tweaks/tweak_table.h"

using namespace tweaks;

TEST(TweakTable, TwoFullPagesOfFourteenRowsInOrder) {
  const auto table = TweakTable();
  ASSERT_EQ(table.size(), static_cast<size_t>(kPages * kRowsPerPage));
  for (int page = 1; page <= kPages; ++page)
    for (int row = 0; row < kRowsPerPage; ++row) {
      const TweakRow* t = FindTweak(page, row);
      ASSERT_NE(t, nullptr);
      EXPECT_EQ(t->page, page);
      EXPECT_EQ(t->row, row);
    }
  EXPECT_EQ(FindTweak(0, 0), nullptr);
  EXPECT_EQ(FindTweak(3, 0), nullptr);
  EXPECT_EQ(FindTweak(1, 14), nullptr);
}

TEST(TweakTable, EveryRowReadsBackTheStateItWrites) {
  std::set<std::wstring> values;
  for (const TweakRow& t : TweakTable()) {
    SCOPED_TRACE(testing::PrintToString(std::wstring(t.name)));
    EXPECT_EQ(t.notEqualState, 1 - t.equalState);
    EXPECT_TRUE(t.equalState == 0 || t.equalState == 1);
    // The text written for the equal state is the compare text, so a write reads back as written.
    EXPECT_STREQ(TextForState(t, t.equalState == 1), t.compare);
    for (bool ticked : {false, true}) EXPECT_EQ(StateForText(t, TextForState(t, ticked)), ticked);
    // A default is one of the two texts, so a row with a default written shows a state Apply keeps.
    EXPECT_TRUE(std::wstring(t.fallback) == t.ticked || std::wstring(t.fallback) == t.unticked);
    const std::wstring key = t.key;
    EXPECT_TRUE(key.starts_with(L"HKEY_CURRENT_USER\\") || key.starts_with(L"HKEY_LOCAL_MACHINE\\") ||
                key.starts_with(L"HKEY_USERS\\"));
    if (t.kind == ValueKind::Dword) {
      for (const wchar_t* text : {t.compare, t.fallback, t.ticked, t.unticked})
        EXPECT_EQ(std::to_wstring(std::stoul(text)), text) << "a DWORD text is plain decimal";
    }
    EXPECT_TRUE(values.insert(key + L"|" + t.name).second) << "one row per value";
  }
}

TEST(TweakTable, ComparisonIsExactAndCaseSensitive) {
  const TweakRow& intelliMenus = *FindTweak(2, 3);
  EXPECT_TRUE(StateForText(intelliMenus, L"Yes"));
  EXPECT_FALSE(StateForText(intelliMenus, L"yes"));
  EXPECT_FALSE(StateForText(intelliMenus, L"Yes "));
  const TweakRow& autoRun = *FindTweak(2, 5);
  EXPECT_TRUE(StateForText(autoRun, L"95"));
  EXPECT_FALSE(StateForText(autoRun, L"149"));  // 0x95 is not 95
}
