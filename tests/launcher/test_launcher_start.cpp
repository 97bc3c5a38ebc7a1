// The launcher's start and rules without its window: the language choice, the caption rule, the
// please-wait steps, the tool table's fallbacks and the shipped language files.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "launcher/caption_rule.h"
#include "launcher/launcher_layout.h"
#include "launcher/launcher_texts.h"
#include "launcher/please_wait.h"
#include "launcher/start_language.h"
#include "launcher/tool_start.h"
#include "platform/advanced_registry.h"
#include "platform/language.h"
#include "platform/program_folder.h"
#include "support/fake_services.h"
#include "support/predef_override.h"
#include "support/scratch_key.h"

using testsupport::Fake;

namespace {

// Full path of the machine-wide language value, read back after each case to see what the start
// left there; its tail matches the LM path the cases create under the scratch key.
const std::wstring kMachinePath = L"HKEY_LOCAL_MACHINE\\SOFTWARE\\Olvaren\\Dorvella 6";

// HKEY_LOCAL_MACHINE and HKEY_CURRENT_USER of this process lie in a scratch key for one case.
struct Hives {
  // A fresh Hives is built for every case in the loop, so no case sees another case's keys or
  // values.
  testsupport::ScratchKey scratch;
  // Joins the scratch key's path and a relative name; Sub(L"LM") gives the scratch path followed
  // by "\LM", the target that the predefined key is pointed at.
  std::wstring Sub(const wchar_t* rel) const { return scratch.SubKey() + L"\\" + rel; }
};

}  // namespace

// Each case builds the machine key and values it names, points both predefined keys into the
// scratch key, runs the start's language choice and then reads back the machine-wide value.
TEST(LauncherLanguage, TheChoiceRunsMachineThenUserThenEnglish) {
  // loaded is the file name LoadStartLanguage returns, and machineAfter the machine-wide value
  // afterwards, where an empty string means no value could be read.
  struct Case {
    const wchar_t* name;
    bool machineKey;         // the machine-wide key exists (the start writes no key of its own)
    const wchar_t* machine;  // nullptr: no value
    const wchar_t* user;     // nullptr: no value
    const wchar_t* loaded;
    const wchar_t* machineAfter;
  };
  // Example: in "a missing file is passed over" the machine names Klingon.lng, which is not there,
  // and the user value is a full path, which is refused, so English.lng loads while the machine
  // value stays Klingon.lng.
  const Case cases[] = {
      {L"first run, key present: English is loaded and stored", true, nullptr, nullptr, L"English.lng", L"English.lng"},
      {L"first run, no key: nothing is stored", false, nullptr, nullptr, L"English.lng", L""},
      {L"the dialog's per-user choice counts when the machine has none", false, nullptr, L"German.lng", L"German.lng",
       L""},
      {L"the machine-wide choice comes first", true, L"German.lng", L"English.lng", L"German.lng", L"German.lng"},
      {L"a path is never opened and never overwritten", true, L"..\\..\\German.lng", L"German.lng", L"German.lng",
       L"..\\..\\German.lng"},
      {L"a name of another kind is passed over", true, L"German.txt", nullptr, L"English.lng", L"German.txt"},
      {L"a missing file is passed over", true, L"Klingon.lng", L"C:\\Lang\\German.lng", L"English.lng", L"Klingon.lng"},
      {L"letter case of the extension does not matter", true, L"German.LNG", nullptr, L"German.LNG", L"German.LNG"},
  };
  for (const Case& c : cases) {
    Hives h;
    // The key is made before any value is set, and every case with a machine value also sets
    // machineKey.
    if (c.machineKey) h.scratch.CreateKey(L"LM\\SOFTWARE\\Olvaren\\Dorvella 6");
    if (c.machine) h.scratch.SetString(L"LM\\SOFTWARE\\Olvaren\\Dorvella 6", L"Language", c.machine);
    // The per-user choice lives under another path and another value name ("Lang") than the
    // machine-wide one ("Language").
    if (c.user) h.scratch.SetString(L"CU\\Software\\Olvaren\\PC_Velmora2007", L"Lang", c.user);
    std::wstring loaded, after;
    {
      // HKEY_CURRENT_USER last: the other is opened through it.
      testsupport::PredefOverride lm{HKEY_LOCAL_MACHINE, h.Sub(L"LM")};
      testsupport::PredefOverride cu{HKEY_CURRENT_USER, h.Sub(L"CU")};
      // The table is sized to the launcher's bound before the choice fills it; the end of the test
      // sets it back to the cleaner's bound for later tests in this process.
      platform::InitLanguageTable(platform::kLauncherLanguageBound);
      loaded = launcher::LoadStartLanguage();
      // Read inside the block, while both overrides still hold, so the value comes from the
      // scratch key and not the real hive.
      after = platform::AdvancedRegistryCM(platform::RegistryRevision::Launcher).GetStringValue(kMachinePath, L"Language");
    }
    EXPECT_EQ(loaded, c.loaded) << c.name;
    EXPECT_EQ(after, c.machineAfter) << c.name;
    // Entry 0 must read the platform's banner in every case, while the kExit text shows which file
    // actually filled the table.
    EXPECT_EQ(platform::Lang(0), platform::kLanguageBanner) << c.name;
    // Both spellings count, since the case with an upper-case extension returns the name as
    // stored.
    const bool german = loaded == L"German.lng" || loaded == L"German.LNG";
    EXPECT_EQ(platform::Lang(launcher::texts::kExit), german ? L"Beenden" : L"Exit") << c.name;
  }
  // No case may raise a message box, not even for a missing file or a refused name.
  EXPECT_TRUE(Fake().messages.empty());
  platform::InitLanguageTable(platform::kCleanerLanguageBound);
}

// A tag gives an entry only when, once its spaces are trimmed, it is a plain unsigned decimal no
// greater than the bound: 2600 passes and 2601 fails, so the bound is inclusive, and an
// eleven-digit number too large for an int gives nothing.
TEST(LauncherCaptions, TheTagRule) {
  const struct {
    const wchar_t* tag;
    std::optional<int> entry;
  } cases[] = {
      {L"", std::nullopt},     {L"13", 13},           {L" 628 ", 628},       {L"0", 0},
      {L"2600", 2600},         {L"2601", std::nullopt}, {L"abc", std::nullopt}, {L"12a", std::nullopt},
      {L"-5", std::nullopt},   {L"99999999999", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(launcher::TagEntry(c.tag, 2600), c.entry) << c.tag;
}

// The first three ticks give the step entries in order; the fourth reports the end, and any later
// tick stays at the end instead of starting over.
TEST(LauncherPleaseWait, ThreeStepsThenTheEndWhateverTheTexts) {
  launcher::PleaseWait steps;
  const int expected[] = {1826, 1827, 1828};
  for (int entry : expected) {
    const auto step = steps.Tick();
    EXPECT_EQ(step.entry, entry);
    EXPECT_FALSE(step.finished);
  }
  EXPECT_TRUE(steps.Tick().finished);
  EXPECT_TRUE(steps.Finished());
  EXPECT_TRUE(steps.Tick().finished);  // a late tick changes nothing
}

// Both older cleaner names open the suite's cleaner in the program folder with "/NoSplash" in
// place of the "@" they were given; other rows keep their own file and mode text.
TEST(LauncherTools, OlderCleanerNamesFallBackToTheSuitesCleaner) {
  using launcher::Sound;
  launcher::StartTool({launcher::kCleaner2009, L"@", Sound::None});
  launcher::StartTool({launcher::kCleaner2007, L"@", Sound::None});
  launcher::StartTool({L"Gandrel.exe", L"full", Sound::None});
  launcher::StartTool({L"Pimsel.exe", L"", Sound::None});
  // Checked before any index below is read.
  ASSERT_EQ(Fake().shellCalls.size(), 4u);
  // The trailing backslash lets each expected file be compared as one full path.
  const std::wstring folder = platform::ProgramFolder() + L"\\";
  EXPECT_EQ(Fake().shellCalls[0].file, folder + L"Clerovan.exe");
  EXPECT_EQ(Fake().shellCalls[0].params, L"/NoSplash");
  EXPECT_EQ(Fake().shellCalls[1].file, folder + L"Clerovan.exe");
  EXPECT_EQ(Fake().shellCalls[2].params, L"full");
  EXPECT_EQ(Fake().shellCalls[3].params, L"");  // no mode text of another row
  for (const auto& call : Fake().shellCalls) {
    EXPECT_EQ(call.verb, L"");  // the file's default action
    EXPECT_EQ(call.show, SW_SHOWNORMAL);
  }
  // Sound::None plays nothing for any of the four starts.
  EXPECT_TRUE(Fake().sounds.empty());

  // Hot spots: a category without a tool there, and a text that is no category, start nothing.
  EXPECT_FALSE(launcher::HotSpotTool(launcher::kHotSpot6, L"1"));
  EXPECT_FALSE(launcher::HotSpotTool(launcher::kHotSpot4, L"0"));
  EXPECT_FALSE(launcher::HotSpotTool(launcher::kHotSpot4, L"12"));
  EXPECT_FALSE(launcher::HotSpotVisible(launcher::kHotSpot7, L"5"));
  // Hot spot 4 of category 1 names the older cleaner itself; the switch to the suite's cleaner
  // only happens when StartTool runs it.
  EXPECT_EQ(std::wstring(launcher::HotSpotTool(launcher::kHotSpot4, L"1")->file), launcher::kCleaner2009);
}

// Both files load without error at the cleaner's bound, hold no number twice, and give every
// entry the launcher uses a text.
TEST(LauncherLanguageFiles, LoadCleanlyAndCoverTheLauncher) {
  // Collects every entry the launcher reads: the three step texts, the tray range and each layout
  // tag that names an entry within the launcher's bound.
  std::set<int> used = {launcher::texts::kPleaseWaitStep1, launcher::texts::kPleaseWaitStep2,
                        launcher::texts::kPleaseWaitStep3};
  for (int n = launcher::texts::kTrayFirst; n <= launcher::texts::kTrayLast; ++n) used.insert(n);
  for (const launcher::Row& row : launcher::Layout())
    if (const auto entry = launcher::TagEntry(row.tag, platform::kLauncherLanguageBound)) used.insert(*entry);
  for (const wchar_t* file : {L"English.lng", L"German.lng"}) {
    const std::wstring path = platform::ProgramFolder() + L"\\Lang\\" + file;
    platform::LanguageTable table(platform::kCleanerLanguageBound);
    // A result of 0 from Load counts as a load without error.
    EXPECT_EQ(table.Load(path), 0) << file;
    for (int n : used) EXPECT_FALSE(table[n].empty()) << file << " has no text for " << n;

    // Read in binary so "\r" stays at line ends and a line holding only "\r" can be skipped below.
    std::ifstream in(std::filesystem::path(path), std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    std::set<int> seen;
    std::string line;
    while (std::getline(all, line)) {
      // Empty lines, lines starting with ';' and lines holding only a carriage return carry no
      // entry.
      if (line.empty() || line[0] == ';' || line[0] == '\r') continue;
      // atoi reads the leading digits of the first four characters; a line starting without digits
      // gives 0, so two such lines would be reported as entry 0 twice.
      const int n = std::atoi(line.substr(0, 4).c_str());
      // insert returns false in .second when the number was already seen in this file.
      EXPECT_TRUE(seen.insert(n).second) << file << " holds entry " << n << " twice";
    }
  }
}
