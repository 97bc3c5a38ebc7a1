// The category table, the category runner's order, stop tests and progress steps, and the
// result model's counters and outcomes.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/engine_state.h"
#include "engine/scan_counters.h"
#include "engine/scan_state.h"
#include "platform/language.h"
#include "platform/program_folder.h"
#include "wizard/category_runner.h"
#include "wizard/hit_classifier.h"
#include "wizard/scan_categories.h"
#include "wizard/scan_results.h"

namespace {

// The table is checked slot by slot against these two parallel arrays. Adding, removing or
// reordering a category means editing both arrays and the size check together. CategoryIndex must
// map each code back to its slot, and only code 5 may carry the file-extension scanner flag.
TEST(ScanCategoryTable, FixedOrderAndTitles) {
  const std::int32_t codes[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14};
  const int titles[] = {1024, 1025, 1026, 1027, 1028, 1029, 1030, 1031, 1032, 1033, 1034, 1035, 1011};
  auto table = wizard::ScanCategories();
  ASSERT_EQ(table.size(), 13u);
  for (size_t i = 0; i < table.size(); ++i) {
    EXPECT_EQ(table[i].code, codes[i]);
    EXPECT_EQ(table[i].titleEntry, titles[i]);
    EXPECT_EQ(wizard::CategoryIndex(codes[i]), static_cast<int>(i));
    EXPECT_FALSE(table[i].searches.empty());
    EXPECT_EQ(table[i].fileExtScanner, codes[i] == 5);
  }
  // Codes run from 1 to 12 and then jump to 14. FindCategory returns nullptr for the gap at 13 as
  // well as for 0 below the first code.
  EXPECT_EQ(wizard::FindCategory(13), nullptr);
  EXPECT_EQ(wizard::FindCategory(0), nullptr);
  // The dereference relies on code 14 being in the table, which the loop above has already checked
  // through CategoryIndex.
  EXPECT_EQ(wizard::FindCategory(14)->searches.size(), 8u);
}

// Each 32-bit view search repeats a search of the same category in the 64-bit view.
TEST(ScanCategoryTable, EveryWow64SearchHasItsTwin) {
  // A twin is a search in the same category that matches the 32-bit one in root, flags, search
  // string and progress source. Its subkey must also equal the 32-bit subkey with the Wow64 node
  // removed, compared without regard to case.
  for (const auto& category : wizard::ScanCategories()) {
    for (const auto& s : category.searches) {
      // The flag must agree with what IsWow64ViewKey reads from the subkey path, so a search
      // cannot be flagged for one view while its path names the other.
      EXPECT_EQ(s.wow64View, wizard::IsWow64ViewKey(s.subKey)) << category.code;
      if (!s.wow64View) continue;
      bool twin = false;
      for (const auto& t : category.searches)
        twin |= !t.wow64View && t.root == s.root && _wcsicmp(t.subKey, wizard::WithoutWow64Node(s.subKey).c_str()) == 0 &&
                t.searchFlags == s.searchFlags && std::wstring(t.searchString) == s.searchString &&
                t.progressSource == s.progressSource;
      EXPECT_TRUE(twin) << category.code;
    }
  }
}

// Both language files are loaded from the Lang folder under the program folder, and Load must
// return 0 for each. Every listed text number must then have a non-empty entry. A new text number
// has to be added here and to both files.
TEST(ScanCategoryTable, EveryTextInBothLanguages) {
  for (const wchar_t* file : {L"English.lng", L"German.lng"}) {
    platform::LanguageTable table;
    ASSERT_EQ(table.Load(platform::ProgramFolder() + L"\\Lang\\" + file), 0);
    for (int n : {110, 111, 112, 113, 114, 115, 186, 187, 196, 197, 198, 1011, 1024, 1025, 1026, 1027, 1028, 1029, 1030,
                  1031, 1032, 1033, 1034, 1035})
      EXPECT_FALSE(table[n].empty()) << n;
  }
}

// Records each call the category runner makes, so the tests can check the order and number of
// calls. Setting throwOnSource makes a search fail at its start.
class RecordingHost : public wizard::CategoryHost {
 public:
  // sources holds the progress source of each search in call order, and bars holds each maximum
  // given to ResetCategoryBar.
  std::vector<std::int32_t> sources, bars;
  int fills = 0;
  // One entry per FileExtScannerChanged call: true when a scanner was handed over, false when it
  // was withdrawn.
  std::vector<bool> scanners;
  engine::FileExtEvents events;
  int failures = 0;
  bool throwOnSource = false;

  // The source is pushed before the throw, so a search that fails still appears here, and
  // sources.size() counts every attempt.
  void SetProgressSource(std::int32_t s) override {
    sources.push_back(s);
    if (throwOnSource) throw std::runtime_error("refused");
  }
  void SearchFailed() override { ++failures; }
  void ResetCategoryBar(std::int32_t max) override { bars.push_back(max); }
  void FillBars() override {
    // The bars must be filled while LastSearchRunning is still set. If the runner cleared the flag
    // first, this check would fail.
    EXPECT_TRUE(engine::Scan().LastSearchRunning);
    ++fills;
  }
  void FileExtScannerChanged(engine::RegVelmora_FileExtCM* s) override { scanners.push_back(s != nullptr); }
  // Gives a file-extension category an owner for its scanner's events, held by the host itself.
  engine::FileExtEvents* FileExtOwner() override { return &events; }
};

class CategoryRunner : public ::testing::Test {
 protected:
  void SetUp() override {
    // Engine state is global, so it is cleared before and after each test. Otherwise stop requests
    // and counters would leak into the next test.
    engine::ResetState();
    walker.StopSearch();  // every search ends at once: only the runner's own steps remain
  }
  void TearDown() override { engine::ResetState(); }
  // One walker serves every search of a run.
  engine::RegVelmora_ScanEngCM walker;
  RecordingHost host;
};

TEST_F(CategoryRunner, DeepScanRunsEverySearchThenFillsTheBars) {
  // The deep scan's bar maximum is read from SoftLocKeysCount. 42.5 is chosen because rounding
  // half away from zero would give 43 and fail the check below.
  engine::Counters().SoftLocKeysCount = 42.5;
  const auto& deep = *wizard::FindCategory(14);
  EXPECT_TRUE(wizard::RunCategory(deep, walker, host));
  EXPECT_EQ(host.bars, std::vector<std::int32_t>{42});  // the nearest integer, a half to even
  std::vector<std::int32_t> expected;
  // Every search is expected, in table order, because the stopped walker ends each search without
  // any stop request from the scan.
  for (const auto& s : deep.searches) expected.push_back(s.progressSource);
  EXPECT_EQ(host.sources, expected);
  // After the last search, LastSearchRunning stays set and the bars are filled exactly once.
  EXPECT_TRUE(engine::Scan().LastSearchRunning);
  EXPECT_EQ(host.fills, 1);
}

TEST_F(CategoryRunner, StopBetweenSearchesReturnsAtOnce) {
  // With a stop already requested, the runner starts the first search only. It sees the request
  // before the second search and returns false, leaving LastSearchRunning false and the bars
  // unfilled.
  engine::Scan().StopScanRequest = true;
  EXPECT_FALSE(wizard::RunCategory(*wizard::FindCategory(14), walker, host));
  EXPECT_EQ(host.sources.size(), 1u);
  EXPECT_FALSE(engine::Scan().LastSearchRunning);
  EXPECT_EQ(host.fills, 0);
  // A stop during a category's only search: the category simply ends.
  EXPECT_TRUE(wizard::RunCategory(*wizard::FindCategory(2), walker, host));
  // The stop request is still pending, so category 2 ends true after its single search, but
  // FillBars is not called.
  EXPECT_EQ(host.fills, 0);
}

TEST_F(CategoryRunner, FileExtensionCategoryHoldsItsScannerOnlyWhileItRuns) {
  // The host sees the scanner handed over (true) and then withdrawn (false), around the one
  // search, which reports kProgressMainKeys.
  EXPECT_TRUE(wizard::RunCategory(*wizard::FindCategory(5), walker, host));
  EXPECT_EQ(host.scanners, (std::vector<bool>{true, false}));
  EXPECT_EQ(host.sources, std::vector<std::int32_t>{wizard::kProgressMainKeys});
}

TEST_F(CategoryRunner, AFailingSearchIsReportedAndTheNextOneRuns) {
  // Every SetProgressSource throws, so each search of category 1 fails at its start. Each failure
  // is counted once and the runner moves on, returning true because no stop was asked. Six is a
  // lower bound on the startup searches.
  host.throwOnSource = true;
  const auto& startup = *wizard::FindCategory(1);
  EXPECT_TRUE(wizard::RunCategory(startup, walker, host));
  EXPECT_EQ(host.failures, static_cast<int>(host.sources.size()));
  EXPECT_GE(host.sources.size(), 6u);
}

// Halves go to the even neighbour (0.5 gives 0, 1.5 gives 2). Values beyond the int32 range clamp
// to its limits instead of overflowing.
TEST(CategoryCounts, NearestInt32) {
  EXPECT_EQ(wizard::NearestInt32(0.5), 0);
  EXPECT_EQ(wizard::NearestInt32(1.5), 2);
  EXPECT_EQ(wizard::NearestInt32(1e12), 2147483647);
  EXPECT_EQ(wizard::NearestInt32(-1e12), -2147483647 - 1);
}

TEST(ScanResultsModel, CountersOutcomesAndTexts) {
  // ErrorListText, ErrorsCaption and ErrorsStatusText build on language entries and risk texts, so
  // both are loaded first.
  platform::LoadLanguageFile(platform::ProgramFolder() + L"\\Lang\\English.lng");
  wizard::LoadRiskLevelTexts();
  wizard::ScanResults results;
  results.Reset();
  // Categories 1 to 3 begin here. Category 5 never begins, so it stays Waiting.
  for (std::int32_t code : {1, 2, 3}) results.BeginCategory(code);
  engine::DetectedError row;
  row.Category = 1;
  row.Value_Name = L"Name";
  row.Error_Description = L"Startup";
  EXPECT_TRUE(results.AddError(row));
  row.Value_Name = L"Other";
  EXPECT_TRUE(results.AddError(row));
  row.Value_Name = L"Name";
  EXPECT_FALSE(results.AddError(row));  // the same entry again
  results.EndCategory(1);
  results.EndCategory(2);
  // The code passed decides the outcome: 6 here leads to Failed and, below, 1 leads to Stopped.
  results.OnSearchTerminated(3, 6);  // a walker failure
  results.EndCategory(3);
  results.BeginCategory(4);
  results.OnSearchTerminated(4, 1);
  results.EndCategory(4);
  // Only the two accepted rows count; the rejected repeat of "Name" adds nothing.
  EXPECT_EQ(results.Counter(1), 2);
  EXPECT_EQ(results.Status(1), wizard::CategoryStatus::Errors);
  EXPECT_EQ(results.Status(2), wizard::CategoryStatus::Clean);
  EXPECT_EQ(results.Status(3), wizard::CategoryStatus::Failed);  // never shown as clean
  EXPECT_EQ(results.Status(4), wizard::CategoryStatus::Stopped);
  EXPECT_EQ(results.Status(5), wizard::CategoryStatus::Waiting);
  EXPECT_TRUE(results.AnyCategoryFailed());
  EXPECT_EQ(results.Count(), 2u);
  // The row text has the form "[ description ] *** value name".
  EXPECT_EQ(wizard::ErrorListText(results.Rows()[0]), L"[ Startup ] *** Name");
  // A zero second argument gives 0 instead of a division by zero, and 1 with 3 gives 33.
  EXPECT_EQ(wizard::ProgressPercent(5, 0), 0);
  EXPECT_EQ(wizard::ProgressPercent(1, 3), 33);
  EXPECT_EQ(wizard::ErrorsCaption(L"App", 2, 33), L"App - [ 2 " + platform::Lang(187) + L" ] - [ 33 % ]");
  EXPECT_EQ(wizard::ErrorsStatusText(2), platform::Lang(186) + L"\r\n(2 " + platform::Lang(187) + L")");
  // Reset clears rows, counters and statuses alike, so a category that had failed goes back to
  // Waiting.
  results.Reset();
  EXPECT_EQ(results.Count(), 0u);
  EXPECT_EQ(results.Counter(1), 0);
  EXPECT_EQ(results.Status(3), wizard::CategoryStatus::Waiting);
}

// One registry entry, one row: reached again under another spelling of its key, through the
// Classes merge or by a later category whose keys overlap, it keeps the row of the first finder.
TEST(ScanResultsModel, OneRowPerRegistryEntry) {
  // A real key is created under HKLM Software\Classes so that an HKCR spelling of it can be
  // matched to its machine-wide name. This needs write access to HKLM.
  const std::wstring classes = L"Software\\Classes\\ClvDedupeTest";
  HKEY made = nullptr;
  ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, (classes + L"\\Sub").c_str(), 0, nullptr, 0, KEY_WRITE, nullptr,
                            &made, nullptr),
            ERROR_SUCCESS);
  RegCloseKey(made);
  // Builds a row with just root, subkey, value name, category and the backslash flag set.
  auto row = [](const wchar_t* root, std::wstring sub, const wchar_t* name, std::int32_t category,
                bool backslash = false) {
    engine::DetectedError r;
    r.HKEY_Root = root;
    r.Sub_Key = std::move(sub);
    r.Value_Name = name;
    r.Category = category;
    r.Name_Had_Backslash = backslash;
    return r;
  };
  const wchar_t *CU = L"HKEY_CURRENT_USER", *LM = L"HKEY_LOCAL_MACHINE", *CR = L"HKEY_CLASSES_ROOT";
  const std::wstring run = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";
  // Each expected result depends on the rows added by the cases before it, so the cases must stay
  // in this order. The case with the empty label pairs with the missing-key case above it.
  const struct {
    const char* what;
    engine::DetectedError row;
    bool added;
  } cases[] = {
      {"first finder", row(CU, run, L"Tool", 1), true},
      {"another spelling of the key and name", row(CU, L"SOFTWARE\\MICROSOFT\\Windows\\CurrentVersion\\Run", L"TOOL", 14), false},
      {"a name with a leading backslash is another value", row(CU, run, L"Tool", 1, true), true},
      {"the default value", row(CU, run, L"", 1), true},
      {"a value named @ is not the default value", row(CU, run, L"@", 1), true},
      {"a class through the merged root", row(CR, L"ClvDedupeTest\\Sub", L"", 12), true},
      {"the same class under its machine-wide name", row(LM, classes + L"\\Sub", L"", 14), false},
      {"a class key that does not exist, both ways", row(CR, L"ClvDedupeGone", L"x", 12), true},
      {"", row(LM, L"Software\\Classes\\ClvDedupeGone", L"X", 14), false},
      {"the whole key is not its default value", row(CR, L"ClvDedupeTest\\Sub", L"", 5), true},
  };
  wizard::ScanResults results;
  results.Reset();
  size_t added = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(results.AddError(c.row), c.added);
    added += c.added;
  }
  EXPECT_EQ(results.Count(), added);
  // Every category 14 row came after an equal row and was rejected, so its counter never moved.
  EXPECT_EQ(results.Counter(14), 0);  // the deep scan came second every time
  EXPECT_EQ(results.Rows()[0].Category, 1);
  // The EXPECT checks above do not return early, so the key is removed even when a case fails.
  RegDeleteTreeW(HKEY_LOCAL_MACHINE, classes.c_str());
}

// A hit on an entry that has a row already is dropped before it is judged; a hit on any other
// entry of the same key is still judged.
TEST(ScanResultsModel, WalkerHitOnAReportedEntryAddsNoRow) {
  platform::LoadLanguageFile(platform::ProgramFolder() + L"\\Lang\\English.lng");
  wizard::LoadRiskLevelTexts();
  const wchar_t* CU = L"HKEY_CURRENT_USER";
  const std::wstring run = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";
  // A command line naming a path that does not exist, so each judged hit in the cases is expected
  // to add a row.
  const std::wstring gone = L"\"C:\\ClvNowhere\\tool.exe\" /x";
  const struct {
    const char* what;
    std::wstring name;
    std::int32_t category;
    bool added;
  } cases[] = {
      {"first finder", L"Tool", wizard::kCatStartup, true},
      {"the same entry from a later category", L"Tool", wizard::kCatSoftLoc, false},
      {"another spelling of the name", L"TOOL", wizard::kCatSoftLoc, false},
      {"a name with a leading backslash is another value", L"\\Tool", wizard::kCatSoftLoc, true},
      {"another value of the key", L"Other", wizard::kCatSoftLoc, true},
  };
  wizard::ScanResults results;
  results.Reset();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The hit is built in place with the same data, key and root every time; only the value name
    // and the finding category change. The return value says whether a row was added.
    EXPECT_EQ(results.OnWalkerHit({2, gone, c.name, run, CU}, c.category), c.added);
  }
  // The three rows are "Tool", the backslash variant and "Other".
  ASSERT_EQ(results.Count(), 3u);
  EXPECT_EQ(results.Rows()[0].Category, wizard::kCatStartup);
  // The second row keeps the name without its leading backslash and marks it with
  // Name_Had_Backslash. That flag is what sets it apart from the first row.
  EXPECT_EQ(results.Rows()[1].Value_Name, L"Tool");
  EXPECT_TRUE(results.Rows()[1].Name_Had_Backslash);
}

}  // namespace
