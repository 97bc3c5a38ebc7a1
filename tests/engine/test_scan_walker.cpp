/*
 * Drives RegVelmora_ScanEngCM over small registry trees built under a scratch key, and checks the
 * exact order and text of the events it raises. Recorder turns each event into a log line,
 * collects each count event in its own list, and can call StopSearch from inside a key-change
 * event. WalkerTest resets the engine state, empties the ignore lists and points the walker at
 * HKCU plus the scratch subkey before each test. The tests cover event order, the match rule, how
 * data is shown, ignore lists, category exclusions, stopping, failures and open handles.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/engine_state.h"
#include "engine/scan_ignore_list.h"
#include "engine/scan_state.h"
#include "engine/scan_walker.h"
#include "support/predef_override.h"
#include "support/scratch_key.h"

using engine::RegVelmora_ScanEngCM;

namespace {

// Records every event as one line, in order.
class Recorder : public engine::ScanEngEvents {
 public:
  std::vector<std::wstring> log;          // found, changed, finished, terminated
  std::vector<double> mainKeys, totalKeys, totalValues, totalKV;
  // The default of 0 never matches, because keyChanges is already 1 at the first comparison. A
  // nonzero value needs walker to be set.
  int stopOnKeyChanged = 0;               // StopSearch on this SearchKeyChanged (1-based)
  int keyChanges = 0;
  RegVelmora_ScanEngCM* walker = nullptr;

  void SearchFound(std::int32_t lFound, const std::wstring& data, const std::wstring& name, const std::wstring& sub,
                   const std::wstring& root) override {
    // Line format: "found <kind> data|name|sub|root". In these tests kind 0 is a key name hit
    // (data "*"), 1 a value name hit and 2 a value data hit.
    log.push_back(L"found " + std::to_wstring(lFound) + L" " + data + L"|" + name + L"|" + sub + L"|" + root);
  }
  // The raw value behind each value hit, by name: type and size.
  std::map<std::wstring, std::pair<DWORD, DWORD>> raw;
  std::map<std::wstring, std::wstring> keyNames;  // the key's own name given with its value hits, by key path
  void SearchFoundValue(std::int32_t lFound, const std::wstring& data, const std::wstring& name, const std::wstring& sub,
                        const std::wstring& root, const engine::FoundValue& value) override {
    // Keyed by value name, so a later hit with the same name overwrites an earlier one.
    raw[name] = {value.type, value.size};
    if (value.keyName) keyNames[sub] = *value.keyName;
    // Forwarded, so value hits appear in the log in the same format as every other hit.
    SearchFound(lFound, data, name, sub, root);
  }
  void ScanFinished(bool v) override { log.push_back(v ? L"finished" : L"finished false"); }
  void ScanTerminated(std::int16_t code) override { log.push_back(L"terminated " + std::to_wstring(code)); }
  void SearchKeyChanged(const std::wstring& valueName, const std::wstring& subKey) override {
    log.push_back(L"changed " + valueName + L"|" + subKey);
    // The stop is requested synchronously from inside the walk's own event, which is how the tests
    // stop it partway through.
    if (++keyChanges == stopOnKeyChanged) walker->StopSearch();
  }
  void TotalKeysCount(double n) override { totalKeys.push_back(n); }
  void MainKeysCount(double n) override { mainKeys.push_back(n); }
  void TotalValuesCount(double n) override { totalValues.push_back(n); }
  void TotalKVCount(double n) override { totalKV.push_back(n); }

  int Count(const std::wstring& prefix) const {
    int n = 0;
    // rfind(prefix, 0) can only match at position 0, so this counts the lines that start with the
    // prefix.
    for (const auto& line : log) n += line.rfind(prefix, 0) == 0;
    return n;
  }
};

class WalkerTest : public testing::Test {
 protected:
  void SetUp() override {
    engine::ResetState();
    // Empty lists, so ignore entries set up by an earlier test cannot hide keys here.
    engine::ReplaceIgnoreLists({}, {}, {});
    walker.RootKey(HKEY_CURRENT_USER);
    walker.SubKey(sk.SubKey());
    rec.walker = &walker;
  }
  void TearDown() override { engine::ResetState(); }
  std::wstring Full(const std::wstring& rel = L"") const {
    // Full gives the path with the root's name, as change events report it. Sub gives the path
    // below the root, as found events report it.
    return rel.empty() ? sk.Path() : sk.Path() + L"\\" + rel;
  }
  std::wstring Sub(const std::wstring& rel = L"") const { return rel.empty() ? sk.SubKey() : sk.SubKey() + L"\\" + rel; }

  testsupport::ScratchKey sk;
  Recorder rec;
  // Declared after rec, so rec is already constructed when the walker takes its address.
  RegVelmora_ScanEngCM walker{&rec};
};

const std::wstring kCU = L"HKEY_CURRENT_USER";

}  // namespace

TEST_F(WalkerTest, ReportsStartValuesFirstThenKeysDepthFirstWithCounts) {
  sk.SetString(L"", L"own", L"C:\\missing\\own.exe");
  sk.SetString(L"A", L"a1", L"C:\\missing\\a.exe");
  sk.SetString(L"A", L"plain", L"nothing here");
  sk.CreateKey(L"A\\B missing");
  sk.SetString(L"C", L"c1", L"C:\\ok.exe");
  walker.SearchFlags(engine::kSearchValueNames | engine::kSearchValueData);
  walker.SearchString(L"MISSING");
  walker.DoSearch();

  // The start key's own values come first. Each key then reports a change with an empty value
  // name, followed by one change per value. A key whose name matches is found under its parent's
  // path, right after its own change line.
  const std::vector<std::wstring> expected = {
      L"changed own|" + Full(),
      L"found 2 C:\\missing\\own.exe|own|" + Sub() + L"|" + kCU,
      L"changed |" + Full(L"A"),
      L"changed a1|" + Full(L"A"),
      L"found 2 C:\\missing\\a.exe|a1|" + Sub(L"A") + L"|" + kCU,
      L"changed plain|" + Full(L"A"),
      L"changed |" + Full(L"A\\B missing"),
      L"found 0 *|B missing|" + Sub(L"A") + L"|" + kCU,
      L"changed |" + Full(L"C"),
      L"changed c1|" + Full(L"C"),
      L"finished",
  };
  EXPECT_EQ(rec.log, expected);
  // Main keys are the start key's direct children (A, C). The total key count also includes A\B
  // missing. The value count covers own, a1, plain and c1, so 3 keys + 4 values gives a total of
  // 7.
  EXPECT_EQ(rec.mainKeys, (std::vector<double>{1, 2}));
  EXPECT_EQ(rec.totalKeys, (std::vector<double>{1, 2, 3}));
  EXPECT_EQ(rec.totalValues, (std::vector<double>{1, 2, 3, 4}));
  EXPECT_EQ(rec.totalKV.back(), 7);
}

TEST_F(WalkerTest, MatchRuleOnKeyNames) {
  struct Case {
    const wchar_t* search;
    std::int32_t flags;
    const wchar_t* name;
    bool match;
  };
  const Case cases[] = {
      {L"", 0, L"anything", true},               // empty search occurs in every text
      {L"", 0, L"svchost.exe", false},           // protected names never match
      {L"zzz", 0, L"%windir% x", true},          // environment tokens always match
      {L"zzz", 0, L"SVCHOST %windir%", false},   // protection wins over the token
      {L"tool", 0, L"My TOOLS", true},           // inside, without regard to case
      {L"tool", 0, L"Other", false},
      {L"tools", engine::kSearchWholeText, L"TOOLS", true},
      {L"tool", engine::kSearchWholeText, L"Tools", false},
      {L"", engine::kSearchWholeText, L"x", false},  // whole text with empty search: only empty texts
      {L"\x03A9", 0, L"Name \x03C9\x65E5", true},    // Unicode names, case folded
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "search '" << std::string(c.search, c.search + wcslen(c.search)) << "'");
    // Each case gets a fresh key and walker, so one case's hits cannot add to another's count.
    testsupport::ScratchKey local;
    local.CreateKey(c.name);
    Recorder r;
    RegVelmora_ScanEngCM w(&r);
    w.RootKey(HKEY_CURRENT_USER);
    w.SubKey(local.SubKey());
    w.SearchString(c.search);
    w.SearchFlags(c.flags);
    w.DoSearch();
    // The pattern ends in "|", so only a hit on exactly this name is counted.
    EXPECT_EQ(r.Count(L"found 0 *|" + std::wstring(c.name) + L"|"), c.match ? 1 : 0) << std::wstring(c.name).size();
    EXPECT_EQ(r.log.back(), L"finished");
  }
}

TEST_F(WalkerTest, DataTextsAndValuesPassedOver) {
  const BYTE bin[] = {1, 2, 3};
  sk.SetRaw(L"K", L"bin", REG_BINARY, bin, sizeof bin);
  sk.SetDword(L"K", L"dw", 26);
  sk.SetDword(L"K", L"neg", 0xFFFFFFFF);
  const wchar_t multi[] = L"first\0second\0";
  sk.SetRaw(L"K", L"multi", REG_MULTI_SZ, multi, sizeof multi);
  sk.SetString(L"K", L"exp", L"%UNKNOWNVAR%\\x", REG_EXPAND_SZ);
  sk.SetString(L"K", L"Directory", L"C:\\dir");
  sk.SetString(L"K", L"blank", L"   ");
  sk.SetString(L"K", L"", L"default");
  // Data of a type the walker cannot read as text is unknown, not empty.
  const BYTE unknown[32] = {0x43, 0x00, 0x3A, 0x00};
  sk.SetRaw(L"K", L"odd type", 0x1234, unknown, sizeof unknown);
  // An odd-length string is read as text, its last byte left out.
  const char odd[] = "C\0:\0\\\0x";
  sk.SetRaw(L"K", L"odd length", REG_SZ, odd, 7);
  walker.SearchFlags(engine::kSearchValueData);
  walker.SearchString(L"");
  walker.DoSearch();

  const std::wstring sub = Sub(L"K");
  // DWORDs are shown as eight hex digits followed by the signed decimal value, so 0xFFFFFFFF
  // appears as (-1).
  EXPECT_EQ(rec.Count(L"found 2 0x0000001A(26)|dw|" + sub), 1);
  EXPECT_EQ(rec.Count(L"found 2 0xFFFFFFFF(-1)|neg|" + sub), 1);
  // Only the first string of the REG_MULTI_SZ is expected, and the REG_EXPAND_SZ text is expected
  // unexpanded.
  EXPECT_EQ(rec.Count(L"found 2 first|multi|" + sub), 1);
  EXPECT_EQ(rec.Count(L"found 2 %UNKNOWNVAR%\\x|exp|" + sub), 1);
  EXPECT_EQ(rec.Count(L"found 2 default||" + sub), 1);
  EXPECT_EQ(rec.Count(L"changed bin|"), 0);        // binary: counted, never shown
  EXPECT_EQ(rec.Count(L"changed Directory|"), 0);  // skipped name: counted, never shown
  EXPECT_EQ(rec.Count(L"changed blank|"), 1);
  EXPECT_EQ(rec.Count(L"found 2    |blank|"), 0);  // blank data passed over outside category 1
  EXPECT_EQ(rec.Count(L"changed odd type|"), 0);  // unknown type: counted, never judged
  // The 7 bytes give three whole UTF-16 characters "C:\". The raw size below still reports all 7
  // bytes.
  EXPECT_EQ(rec.Count(L"found 2 C:\\|odd length|" + sub), 1);
  EXPECT_EQ(rec.raw[L"odd length"], std::make_pair(DWORD{REG_SZ}, DWORD{7}));
  // All ten values are counted: bin, dw, neg, multi, exp, Directory, blank, the default value, odd
  // type and odd length.
  EXPECT_EQ(rec.totalValues.back(), 10);

  // In category 1 blank data reaches the match rule and matches an empty search.
  engine::Scan().ScanCategory = 1;
  Recorder r1;
  RegVelmora_ScanEngCM w1(&r1);
  w1.RootKey(HKEY_CURRENT_USER);
  w1.SubKey(sk.SubKey());
  w1.SearchFlags(engine::kSearchValueData);
  w1.DoSearch();
  EXPECT_EQ(r1.Count(L"found 2    |blank|" + sub), 1);
  EXPECT_EQ(r1.Count(L"found 2 |odd type|"), 0);  // never judged as empty data
}

TEST_F(WalkerTest, IgnoredKeysValuesAndDataAreCountedButNotTested) {
  sk.SetString(L"Ign\\Deep", L"v", L"hit");
  sk.SetString(L"Ignored sibling", L"v", L"hit");
  sk.SetString(L"Keep", L"secret", L"hit");
  sk.SetString(L"Keep", L"open", L"hit");
  sk.SetString(L"Keep", L"other", L"skip me");
  sk.SetString(L"Keep", L"a hit", L"SKIP ME");  // its name matches; its listed data keeps it out
  // Matching is without regard to case: "ign" hides "Ign", and the path entry also covers any path
  // that starts with it.
  engine::ReplaceIgnoreLists({Full(L"ign")}, {L"SECRET"}, {L"Skip Me"});
  walker.SearchFlags(engine::kSearchValueNames | engine::kSearchValueData);
  walker.SearchString(L"hit");
  walker.DoSearch();

  EXPECT_EQ(rec.Count(L"changed |" + Full(L"Ign")), 0);
  EXPECT_EQ(rec.Count(L"changed |" + Full(L"Ignored sibling")), 0);  // a prefix test on the full path
  EXPECT_EQ(rec.Count(L"changed |" + Full(L"Ign\\Deep")), 0);        // no descent
  EXPECT_EQ(rec.Count(L"changed secret|"), 0);
  EXPECT_EQ(rec.Count(L"found 2 hit|open|"), 1);
  EXPECT_EQ(rec.Count(L"changed other|"), 1);
  EXPECT_EQ(rec.Count(L"found 2 skip me|"), 0);
  EXPECT_EQ(rec.Count(L"changed a hit|"), 1);
  EXPECT_EQ(rec.Count(L"found 1 SKIP ME|a hit|"), 0);
  // Ignored keys are still counted as main keys, but they are not descended into: Ign\Deep is
  // missing from the total key count, and the values of the ignored keys are not counted. The four
  // values counted are Keep's.
  EXPECT_EQ(rec.mainKeys, (std::vector<double>{1, 2, 3}));
  EXPECT_EQ(rec.totalKeys.back(), 3);
  EXPECT_EQ(rec.totalValues.back(), 4);
}

TEST_F(WalkerTest, DeepScanCategoryPassesOverBuiltInExclusions) {
  sk.SetString(L"CU\\Console\\Sub", L"v", L"x");
  sk.SetString(L"CU\\Other", L"v", L"x");
  // Redirects HKCU to the scratch "CU" key, so a walk from the root with an empty subkey sees only
  // Console and Other.
  testsupport::PredefOverride cu(HKEY_CURRENT_USER, Sub(L"CU"));
  walker.SubKey(L"");
  walker.SearchFlags(engine::kSearchValueData);
  for (int category : {13, 14}) {
    engine::Scan().ScanCategory = category;
    Recorder r;
    RegVelmora_ScanEngCM w(&r);
    w.RootKey(HKEY_CURRENT_USER);
    w.SearchFlags(engine::kSearchValueData);
    w.DoSearch();
    // In category 13 Console is counted but neither reported nor entered (2 keys in total).
    // Category 14 reports Console and Console\Sub (3 keys in total).
    EXPECT_EQ(r.Count(L"changed |HKEY_CURRENT_USER\\Console"), category == 13 ? 0 : 2) << category;
    EXPECT_EQ(r.Count(L"changed |HKEY_CURRENT_USER\\Other"), 1) << category;
    EXPECT_EQ(r.totalKeys.back(), category == 13 ? 2 : 3) << category;
  }
}

TEST_F(WalkerTest, StopMidWalkEndsWithTerminatedAndRefusesLaterSearches) {
  for (const wchar_t* k : {L"A\\A1", L"A\\A2", L"B", L"C"}) sk.SetString(k, L"v", L"x");
  walker.SearchFlags(engine::kSearchValueData);
  rec.stopOnKeyChanged = 3;  // on A\A1's key change
  walker.DoSearch();

  // Each enclosing level reports its own termination as the stop unwinds, so at least two are
  // expected.
  ASSERT_GE(rec.Count(L"terminated 1"), 2);
  EXPECT_EQ(rec.log.back(), L"terminated 1");
  EXPECT_EQ(rec.Count(L"finished"), 0);
  EXPECT_EQ(rec.keyChanges, 3);
  // After the stop nothing but terminations comes.
  size_t stopAt = 0;
  // Finds the last change line. After it only terminations, or hits already read before the stop,
  // may appear.
  for (size_t i = 0; i < rec.log.size(); ++i)
    if (rec.log[i].rfind(L"changed", 0) == 0) stopAt = i;
  for (size_t i = stopAt + 1; i < rec.log.size(); ++i)
    EXPECT_TRUE(rec.log[i] == L"terminated 1" || rec.log[i].rfind(L"found", 0) == 0) << rec.log[i];

  rec.log.clear();
  rec.totalKeys.clear();
  // A stop persists: a later DoSearch reports only a termination and does no counting.
  walker.DoSearch();
  EXPECT_EQ(rec.log, std::vector<std::wstring>{L"terminated 1"});
  EXPECT_TRUE(rec.totalKeys.empty());
}

// The highest handle among many opened at once: handles are given lowest first, so a key left
// open raises it.
std::uintptr_t HandleHighWater(const std::wstring& subKey) {
  std::vector<HKEY> keys(600);
  std::uintptr_t highest = 0;
  for (HKEY& key : keys) {
    // A failed open leaves null, which adds nothing to the maximum and is skipped when closing.
    if (RegOpenKeyExW(HKEY_CURRENT_USER, subKey.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) key = nullptr;
    highest = std::max(highest, reinterpret_cast<std::uintptr_t>(key));
  }
  for (HKEY key : keys)
    if (key) RegCloseKey(key);
  return highest;
}

// More keys and values than the walk reads ahead of its events: every one is reported with its
// key's own name, and no key stays open, whether the walk ends or is stopped.
TEST_F(WalkerTest, WalkLargerThanItsReadAheadLeavesNoKeyOpen) {
  constexpr int kKeys = 600, kWide = 1500;
  for (int i = 0; i < kKeys; ++i) {
    const std::wstring key = L"Many\\K" + std::to_wstring(i);
    sk.SetString(key, L"a", L"C:\\a" + std::to_wstring(i));
    sk.SetString(key, L"b", L"no path");
  }
  // Many holds 601 keys and 1200 values, and Wide holds 1500 values, which is more than the walk
  // reads ahead of its events.
  for (int i = 0; i < kWide; ++i) sk.SetString(L"Wide", L"v" + std::to_wstring(i), L"C:\\w" + std::to_wstring(i));
  const auto prepare = [&](RegVelmora_ScanEngCM& w) {
    w.RootKey(HKEY_CURRENT_USER);
    w.SubKey(sk.SubKey());
    w.SearchFlags(engine::kSearchValueData);
    w.SearchString(L":\\");
    // KeyNames(true) attaches the key's own name to each value hit, which fills rec.keyNames.
    w.KeyNames(true);
  };
  // The system keeps a handle or two for a process's first waits between threads: one stopped
  // walk first, so the handles counted are the walk's own.
  {
    Recorder warm;
    RegVelmora_ScanEngCM own(&warm);
    warm.walker = &own;
    // Stopping early still needs the walk's threads to run, which is enough for the warm-up.
    warm.stopOnKeyChanged = 2;
    prepare(own);
    own.DoSearch();
  }
  const std::uintptr_t before = HandleHighWater(sk.SubKey());

  prepare(walker);
  walker.DoSearch();
  EXPECT_EQ(rec.log.back(), L"finished");
  EXPECT_EQ(rec.Count(L"found 2"), kKeys + kWide);
  EXPECT_EQ(rec.totalValues.back(), 2 * kKeys + kWide);
  // One entry per K key plus Wide. Many itself has no values, so it adds none.
  ASSERT_EQ(rec.keyNames.size(), static_cast<size_t>(kKeys + 1));
  for (const auto& [path, name] : rec.keyNames) {
    const std::wstring tail = L"\\" + path;
    // The given key name must end in a backslash followed by the hit's subkey path, compared
    // without regard to case.
    EXPECT_TRUE(name.size() > tail.size() &&
                _wcsicmp(name.c_str() + name.size() - tail.size(), tail.c_str()) == 0)
        << path << L" named " << name;
  }
  EXPECT_EQ(HandleHighWater(sk.SubKey()), before);

  // Many produces 1801 change events (one for Many, three for each K key) and Wide produces 1501.
  // The stops range from the first keys to 2000, which lies past whichever of the two is walked
  // first.
  for (int stopAt : {2, 300, 1200, 2000}) {
    Recorder stopped;
    RegVelmora_ScanEngCM own(&stopped);
    stopped.walker = &own;
    stopped.stopOnKeyChanged = stopAt;
    prepare(own);
    own.DoSearch();
    EXPECT_EQ(stopped.log.back(), L"terminated 1") << stopAt;
    EXPECT_EQ(stopped.keyChanges, stopAt);
    EXPECT_EQ(HandleHighWater(sk.SubKey()), before) << stopAt;
  }
}

TEST_F(WalkerTest, StopBeforeSearchGivesOneTermination) {
  sk.CreateKey(L"A");
  // A stop before any search is also kept: the search reports one termination and never finishes.
  walker.StopSearch();
  walker.DoSearch();
  EXPECT_EQ(rec.log, std::vector<std::wstring>{L"terminated 1"});
}

TEST_F(WalkerTest, MissingStartKeyOnlyFinishes) {
  walker.SubKey(Sub(L"does not exist"));
  walker.SearchFlags(engine::kSearchValueData);
  walker.DoSearch();
  EXPECT_EQ(rec.log, std::vector<std::wstring>{L"finished"});
}

TEST_F(WalkerTest, OversizedValueDoesNotEndItsKey) {
  sk.SetString(L"K", L"before", L"hit 1");
  // The 9004-character value is still found, and the values and child key after it still come.
  sk.SetString(L"K", L"big", L"hit " + std::wstring(9000, L'x'));
  sk.SetString(L"K", L"after", L"hit 2");
  sk.CreateKey(L"K\\Child hit");
  walker.SearchFlags(engine::kSearchValueData);
  walker.SearchString(L"hit");
  walker.DoSearch();
  EXPECT_EQ(rec.Count(L"found 2 hit 1|before|"), 1);
  EXPECT_EQ(rec.Count(L"found 2 hit xxx"), 1);
  EXPECT_EQ(rec.Count(L"found 2 hit 2|after|"), 1);
  EXPECT_EQ(rec.Count(L"found 0 *|Child hit|"), 1);
  // Child hit is a key, so only the three values are counted.
  EXPECT_EQ(rec.totalValues.back(), 3);
}

TEST_F(WalkerTest, AllRootsWalkFromTheSameSubKeyInRootOrder) {
  // The same path under HKEY_LOCAL_MACHINE; HKEY_CURRENT_USER comes first.
  platform::RegKey lm;
  ASSERT_EQ(lm.Create(HKEY_LOCAL_MACHINE, sk.SubKey() + L"\\LM1", KEY_WRITE), ERROR_SUCCESS);
  lm.Close();
  sk.SetString(L"", L"own", L"x");
  sk.CreateKey(L"CU1");
  sk.CreateKey(L"CU2");
  // A null root walks every root with the same subkey. Here the start keys' own values are
  // skipped.
  walker.RootKey(nullptr);
  walker.SearchFlags(engine::kSearchValueData);
  walker.DoSearch();
  // Removed right after the walk, before the expectations, so a failed expectation does not leave
  // the HKLM key behind.
  RegDeleteTreeW(HKEY_LOCAL_MACHINE, sk.SubKey().c_str());

  const std::vector<std::wstring> expected = {
      L"changed |" + Full(L"CU1"),
      L"found 0 *|CU1|" + Sub() + L"|" + kCU,
      L"changed |" + Full(L"CU2"),
      L"found 0 *|CU2|" + Sub() + L"|" + kCU,
      L"changed |HKEY_LOCAL_MACHINE\\" + Sub(L"LM1"),
      L"found 0 *|LM1|" + Sub() + L"|HKEY_LOCAL_MACHINE",
      L"finished",
  };
  EXPECT_EQ(rec.log, expected);  // the start keys' own values are not scanned
  // The main key count restarts at 1 when the walk moves on to HKLM.
  EXPECT_EQ(rec.mainKeys, (std::vector<double>{1, 2, 1}));
  EXPECT_EQ(rec.totalKeys.back(), 3);
}

TEST_F(WalkerTest, KeyThatFailsToEnumerateIsPassedOver) {
  // In a fresh prefix the values of Perflib\009 cannot be enumerated.
  walker.RootKey(HKEY_LOCAL_MACHINE);
  walker.SubKey(L"Software\\Microsoft\\Windows NT\\CurrentVersion\\Perflib");
  walker.SearchFlags(engine::kSearchValueData);
  walker.DoSearch();
  EXPECT_EQ(rec.log.back(), L"finished");
  EXPECT_GE(rec.Count(L"changed |HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows NT\\CurrentVersion\\Perflib\\"), 1);
}

TEST_F(WalkerTest, FailureInsideALevelIsReportedByEveryEnclosingLevelAndSticks) {
  struct Thrower : Recorder {
    void SearchFound(std::int32_t kind, const std::wstring& d, const std::wstring& n, const std::wstring& s,
                     const std::wstring& r) override {
      Recorder::SearchFound(kind, d, n, s, r);
      if (n == L"Bad") throw std::runtime_error("handler failed");
    }
  } thrower;
  sk.CreateKey(L"A\\Bad\\Below");
  sk.CreateKey(L"Z");
  RegVelmora_ScanEngCM w(&thrower);
  w.RootKey(HKEY_CURRENT_USER);
  w.SubKey(sk.SubKey());
  w.DoSearch();  // nothing escapes
  // Z comes after A, so its missing change line shows that the walk ended rather than skipping
  // only the failing branch.
  EXPECT_EQ(thrower.Count(L"terminated " + std::to_wstring(engine::kStopFailed)), 2);  // the enclosing level, then the search
  EXPECT_EQ(thrower.Count(L"changed |" + Full(L"Z")), 0);
  EXPECT_EQ(thrower.log.back(), L"terminated " + std::to_wstring(engine::kStopFailed));
  thrower.log.clear();
  // A failure persists like a stop: the next search reports only kStopFailed.
  w.DoSearch();
  EXPECT_EQ(thrower.log, std::vector<std::wstring>{L"terminated " + std::to_wstring(engine::kStopFailed)});
}
