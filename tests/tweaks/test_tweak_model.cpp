/*
 * Checks TweakModel against a registry whose current-user, users and machine roots are redirected
 * to empty keys below a scratch key. Helpers find each table row's root and subkey, read a value
 * back as type plus text, and seed values before a model reads them. The tests cover what ReadPage
 * shows and writes for stored, missing and unreadable values, and that ApplyPage writes only rows
 * toggled since the last read or write. They also cover how a failed write is reported and undone,
 * the owner and notice texts, and the log-off question answered through the fake services.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/reg_key.h"
#include "support/fake_services.h"
#include "support/predef_override.h"
#include "support/scratch_key.h"
#include "tweaks/caption_ini.h"
#include "tweaks/tweak_model.h"
#include "tweaks/tweak_table.h"

using testsupport::Fake;
using namespace tweaks;

namespace {

// A stored value as type and text (decimal for a DWORD); type REG_NONE when missing.
struct Stored {
  // REG_NONE marks a missing value, so a default-constructed Stored equals kMissing.
  DWORD type = REG_NONE;
  std::wstring text;
  // Defaulted comparison lets EXPECT_EQ compare type and text together.
  bool operator==(const Stored&) const = default;
};

// Lets gtest print a mismatch as type, colon and quoted text, e.g. 1:L"200" for a REG_SZ.
void PrintTo(const Stored& s, std::ostream* os) { *os << s.type << ":" << testing::PrintToString(s.text); }

// Splits the row's full key at its first backslash: the part before picks the predefined root and
// the rest goes to *sub. Any root name other than the two checked falls to HKEY_LOCAL_MACHINE; a
// key with no backslash gives npos + 1 == 0, so *sub is the whole key.
HKEY RootOf(const TweakRow& row, std::wstring* sub) {
  const std::wstring key = row.key;
  const size_t slash = key.find(L'\\');
  *sub = key.substr(slash + 1);
  const std::wstring root = key.substr(0, slash);
  return root == L"HKEY_CURRENT_USER" ? HKEY_CURRENT_USER : root == L"HKEY_USERS" ? HKEY_USERS : HKEY_LOCAL_MACHINE;
}

// Returns kMissing when the key or the value cannot be opened or read.
Stored Read(HKEY root, const std::wstring& sub, const std::wstring& name) {
  platform::RegKey key;
  if (key.Open(root, sub, KEY_READ) != ERROR_SUCCESS) return {};
  // 4096 bytes hold the 300-character texts seeded below (602 bytes with the terminator), so this
  // helper reads back values that the model shows as unreadable.
  BYTE data[4096] = {};
  DWORD size = sizeof data, type = 0;
  if (RegQueryValueExW(key.get(), name.c_str(), nullptr, &type, data, &size) != ERROR_SUCCESS) return {};
  // A DWORD comes back as its unsigned decimal text, so 0xFFFFFFFF reads as "4294967295".
  if (type == REG_DWORD) return {type, std::to_wstring(*reinterpret_cast<DWORD*>(data))};
  // The zeroed buffer ends the wide string at the first null; size / 2 counts characters including
  // the terminator.
  return {type, std::wstring(reinterpret_cast<wchar_t*>(data)).substr(0, size / 2)};
}

Stored ReadRow(int page, int row) {
  std::wstring sub;
  // Dereferences without a check: callers pass only page and row pairs the table holds.
  const TweakRow& t = *FindTweak(page, row);
  const HKEY root = RootOf(t, &sub);
  return Read(root, sub, t.name);
}

// Creates the row's key if needed and writes s; an ASSERT failing inside this void helper returns
// from the helper only, not from the test.
void Seed(int page, int row, const Stored& s) {
  std::wstring sub;
  const TweakRow& t = *FindTweak(page, row);
  const HKEY root = RootOf(t, &sub);
  platform::RegKey key;
  ASSERT_EQ(key.Create(root, sub, KEY_WRITE), ERROR_SUCCESS);
  if (s.type == REG_DWORD) {
    // The decimal text goes through stoull and is narrowed, e.g. "149" is stored as 149.
    const DWORD n = static_cast<DWORD>(std::stoull(s.text));
    ASSERT_EQ(RegSetValueExW(key.get(), t.name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&n), 4), ERROR_SUCCESS);
  } else {
    // Strings are written with their terminator: (size + 1) * 2 bytes, e.g. 8 for "200".
    ASSERT_EQ(RegSetValueExW(key.get(), t.name, 0, s.type, reinterpret_cast<const BYTE*>(s.text.c_str()),
                             static_cast<DWORD>((s.text.size() + 1) * 2)),
              ERROR_SUCCESS);
  }
}

// The three roots of the table point at empty keys below the scratch key.
class TweakModelTest : public testing::Test {
 protected:
  // Declared first, so it is destroyed after the overrides placed beneath it.
  testsupport::ScratchKey scratch;
  // Each override redirects one predefined root to its own subkey of the scratch key while it
  // lives.
  std::unique_ptr<testsupport::PredefOverride> machine{
      new testsupport::PredefOverride(HKEY_LOCAL_MACHINE, scratch.SubKey() + L"\\HKLM")};
  std::unique_ptr<testsupport::PredefOverride> users{
      new testsupport::PredefOverride(HKEY_USERS, scratch.SubKey() + L"\\HKU")};
  std::unique_ptr<testsupport::PredefOverride> user{
      new testsupport::PredefOverride(HKEY_CURRENT_USER, scratch.SubKey() + L"\\HKCU")};
  // Ends the overrides in reverse order of creation; a test may already have reset one.
  void TearDown() override {
    user.reset();
    users.reset();
    machine.reset();
  }
};

const Stored kMissing{};
Stored Sz(const std::wstring& t) { return {REG_SZ, t}; }
Stored Dw(const std::wstring& t) { return {REG_DWORD, t}; }

}  // namespace

// Each case seeds a value or leaves it missing, reads its page with a fresh model and checks the
// box, readability and what the registry then holds. The kMissing cases expect a value right after
// ReadPage, so the read itself writes the row's default; an Apply with nothing toggled and a
// second read must leave that value as it is.
TEST_F(TweakModelTest, StoredValuesGiveBoxesAndOnlyMissingOnesAreWritten) {
  struct Case {
    int page, row;
    Stored seeded;
    bool ticked, readable;
    Stored after;  // what the registry holds after the read and an untouched Apply
  };
  const std::wstring tooLong(300, L'4');
  const Case cases[] = {
      {1, 0, kMissing, false, true, Sz(L"1")},               // DragFullWindows: default differs from compare
      {1, 1, kMissing, false, true, Dw(L"1")},               // ListviewShadow, a DWORD default
      {1, 10, kMissing, false, true, Sz(L"Y")},              // Enable (machine): default equals compare
      {1, 5, Sz(L"200"), false, true, Sz(L"200")},           // MenuShowDelay untouched stays 200
      {1, 6, Dw(L"4294967295"), true, true, Dw(L"4294967295")},  // read as -1: not "1"
      {1, 3, Dw(L"1"), true, true, Dw(L"1")},
      {1, 4, Sz(tooLong), false, false, Sz(tooLong)},        // MinAnimate cannot be read
      {2, 3, Sz(L"yes"), false, true, Sz(L"yes")},           // IntelliMenus: case counts
      {2, 5, Dw(L"149"), false, true, Dw(L"149")},           // NoDriveTypeAutoRun 0x95 is not 95
      {2, 11, Sz(L"2"), true, true, Sz(L"2")},               // InitialKeyboardIndicators (users)
      {2, 11, kMissing, false, true, Sz(L"0")},
      {2, 7, kMissing, false, true, Dw(L"1")},               // RunCount: default equals compare
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "page " << c.page << " row " << c.row);
    if (c.seeded.type != REG_NONE) Seed(c.page, c.row, c.seeded);
    // A new model per case, so no row state carries over from the previous case.
    TweakModel model;
    model.ReadPage(c.page);
    EXPECT_EQ(model.Row(c.row).ticked, c.ticked);
    EXPECT_EQ(model.Row(c.row).readable, c.readable);
    EXPECT_EQ(ReadRow(c.page, c.row), c.after);
    // ApplyPage returns the rows whose write failed; empty here means nothing failed.
    EXPECT_TRUE(model.ApplyPage().empty());
    EXPECT_EQ(ReadRow(c.page, c.row), c.after);
    // A second read finds the same state.
    model.ReadPage(c.page);
    EXPECT_EQ(model.Row(c.row).ticked, c.ticked);
    EXPECT_EQ(ReadRow(c.page, c.row), c.after);
    // Leave the next case a fresh value.
    std::wstring sub;
    // The two {2, 11} cases rely on this: the second must find the value the first seeded gone.
    const TweakRow& t = *FindTweak(c.page, c.row);
    platform::RegKey key;
    // Open rather than Create, so a key that does not exist is not made here.
    if (key.Open(RootOf(t, &sub), sub, KEY_WRITE) == ERROR_SUCCESS) RegDeleteValueW(key.get(), t.name);
  }
}

TEST_F(TweakModelTest, ToggledRowsAreWrittenAndUnreadableOnesNeverAre) {
  Seed(1, 5, Sz(L"200"));
  Seed(1, 4, Sz(std::wstring(300, L'4')));
  Seed(2, 3, Sz(L"yes"));
  Seed(2, 5, Dw(L"149"));
  TweakModel model;
  model.ReadPage(1);
  // Row 0 got its default during the read; as it is not toggled, Apply must leave it as read.
  const Stored page1Untouched = ReadRow(1, 0);
  EXPECT_TRUE(model.SetTicked(5, true));
  EXPECT_FALSE(model.SetTicked(4, true)) << "a row that cannot be read takes no click";
  EXPECT_FALSE(model.Row(4).ticked);
  EXPECT_TRUE(model.ApplyPage().empty());
  // Ticking row 5, seeded "200", writes its ticked text "0".
  EXPECT_EQ(ReadRow(1, 5), Sz(L"0"));
  EXPECT_EQ(ReadRow(1, 4), Sz(std::wstring(300, L'4')));
  EXPECT_EQ(ReadRow(1, 0), page1Untouched);

  // Ticked back and forth before Apply: nothing to write.
  model.SetTicked(5, false);
  // The box is back at the state last written, so Apply writes nothing even though the stored text
  // has changed since.
  model.SetTicked(5, true);
  Seed(1, 5, Sz(L"0 "));  // changed behind the tool's back: the tool writes only its own changes
  EXPECT_TRUE(model.ApplyPage().empty());
  EXPECT_EQ(ReadRow(1, 5), Sz(L"0 "));

  // Reading page 2 switches the model's page; SetTicked and ApplyPage then act on page 2's rows.
  model.ReadPage(2);
  model.SetTicked(3, true);
  model.SetTicked(5, true);
  EXPECT_TRUE(model.ApplyPage().empty());
  // Ticked texts replace the stored ones: "yes" becomes "Yes" and DWORD 149 becomes 95.
  EXPECT_EQ(ReadRow(2, 3), Sz(L"Yes"));
  EXPECT_EQ(ReadRow(2, 5), Dw(L"95"));
  // Unticking a written row writes its unticked text, 91, on the next Apply.
  model.SetTicked(5, false);
  model.ApplyPage();
  EXPECT_EQ(ReadRow(2, 5), Dw(L"91"));
}

TEST_F(TweakModelTest, AFailedWriteIsReportedAndTheBoxGoesBack) {
  // Below a volatile key no lasting key can be made, so every write of the user's rows fails.
  user.reset();
  HKEY made = nullptr;
  ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, (scratch.SubKey() + L"\\Volatile").c_str(), 0, nullptr,
                            REG_OPTION_VOLATILE, KEY_ALL_ACCESS, nullptr, &made, nullptr),
            ERROR_SUCCESS);
  platform::RegKey volatileRoot(made);
  ASSERT_EQ(RegOverridePredefKey(HKEY_CURRENT_USER, volatileRoot.get()), ERROR_SUCCESS);
  TweakModel model;
  model.ReadPage(1);
  const RowState before = model.Row(0);
  model.SetTicked(0, !before.ticked);
  const std::vector<int> failed = model.ApplyPage();
  // The redirection is lifted before any assertion can end the test.
  RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
  // Windows refuses lasting subkeys below a volatile key; if the write succeeded anyway, this test
  // has no failure to check.
  if (failed.empty()) GTEST_SKIP() << "this registry makes lasting keys below volatile ones";
  EXPECT_EQ(failed.front(), 0);
  // The failed row's box returns to its state before the click, and the row stays readable.
  EXPECT_EQ(model.Row(0).ticked, before.ticked);
  EXPECT_TRUE(model.Row(0).readable);
  // Cleared so the warning box is the only message counted.
  Fake().Reset();
  ReportWriteFailure(nullptr);
  ASSERT_EQ(Fake().messages.size(), 1u);
  EXPECT_EQ(Fake().messages[0].title, kToolTitle);
  EXPECT_EQ(Fake().messages[0].type, static_cast<UINT>(MB_OK | MB_ICONEXCLAMATION));
}

// A DWORD organisation reads as its decimal text and keeps its type when written back unchanged,
// while a changed owner is written as REG_SZ. Notice texts are written as given when ticked and
// emptied when not.
TEST_F(TweakModelTest, OwnerAndNoticeAreWrittenOnlyWhenChangedAndStayText) {
  platform::RegKey owner;
  ASSERT_EQ(owner.Create(HKEY_LOCAL_MACHINE, kOwnerKey, KEY_ALL_ACCESS), ERROR_SUCCESS);
  const DWORD odd = 7;  // a type the tool does not show: left alone while untouched
  RegSetValueExW(owner.get(), L"RegisteredOrganization", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&odd), 4);
  TweakModel model;
  const OwnerTexts read = model.ReadOwner();
  EXPECT_EQ(read.owner, L"");
  EXPECT_EQ(read.organisation, L"7");

  // Owner "1" differs from the empty text read and is written as text; organisation "7" matches
  // what was read, so the DWORD stays.
  EXPECT_TRUE(model.WriteOwner(L"1", L"7"));
  EXPECT_EQ(Read(HKEY_LOCAL_MACHINE, kOwnerKey, L"RegisteredOwner"), Sz(L"1"));
  EXPECT_EQ(Read(HKEY_LOCAL_MACHINE, kOwnerKey, L"RegisteredOrganization"), Dw(L"7"));

  EXPECT_TRUE(model.WriteNotice(true, L"Notice", L"Be kind"));
  EXPECT_EQ(Read(HKEY_LOCAL_MACHINE, kNoticeKey, L"LegalNoticeCaption"), Sz(L"Notice"));
  EXPECT_EQ(Read(HKEY_LOCAL_MACHINE, kNoticeKey, L"LegalNoticeText"), Sz(L"Be kind"));
  // Unticked: both emptied, whatever the boxes hold.
  EXPECT_TRUE(model.WriteNotice(false, L"Notice", L"Be kind"));
  EXPECT_EQ(Read(HKEY_LOCAL_MACHINE, kNoticeKey, L"LegalNoticeCaption"), Sz(L""));
  EXPECT_EQ(Read(HKEY_LOCAL_MACHINE, kNoticeKey, L"LegalNoticeText"), Sz(L""));
}

// Runs AskLogoff first with no caption file and then with one holding an after_apply text,
// answering No and then Yes each time: only Yes returns true and logs off, and the stored
// question's surrounding spaces are trimmed.
TEST(LogoffQuestion, YesLogsOffThroughTheServicesNoDoesNothing) {
  testsupport::ScratchKey scratch;
  wchar_t temp[MAX_PATH];
  GetTempPathW(MAX_PATH, temp);
  const std::wstring file = std::wstring(temp) + L"pimsel-ask.t";
  // Deleting first makes the first pass find no after_apply text.
  DeleteFileW(file.c_str());
  Captions().SetFileName(file);
  for (bool withText : {false, true}) {
    if (withText) Captions().WriteValue(L"after_apply", L"0", L"  Log off now?  ");
    for (int answer : {IDNO, IDYES}) {
      Fake().Reset();
      // The fake returns this answer from the box.
      Fake().messageAnswer = answer;
      EXPECT_EQ(AskLogoff(nullptr), answer == IDYES);
      ASSERT_EQ(Fake().messages.size(), 1u);
      const auto& box = Fake().messages[0];
      EXPECT_EQ(box.title, kToolTitle);
      EXPECT_EQ(box.type, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2));
      if (withText) EXPECT_EQ(box.text, L"Log off now?");
      else EXPECT_FALSE(box.text.empty()) << "an empty question falls back to a text of its own";
      // Only a Yes records one end-session call, with EWX_LOGOFF.
      EXPECT_EQ(Fake().endSessionFlags, answer == IDYES ? std::vector<UINT>{EWX_LOGOFF} : std::vector<UINT>{});
    }
  }
  // The fake is shared between tests, so it is cleared together with the file's removal.
  Fake().Reset();
  DeleteFileW(file.c_str());
}
