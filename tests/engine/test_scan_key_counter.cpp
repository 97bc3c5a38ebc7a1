/*
 * Checks the registry counter RegKeysCountCM against a private registry: each test seeds known
 * keys and values below a scratch key and redirects the five predefined roots onto it. It then
 * calls the per-key counting steps or the quick, full and custom totals, and compares both the
 * returned numbers and the per-area fields of engine::Counters(). A Recorder receives the
 * counter's finished and terminated events in order and can call StopCounter from inside the first
 * finished(false), which is how the stop tests interrupt a total between two areas. Engine globals
 * are reset in SetUp and TearDown, so each test starts with all custom flags on and empty ignore
 * lists.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine_state.h"
#include "engine/scan_custom_flags.h"
#include "engine/scan_ignore_list.h"
#include "engine/scan_key_counter.h"
#include "engine/scan_state.h"
#include "platform/reg_key.h"
#include "support/predef_override.h"
#include "support/scratch_key.h"

using engine::RegKeysCountCM;

namespace {

// Event sink that appends one line per event; with stopOnFirstFinishedFalse set it stops the
// counter once, from inside the first finished(false), so the call under test sees the stop
// between two areas.
class Recorder : public engine::KeyCounterEvents {
 public:
  std::vector<std::wstring> log;
  // Set in SetUp; CounterFinished dereferences it when a stop test asks for a stop.
  RegKeysCountCM* counter = nullptr;
  bool stopOnFirstFinishedFalse = false;

  void CounterTerminated(bool v) override { log.push_back(v ? L"terminated" : L"terminated false"); }
  void CounterFinished(bool v) override {
    log.push_back(v ? L"finished true" : L"finished false");
    // The flag is cleared before StopCounter, so a later finished(false) cannot ask for a second
    // stop.
    if (!v && stopOnFirstFinishedFalse) {
      stopOnFirstFinishedFalse = false;
      counter->StopCounter();
    }
  }
  // Counts exact matches only, so "terminated" does not match "terminated false".
  int Count(const std::wstring& line) const {
    int n = 0;
    for (const auto& l : log) n += l == line;
    return n;
  }
};

// Replaces the whole global custom-scan flag set, turning every area and root on or off at once.
void SetAllFlags(bool on) { engine::CustomScan() = engine::CustomScanFlags::All(on); }

// Prefix of the machine-wide keys seeded below "LM\\" in Seed.
const wchar_t kCv[] = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\";

// A registry of its own: the five roots redirected to keys below the scratch key.
class CounterTest : public testing::Test {
 protected:
  // Runs before the roots are redirected (member order).
  static bool Seed(testsupport::ScratchKey& sk) {
    // A small registry whose areas have known sizes (see the quick-total test).
    sk.SetString(L"CU\\Software\\Microsoft\\Windows\\CurrentVersion\\Run", L"a", L"x");
    // The Run and Runonce values under CU, together with the Run value under LM, give the startup
    // area its 4.
    sk.SetString(L"CU\\Software\\Microsoft\\Windows\\CurrentVersion\\Runonce", L"b", L"x");
    sk.SetString(L"CU\\Software\\Microsoft\\Windows\\CurrentVersion\\Runonce", L"c", L"x");
    // FileExts holds .a and .b; the OpenWithList sub-key of .b does not raise the file-extension
    // count above 2.
    sk.CreateKey(L"CU\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\FileExts\\.a");
    sk.CreateKey(L"CU\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\FileExts\\.b\\OpenWithList");
    // Apps\\a, Apps\\a\\b and the .DEFAULT Apps\\c under HKEY_USERS make the app-events count of
    // 3.
    sk.CreateKey(L"CU\\AppEvents\\Schemes\\Apps\\a\\b");
    sk.CreateKey(L"U\\.DEFAULT\\AppEvents\\Schemes\\Apps\\c");
    const std::wstring lm = std::wstring(L"LM\\") + kCv;
    sk.SetString(lm + L"Run", L"r", L"x");
    for (const wchar_t* v : {L"d1", L"d2", L"d3"}) sk.SetString(lm + L"SharedDlls", v, L"x");
    // Uninstall\\X, its sub-key Y and Z: add/remove counts all three.
    sk.CreateKey(lm + L"Uninstall\\X\\Y");
    sk.CreateKey(lm + L"Uninstall\\Z");
    sk.CreateKey(L"LM\\SOFTWARE\\Microsoft\\Shared Tools\\T");
    sk.SetString(lm + L"Explorer\\Shell Folders", L"s1", L"x");
    sk.SetString(lm + L"Explorer\\User Shell Folders", L"s2", L"x");
    // Four CLSID keys plus the TypeLib key give the ActiveX count of 5; CLSID and TypeLib are also
    // HKCR's two first-level keys in the deep scan.
    for (const wchar_t* k : {L"c1", L"c2", L"c3", L"c4"}) sk.CreateKey(std::wstring(L"CR\\CLSID\\") + k);
    sk.CreateKey(L"CR\\TypeLib\\t1");
    // An empty HKEY_CURRENT_CONFIG, so HKCCKeysCount stays 0.
    sk.CreateKey(L"CC");
    // Keys for the counting steps.
    sk.SetString(L"LM\\T", L"v1", L"x");
    // LM\\T holds two values and sub-key A; A holds three values and sub-keys B1 and B2;
    // CU\\T\\Only is a second T under another root.
    sk.SetString(L"LM\\T", L"v2", L"x");
    for (const wchar_t* v : {L"w1", L"w2", L"w3"}) sk.SetString(L"LM\\T\\A", v, L"x");
    sk.CreateKey(L"LM\\T\\A\\B1");
    sk.CreateKey(L"LM\\T\\A\\B2");
    sk.CreateKey(L"CU\\T\\Only");
    return true;
  }
  void SetUp() override {
    // Counters, the stop request and the other engine globals outlive a test; clearing them here
    // and in TearDown keeps the StopScanRequest set in CountingSteps from reaching the next test.
    engine::ResetState();
    // Empty ignore lists, so nothing is skipped unless a test installs one.
    engine::ReplaceIgnoreLists({}, {}, {});
    SetAllFlags(true);
    // Lets the recorder stop this counter from inside an event.
    rec.counter = &counter;
  }
  void TearDown() override { engine::ResetState(); }
  // Full path of a child of the scratch key, used as the target of a root redirection.
  std::wstring Sub(const wchar_t* rel) const { return sk.SubKey() + L"\\" + rel; }

  testsupport::ScratchKey sk;
  bool seeded = Seed(sk);
  // HKEY_CURRENT_USER last: the others are opened through it.
  testsupport::PredefOverride lm{HKEY_LOCAL_MACHINE, Sub(L"LM")};
  testsupport::PredefOverride cr{HKEY_CLASSES_ROOT, Sub(L"CR")};
  testsupport::PredefOverride u{HKEY_USERS, Sub(L"U")};
  testsupport::PredefOverride cc{HKEY_CURRENT_CONFIG, Sub(L"CC")};
  testsupport::PredefOverride cu{HKEY_CURRENT_USER, Sub(L"CU")};
  Recorder rec;
  // Declared after rec, so the recorder already exists when the counter is built with its address.
  RegKeysCountCM counter{&rec};
};

}  // namespace

TEST_F(CounterTest, CountingSteps) {
  // T's keys are A, B1 and B2 (3); only A is first-level (1); T itself holds v1 and v2 (2); the
  // keys below hold w1..w3 (3).
  EXPECT_EQ(counter.GetRegKeysCount(HKEY_LOCAL_MACHINE, L"T"), 3);
  EXPECT_EQ(counter.GetRegMainKeysCount(HKEY_LOCAL_MACHINE, L"T"), 1);
  EXPECT_EQ(counter.GetRegValCount(HKEY_LOCAL_MACHINE, L"T"), 2);
  EXPECT_EQ(counter.GetNestdValCount(HKEY_LOCAL_MACHINE, L"T"), 3);
  // 6 here and only 1 once A's branch is ignored: T's own v1 and v2, which lie outside that
  // branch, are not part of this total.
  EXPECT_EQ(counter.GetAllRegCount(HKEY_LOCAL_MACHINE, L"T"), 6);
  // 3 from LM\\T plus 1 from CU\\T\\Only.
  EXPECT_EQ(counter.GetRegKeysCount(nullptr, L"T"), 4);  // the five roots added
  // A path that cannot be opened counts 0.
  EXPECT_EQ(counter.GetRegKeysCount(HKEY_LOCAL_MACHINE, L"missing"), 0);

  // An ignored sub-key is counted itself, nothing below it.
  engine::ReplaceIgnoreLists({L"HKEY_LOCAL_MACHINE\\T\\A"}, {}, {});
  EXPECT_EQ(counter.GetRegKeysCount(HKEY_LOCAL_MACHINE, L"T"), 1);
  EXPECT_EQ(counter.GetAllRegCount(HKEY_LOCAL_MACHINE, L"T"), 1);
  EXPECT_EQ(counter.GetNestdValCount(HKEY_LOCAL_MACHINE, L"T"), 3);  // no ignore test here

  // The run's stop request ends the loops without an event.
  engine::Scan().StopScanRequest = true;
  // Even T's two direct values are left uncounted once the request is set.
  EXPECT_EQ(counter.GetRegValCount(HKEY_LOCAL_MACHINE, L"T"), 0);
  EXPECT_TRUE(rec.log.empty());
}

TEST_F(CounterTest, QuickAndFullTotalsFillTheAreaCounters) {
  // The area fields below sum to 26 (4+3+0+3+2+3+1+2+5+3); the returned quick total is one more.
  EXPECT_EQ(counter.Get_QuickScan_KeysCount(), 27);
  const engine::ScanCounters& c = engine::Counters();
  EXPECT_EQ(c.QuickScanKeysCount, 26);
  EXPECT_EQ(c.StartupKeysCount, 4);
  EXPECT_EQ(c.SharedDllsKeysCount, 3);
  EXPECT_EQ(c.InstallsKeysCount, 0);
  EXPECT_EQ(c.AddRemoveKeysCount, 3);
  EXPECT_EQ(c.FileExtKeysCount, 2);
  EXPECT_EQ(c.AppEventsKeysCount, 3);
  EXPECT_EQ(c.SharedToolsKeysCount, 1);
  EXPECT_EQ(c.ShellFoldersKeysCount, 2);
  EXPECT_EQ(c.ActiveXKeysCount, 5);
  EXPECT_EQ(c.SoftLocKeysCount, 1 + 2);  // HKCU SOFTWARE, HKLM Explorer
  // Shared DLLs, shared tools, shell folders, startup and add/remove report their end.
  EXPECT_EQ(rec.log, (std::vector<std::wstring>{L"finished false", L"finished false", L"finished false",
                                                L"finished false", L"finished false", L"finished true"}));

  rec.log.clear();
  // A fresh counter for the full total, sharing the recorder and the global counters read through
  // c.
  RegKeysCountCM full(&rec);
  // Deep scan: first-level keys of HKCU (AppEvents, Software, T), HKLM (SOFTWARE, T), HKU, HKCC, HKCR.
  EXPECT_EQ(full.Get_FullScan_KeysCount(), 26 - 3 + (3 + 2 + 1 + 0 + 2) + 1);
  // One per first-level key of each root: HKCU 3, HKLM 2, HKU 1 (.DEFAULT), HKCC 0, HKCR 2.
  EXPECT_EQ(c.DeepScanKeysCount, 8);
  EXPECT_EQ(c.HKCUKeysCount, 3);
  EXPECT_EQ(c.HKLMKeysCount, 2);
  EXPECT_EQ(c.HKUKeysCount, 1);
  EXPECT_EQ(c.HKCCKeysCount, 0);
  EXPECT_EQ(c.HKCRKeysCount, 2);
  // Only the last event is checked: the full total also reports its end with finished(true).
  EXPECT_EQ(rec.log.back(), L"finished true");
}

TEST_F(CounterTest, CustomTotalFollowsTheFlags) {
  SetAllFlags(false);
  // With every flag off nothing is counted, yet the result is 1 and finished(true) is still
  // reported.
  EXPECT_EQ(counter.Get_CustomScan_KeysCount(), 1);
  EXPECT_EQ(rec.log, std::vector<std::wstring>{L"finished true"});

  engine::CustomScan().CheckDeepScan = true;  // but no root chosen: adds nothing
  EXPECT_EQ(RegKeysCountCM().Get_CustomScan_KeysCount(), 1);

  engine::CustomScan().CheckSharedDlls = true;
  engine::CustomScan().CheckHKCR = true;
  // Shared DLLs 3 plus HKCR's two first-level keys, plus the same extra 1.
  EXPECT_EQ(RegKeysCountCM().Get_CustomScan_KeysCount(), 3 + 2 + 1);
  // The area part and the deep part are kept apart: 5 is 3 + 2, and CustomDeepKeysCount holds only
  // the roots' 2.
  EXPECT_EQ(engine::Counters().CustomScanKeysCount, 5);
  EXPECT_EQ(engine::Counters().CustomDeepKeysCount, 2);
}

TEST_F(CounterTest, StopDuringQuickTotalEndsWithFinishedFalse) {
  rec.stopOnFirstFinishedFalse = true;  // stops right after the shared-DLL area
  // App events 3 + file extensions 2 + shared DLLs 3; every area after the stop adds 0.
  EXPECT_EQ(counter.Get_QuickScan_KeysCount(), 1 + 3 + 2 + 3);
  // At least one terminated event and no finished(true): once stopped, the total never reports a
  // normal end.
  EXPECT_GE(rec.Count(L"terminated"), 1);
  EXPECT_EQ(rec.Count(L"finished true"), 0);
  EXPECT_EQ(rec.log.back(), L"finished false");
  // Startup comes after the stop, so its field keeps the 0 from ResetState.
  EXPECT_EQ(engine::Counters().StartupKeysCount, 0);
}

TEST_F(CounterTest, StopDuringCustomTotalReturnsZeroWithoutFinished) {
  rec.stopOnFirstFinishedFalse = true;  // the startup area comes first
  // Here the stop discards the whole total: 0 is returned, although startup's 4 was already stored
  // in its field.
  EXPECT_EQ(counter.Get_CustomScan_KeysCount(), 0);
  EXPECT_EQ(rec.log, (std::vector<std::wstring>{L"finished false", L"terminated"}));
  EXPECT_EQ(engine::Counters().StartupKeysCount, 4);
}

// 32-bit programs keep their entries in the Wow6432Node twins of the machine-wide keys; the
// categories search those twins, so their counts must hold them too.
TEST_F(CounterTest, TwinKeysOfThe32BitViewAreCounted) {
  const std::wstring wow = L"SOFTWARE\\WOW6432Node\\Microsoft\\Windows\\";
  // Writes a REG_SZ "x"; the size of 4 bytes is the two wide characters of "x" and its terminator.
  auto value = [](HKEY root, const std::wstring& path, const wchar_t* name) {
    platform::RegKey key;
    ASSERT_EQ(key.Create(root, path, KEY_WRITE), ERROR_SUCCESS);
    ASSERT_EQ(RegSetValueExW(key.get(), name, 0, REG_SZ, reinterpret_cast<const BYTE*>(L"x"), 4), ERROR_SUCCESS);
  };
  // Creates an empty key.
  auto key = [](HKEY root, const std::wstring& path) {
    platform::RegKey k;
    ASSERT_EQ(k.Create(root, path, KEY_WRITE), ERROR_SUCCESS);
  };
  // Run, RunOnce and RunOnceEx under the 32-bit twin add three to startup.
  value(HKEY_LOCAL_MACHINE, wow + L"CurrentVersion\\Run", L"r32a");
  value(HKEY_LOCAL_MACHINE, wow + L"CurrentVersion\\RunOnce", L"r32b");
  value(HKEY_LOCAL_MACHINE, wow + L"CurrentVersion\\RunOnceEx", L"r32c");
  // App32 and its Sub add two to add/remove.
  key(HKEY_LOCAL_MACHINE, wow + L"CurrentVersion\\Uninstall\\App32\\Sub");
  value(HKEY_LOCAL_MACHINE, wow + L"Help", L"a.hlp");
  value(HKEY_LOCAL_MACHINE, wow + L"HTML Help", L"b.chm");
  // App paths counts 1 here, although app32.exe has a Deeper sub-key.
  key(HKEY_LOCAL_MACHINE, wow + L"CurrentVersion\\App Paths\\app32.exe\\Deeper");
  key(HKEY_LOCAL_MACHINE, L"SOFTWARE\\WOW6432Node\\Microsoft\\Shared Tools\\Tool32");
  key(HKEY_CLASSES_ROOT, L"Wow6432Node\\CLSID\\{32}");
  // Not searched in the 32-bit view: no count of them.
  value(HKEY_LOCAL_MACHINE, wow + L"CurrentVersion\\SharedDlls", L"d32");
  value(HKEY_LOCAL_MACHINE, L"SOFTWARE\\WOW6432Node\\Microsoft\\Windows NT\\CurrentVersion\\Fonts", L"f32");

  // The quick total of 27 plus the counted twin entries (3 startup, 2 add/remove, 2 help, 1 app
  // path, 1 shared tool, 1 ActiveX).
  EXPECT_EQ(counter.Get_QuickScan_KeysCount(), 27 + 3 + 2 + 2 + 1 + 1 + 1);
  const engine::ScanCounters& c = engine::Counters();
  EXPECT_EQ(c.StartupKeysCount, 4 + 3);
  EXPECT_EQ(c.AddRemoveKeysCount, 3 + 2);
  EXPECT_EQ(c.HelpFilesKeysCount, 2);
  EXPECT_EQ(c.AppPathKeysCount, 1);
  EXPECT_EQ(c.SharedToolsKeysCount, 1 + 1);
  EXPECT_EQ(c.ActiveXKeysCount, 5 + 1);
  EXPECT_EQ(c.SharedDllsKeysCount, 3);
  EXPECT_EQ(c.FontsKeysCount, 0);
}
