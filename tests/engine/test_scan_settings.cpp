/*
 * Tests the settings text conversions and the load and save of the custom scan flags and the scan
 * statistics, each test working against its own scratch registry key. SetUp resets the engine
 * state and renames the product, so that the settings path of the product lands on the scratch
 * key. Store writes plain strings there for the loader to read, and Stored reads back what a save
 * wrote. TearDown puts the product constants back, so the renaming does not leak into the tests
 * that run after this one.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/engine_state.h"
#include "engine/product_info.h"
#include "engine/scan_custom_flags.h"
#include "engine/scan_settings.h"
#include "platform/advanced_registry.h"
#include "platform/settings_text.h"
#include "support/fake_services.h"
#include "support/scratch_key.h"

using engine::Product;
using engine::CustomScan;
using engine::CustomScanFlags;
using engine::Statics;
using testsupport::Fake;
using testsupport::ScratchKey;

namespace {

// Points the settings path of the product at the scratch key: Software\SuiteTests\<leaf>.
class SettingsTest : public testing::Test {
 protected:
  void SetUp() override {
    const std::wstring& sub = scratch.SubKey();
    engine::ResetState();
    Product().CompanyName = L"SuiteTests";
    // If the subkey had no backslash, rfind would return npos and npos + 1 wraps to 0, so the
    // whole subkey would become the name.
    Product().AppName = sub.substr(sub.rfind(L'\\') + 1);
  }
  void TearDown() override { engine::SetProductConstants(); }

  void Store(const std::wstring& section, const std::wstring& name, const std::wstring& text) {
    scratch.SetString(section, name, text);
  }
  std::wstring Stored(const std::wstring& section, const std::wstring& name) {
    DWORD type = 0;
    std::string bytes;
    // The "<missing>" marker lets an expectation tell an absent value apart from a stored empty
    // string.
    if (!scratch.GetRaw(section, name, &type, &bytes)) return L"<missing>";
    EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
    // The registry bytes are UTF-16, so the character count is half the byte count, and an odd
    // trailing byte is dropped.
    std::wstring text(reinterpret_cast<const wchar_t*>(bytes.data()), bytes.size() / 2);
    while (!text.empty() && text.back() == L'\0') text.pop_back();
    return text;
  }

  ScratchKey scratch;
};

const wchar_t kCustom[] = L"Custom Scan Settings";
const wchar_t kStatics[] = L"Scan Statics";

}  // namespace

TEST(SettingsText, BooleanConversion) {
  struct Case {
    const wchar_t* text;
    std::optional<bool> expected;
  } cases[] = {
      {L"0", false}, {L"1", true},    {L"-1", true},     {L"2.5", true},   {L" 0 ", false},
      {L"True", true}, {L"false", false}, {L"TRUE", true}, {L"Error", std::nullopt}, {L"", std::nullopt},
      {L"yes", std::nullopt}, {L"1x", std::nullopt}, {L"0x1", std::nullopt}, {L"nan", std::nullopt},
  };
  // The expected results: any number that parses is true unless it is zero ("2.5" gives true),
  // surrounding spaces are trimmed, and the words true/false match without regard to case. Hex,
  // trailing letters, "nan" and empty text give no value. The failure message narrows each wide
  // character to char.
  for (const auto& c : cases) EXPECT_EQ(platform::TextToBool(c.text), c.expected) << std::string(c.text, c.text + wcslen(c.text));
}

TEST(SettingsText, IntegerConversionRoundsHalfToEvenAndChecksRange) {
  struct Case {
    const wchar_t* text;
    std::optional<std::int64_t> expected;
  } cases[] = {
      {L"12", 12}, {L" -7 ", -7}, {L"2.5", 2}, {L"3.5", 4}, {L"1e3", 1000}, {L"40000", 40000},
      {L"abc", std::nullopt}, {L"Error", std::nullopt}, {L"", std::nullopt}, {L"99999999999", std::nullopt},
  };
  // The range check works on the rounded value: "3.5" rounds to 4 and passes, while 99999999999 is
  // above INT32_MAX and gives nullopt.
  for (const auto& c : cases)
    EXPECT_EQ(platform::TextToInteger(c.text, INT32_MIN, INT32_MAX), c.expected)
        << std::string(c.text, c.text + wcslen(c.text));
}

TEST_F(SettingsTest, LoadConvertsEachFlagAndLeavesUnconvertibleOnesAlone) {
  CustomScan().CheckFonts = true;
  CustomScan().CheckAppPath = false;
  CustomScan().CheckHKU = true;
  Store(kCustom, L"Check Shared Tools", L"1");
  Store(kCustom, L"Check Shell Folders", L"0");
  Store(kCustom, L"Check Add/Remove", L"True");
  Store(kCustom, L"Check AppPath", L"yes");  // does not convert
  // "Check Fonts" and "Check HKU" are missing.
  engine::LoadCustomScanSettings();
  EXPECT_TRUE(CustomScan().CheckSharedTools);
  EXPECT_FALSE(CustomScan().CheckShellFolders);
  EXPECT_TRUE(CustomScan().CheckAddRemove);
  // "yes" fails to convert, so CheckAppPath keeps the false set before the load.
  EXPECT_FALSE(CustomScan().CheckAppPath);
  EXPECT_TRUE(CustomScan().CheckFonts);
  EXPECT_TRUE(CustomScan().CheckHKU);
}

TEST_F(SettingsTest, DeepScanIsOffWhenNoRootIsChosen) {
  // The four other roots are stored as 0, so the only root that can enable the deep scan is HKU,
  // and CheckDeepScan must simply follow it.
  for (bool hkuOn : {false, true}) {
    Store(kCustom, L"Check Deep Scan", L"1");
    for (const wchar_t* root : {L"Check HKCR", L"Check HKCU", L"Check HKLM", L"Check HKCC"}) Store(kCustom, root, L"0");
    Store(kCustom, L"Check HKU", hkuOn ? L"1" : L"0");
    engine::LoadCustomScanSettings();
    EXPECT_EQ(CustomScan().CheckDeepScan, hkuOn);
  }
}

TEST_F(SettingsTest, FlagsStartOffAndTheFirstRunSetSwitchesThemAllOn) {
  const CustomScanFlags start;
  // kEach is a list of pointers to the bool members, so these loops cover every flag without
  // naming each one.
  for (bool CustomScanFlags::*f : CustomScanFlags::kEach) EXPECT_FALSE(start.*f);
  const CustomScanFlags on = CustomScanFlags::All(true);
  for (bool CustomScanFlags::*f : CustomScanFlags::kEach) EXPECT_TRUE(on.*f);
}

TEST_F(SettingsTest, SaveStoresOneAndZeroAndLoadReproducesTheFlags) {
  CustomScanFlags flags = CustomScanFlags::All(true);
  flags.CheckFonts = false;
  flags.CheckHKCC = false;
  CustomScan() = flags;
  engine::SaveCustomScanSettings();
  EXPECT_EQ(Stored(kCustom, L"Check System Startup"), L"1");
  EXPECT_EQ(Stored(kCustom, L"Check Add/Remove"), L"1");
  EXPECT_EQ(Stored(kCustom, L"Check Fonts"), L"0");
  EXPECT_EQ(Stored(kCustom, L"Check HKCC"), L"0");
  EXPECT_EQ(Stored(kCustom, L"Check HKU"), L"1");

  CustomScanFlags other = CustomScanFlags::All(true);
  // other differs from flags in Startup, HKU, ActiveX, Fonts and HKCC, so the memcmp below passes
  // only if the load restores each of these fields from the saved values.
  for (bool CustomScanFlags::*f : {&CustomScanFlags::CheckSystemStartup, &CustomScanFlags::CheckHKU,
                                   &CustomScanFlags::CheckActiveX})
    other.*f = false;
  other.CheckFonts = true;
  CustomScan() = other;
  engine::LoadCustomScanSettings();
  EXPECT_EQ(std::memcmp(&CustomScan(), &flags, sizeof flags), 0);
}

// The loader is expected to treat each field in its own way: a missing operation text becomes
// "Error", a count that does not convert keeps its old value, and counts above 16 bits are
// accepted.
TEST_F(SettingsTest, StatisticsLoad) {
  Statics().LastScanOperation = L"old";
  Statics().LastDetectedErrors = 5;
  Statics().TotalDetectedErrors = 9;
  Store(kStatics, L"Last Detected Errors", L"abc");
  Store(kStatics, L"Total Detected Errors", L"40000");
  engine::LoadScanStatics();
  EXPECT_EQ(Statics().LastScanOperation, L"Error");  // missing
  EXPECT_EQ(Statics().LastDetectedErrors, 5);        // does not convert
  EXPECT_EQ(Statics().TotalDetectedErrors, 40000);   // wide counts: no 16-bit limit

  Store(kStatics, L"Last Scan Operation", L"05.03.2026 02:30 PM");
  Store(kStatics, L"Last Detected Errors", L"12");
  Store(kStatics, L"Total Detected Errors", L"99999999999");
  engine::LoadScanStatics();
  EXPECT_EQ(Statics().LastScanOperation, L"05.03.2026 02:30 PM");
  EXPECT_EQ(Statics().LastDetectedErrors, 12);
  // 99999999999 is out of range, so the total keeps the 40000 loaded in the first round.
  EXPECT_EQ(Statics().TotalDetectedErrors, 40000);
}

