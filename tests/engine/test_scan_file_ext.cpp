/*
 * Runs RegVelmora_FileExtCM over a scratch set of extension keys and compares a recorded event log
 * to the sequence expected. Each extension sub-key below the scanned key raises a change event and
 * a position count. An extension is reported only when its OpenWithList key exists and holds no
 * program entry. A list that holds something the ignore lists name is kept and not reported. The
 * fixture sets empty ignore lists in SetUp and drops them in TearDown, so each test sets its own
 * lists before StartMission; other tests cover stopping and a missing key.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scan_file_ext.h"
#include "engine/scan_ignore_list.h"
#include "support/scratch_key.h"

using engine::RegVelmora_FileExtCM;

namespace {

// Turns every event into one log line, so a test can compare the whole order of events, not just
// their totals.
class Recorder : public engine::FileExtEvents {
 public:
  std::vector<std::wstring> log;
  std::vector<double> positions;
  RegVelmora_FileExtCM* scanner = nullptr;
  // Matched against the end of the sub-key, so "\\.bbb" stops the scan at that extension and no
  // other.
  std::wstring stopOnChange;  // StopSearch when this extension key comes up

  void SearchFound(const std::wstring& data, const std::wstring& name, const std::wstring& sub,
                   const std::wstring& root) override {
    log.push_back(L"found " + data + L"|" + name + L"|" + sub + L"|" + root);
  }
  void ScanTerminated(std::int16_t code) override { log.push_back(L"terminated " + std::to_wstring(code)); }
  void ScanFinished(bool v) override { log.push_back(v ? L"finished" : L"finished false"); }
  // Calling StopSearch from inside the event is how a test makes the stop land in the middle of a
  // scan.
  void SearchKeyChanged(const std::wstring& subKey) override {
    log.push_back(L"changed " + subKey);
    if (!stopOnChange.empty() && subKey.size() >= stopOnChange.size() &&
        subKey.compare(subKey.size() - stopOnChange.size(), stopOnChange.size(), stopOnChange) == 0)
      scanner->StopSearch();
  }
  void MainKeysCount(double n) override { positions.push_back(n); }
  // Counts log lines that begin with prefix; rfind from position 0 tests only the start of the
  // line.
  int Count(const std::wstring& prefix) const {
    int n = 0;
    for (const auto& line : log) n += line.rfind(prefix, 0) == 0;
    return n;
  }
};

class FileExtTest : public testing::Test {
 protected:
  void SetUp() override {
    engine::ReplaceIgnoreLists({}, {}, {});
    // Fixture of extensions: what each OpenWithList holds decides whether it is reported.
    sk.CreateKey(L".aaa\\OpenWithList");                           // empty: reported
    sk.SetString(L".bbb\\OpenWithList", L"", L"default only");     // only the default value: reported
    sk.SetString(L".ccc\\OpenWithList", L"a", L"prog.exe");        // a program entry
    sk.CreateKey(L".ddd");                                         // no list: no finding
    sk.SetString(L".eee\\OpenWithList", std::wstring(300, L'n'), L"long.exe");  // a long name is an entry
    sk.SetString(L".fff\\OpenWithList", L"MRUList", L"a");         // only an ignored name: kept, not reported
    sk.CreateKey(L".ggg\\OpenWithList");                           // ignored list key below
    // No root is set; the findings below name HKEY_CURRENT_USER.
    scanner.SubKey(sk.SubKey());
    // Lets the recorder stop this scanner from inside an event.
    rec.scanner = &scanner;
  }
  void TearDown() override { engine::DropIgnoreLists(); }
  std::wstring List(const wchar_t* ext) const { return sk.SubKey() + L"\\" + ext + L"\\OpenWithList"; }
  // A finding line as the recorder writes it: empty data and name, the list key's path, then the
  // root.
  std::wstring Found(const wchar_t* ext) const { return L"found ||" + List(ext) + L"|HKEY_CURRENT_USER"; }

  testsupport::ScratchKey sk;
  Recorder rec;
  RegVelmora_FileExtCM scanner{&rec};
};

}  // namespace

TEST_F(FileExtTest, ReportsExtensionsWhoseListHoldsNoProgram) {
  // Ignores .ggg's list key by its root-qualified path, and the value name "mrulist" in lower
  // case, so .fff's "MRUList" matches without case.
  engine::ReplaceIgnoreLists({L"HKEY_CURRENT_USER\\" + List(L".ggg")}, {L"mrulist"}, {});
  scanner.StartMission();

  // Only .aaa and .bbb are reported. .ccc and .eee hold program entries and .ddd has no list.
  // .fff's only value is ignored, and .ggg's list key is ignored.
  const std::vector<std::wstring> expected = {
      L"changed HKEY_CURRENT_USER\\" + sk.SubKey() + L"\\.aaa", Found(L".aaa"),
      L"changed HKEY_CURRENT_USER\\" + sk.SubKey() + L"\\.bbb", Found(L".bbb"),
      L"changed HKEY_CURRENT_USER\\" + sk.SubKey() + L"\\.ccc",
      L"changed HKEY_CURRENT_USER\\" + sk.SubKey() + L"\\.ddd",
      L"changed HKEY_CURRENT_USER\\" + sk.SubKey() + L"\\.eee",
      L"changed HKEY_CURRENT_USER\\" + sk.SubKey() + L"\\.fff",
      L"changed HKEY_CURRENT_USER\\" + sk.SubKey() + L"\\.ggg",
      L"finished",
  };
  EXPECT_EQ(rec.log, expected);
  // One position per extension key visited, counting up from 1 in visiting order.
  EXPECT_EQ(rec.positions, (std::vector<double>{1, 2, 3, 4, 5, 6, 7}));
}

// .hhh holds one named value of 10000 characters and .eee a 300-character name; both count as
// program entries, so neither is reported.
TEST_F(FileExtTest, OversizedOrUnreadableEntryCountsAsAnEntry) {
  // A value far past any fixed data buffer: the list still holds an entry.
  sk.SetString(L".hhh\\OpenWithList", L"big", std::wstring(10000, L'x'));
  scanner.StartMission();
  EXPECT_EQ(rec.Count(Found(L".hhh")), 0);
  EXPECT_EQ(rec.Count(Found(L".eee")), 0);
}

TEST_F(FileExtTest, AListHoldingWhatTheIgnoreListNamesIsKeptWhole) {
  // The repair would delete the list key whole, with what the user told the scan to keep.
  sk.CreateKey(L".iii\\OpenWithList\\Kept");
  sk.CreateKey(L".jjj\\OpenWithList\\Other");
  sk.SetString(L".kkk\\OpenWithList", L"", L"Kept Data");
  const BYTE bytes[] = {1, 2};
  sk.SetRaw(L".lll\\OpenWithList", L"", REG_BINARY, bytes, sizeof bytes);  // no text to list
  // The empty value-data entry is added to show that it still does not match the binary default of
  // .lll.
  engine::ReplaceIgnoreLists({L"HKEY_CURRENT_USER\\" + List(L".iii") + L"\\Kept"}, {L"mrulist"}, {L"kept data", L""});
  scanner.StartMission();
  EXPECT_EQ(rec.Count(Found(L".fff")), 0) << "an ignored value";
  EXPECT_EQ(rec.Count(Found(L".iii")), 0) << "an ignored sub key";
  // A sub-key is not a program entry: a list with only a sub-key the ignore lists don't name is
  // reported.
  EXPECT_EQ(rec.Count(Found(L".jjj")), 1) << "a sub key of no interest";
  EXPECT_EQ(rec.Count(Found(L".kkk")), 0) << "a default value whose data is ignored";
  EXPECT_EQ(rec.Count(Found(L".bbb")), 1) << "a default value whose data is not";
  // The binary default holds no text, so not even the empty value-data entry keeps it, and the
  // list is reported.
  EXPECT_EQ(rec.Count(Found(L".lll")), 1) << "a default value with no text";
}

TEST_F(FileExtTest, IgnoredExtensionsKeySuppressesTheWholeScan) {
  // Ignoring the scanned key itself cuts the scan short before any extension is visited: no
  // changes, no positions, only the finish.
  engine::ReplaceIgnoreLists({sk.Path()}, {}, {});
  scanner.StartMission();
  EXPECT_EQ(rec.log, std::vector<std::wstring>{L"finished"});
  EXPECT_TRUE(rec.positions.empty());
}

// A stop before the start shows up as two terminations with code 1 and never a finish event.
TEST_F(FileExtTest, StopBeforeStartGivesTwoTerminations) {
  scanner.StopSearch();
  scanner.StartMission();
  EXPECT_EQ(rec.log, (std::vector<std::wstring>{L"terminated 1", L"terminated 1"}));
}

// A stop raised while .bbb is checked keeps .bbb from being reported and yields three terminations
// with code 1 and no finish.
TEST_F(FileExtTest, StopDuringAListCheckGivesThreeTerminationsAndNoReport) {
  rec.stopOnChange = L"\\.bbb";
  scanner.StartMission();
  const std::vector<std::wstring> expected = {
      L"changed HKEY_CURRENT_USER\\" + sk.SubKey() + L"\\.aaa", Found(L".aaa"),
      L"changed HKEY_CURRENT_USER\\" + sk.SubKey() + L"\\.bbb",
      L"terminated 1", L"terminated 1", L"terminated 1",
  };
  EXPECT_EQ(rec.log, expected);
}

// A scanned key that does not exist produces no changes and no termination, only the finish.
TEST_F(FileExtTest, MissingSubKeyOnlyFinishes) {
  scanner.SubKey(sk.SubKey() + L"\\nope");
  scanner.StartMission();
  EXPECT_EQ(rec.log, std::vector<std::wstring>{L"finished"});
}
