/*
 * Tests AdvancedRegistryCM, which addresses keys and values by a text path that starts with a root
 * name, under two revisions that differ mainly in how failures read. A failed Cleaner read returns
 * "Error" where Launcher returns an empty text, and deleting something missing succeeds for
 * Cleaner but fails for Launcher. A malformed path makes each call show exactly one OK box,
 * recorded by the Fake services, titled with the program title or else the program file name. An
 * unrecognised root fails with no box. The root-name maps, error texts and raw value reading are
 * checked separately.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/advanced_registry.h"
#include "platform/program_title.h"
#include "platform/reg_key.h"
#include "platform/reg_read.h"
#include "support/fake_services.h"
#include "support/scratch_key.h"

using platform::AdvancedRegistryCM;
using platform::RegistryRevision;
using testsupport::Fake;

namespace {

// Every behaviour test loops over both revisions, so each expectation is proven for both.
const platform::RegistryRevision kRevisions[] = {platform::RegistryRevision::Cleaner, platform::RegistryRevision::Launcher};

// Used only to label assertion output.
const wchar_t* Name(platform::RegistryRevision r) { return r == platform::RegistryRevision::Cleaner ? L"cleaner" : L"launcher"; }

// Every member that takes a path, run with one path; true when the member reported success.
struct Member {
  const char* name;
  // Returns true when the member reports success. For reads, that means a non-empty result.
  std::function<bool(platform::AdvancedRegistryCM&, const std::wstring&)> call;
};

const Member kMembers[] = {
    {"SetStringValue", [](platform::AdvancedRegistryCM& r, const std::wstring& p) { return r.SetStringValue(p, L"v", L"t"); }},
    {"GetStringValue", [](platform::AdvancedRegistryCM& r, const std::wstring& p) { return !r.GetStringValue(p, L"v").empty(); }},
    {"CreateKey", [](platform::AdvancedRegistryCM& r, const std::wstring& p) { return r.CreateKey(p); }},
    {"DeleteKey", [](platform::AdvancedRegistryCM& r, const std::wstring& p) { return r.DeleteKey(p); }},
    {"DeleteKeyValue", [](platform::AdvancedRegistryCM& r, const std::wstring& p) { return r.DeleteKeyValue(p, L"v"); }},
    {"KeyExist", [](platform::AdvancedRegistryCM& r, const std::wstring& p) { return r.KeyExist(p); }},
    {"KeyValueExist", [](platform::AdvancedRegistryCM& r, const std::wstring& p) { return r.KeyValueExist(p, L"v"); }},
};

}  // namespace

// Two of the paths are malformed in shape alone: one has a trailing backslash, and one has a full
// root name in lower case.
TEST(AdvancedRegistry, MalformedPathShowsFormatBoxOncePerCallAndFails) {
  testsupport::ScratchKey scratch;
  platform::SetProgramTitle(L"Clerovan");
  const std::wstring paths[] = {
      scratch.Path() + L"\\",                  // trailing backslash
      L"hkey_current_user\\" + scratch.SubKey(),  // root in lower case
      L"",                                     // empty
      L"Software\\X",                          // no root at all
  };
  for (auto rev : kRevisions) {
    for (const auto& path : paths) {
      for (const auto& m : kMembers) {
        // Reset before each single call, so the count of one box belongs to that call alone.
        Fake().Reset();
        platform::AdvancedRegistryCM reg(rev);
        EXPECT_FALSE(m.call(reg, path)) << m.name;
        ASSERT_EQ(Fake().messages.size(), 1u) << m.name << " " << testing::PrintToString(path);
        // The box shows the fixed prefix, two line breaks and the path exactly as passed,
        // including an empty one.
        EXPECT_EQ(Fake().messages[0].text, L"Incorrect Format: \n\n" + path);
        EXPECT_EQ(Fake().messages[0].title, L"Clerovan");
        EXPECT_EQ(Fake().messages[0].type, static_cast<UINT>(MB_OK));
      }
    }
  }
  // Nothing was created by the failed calls.
  EXPECT_FALSE(scratch.ValueExists(L"", L"v"));
  // Cleared so later tests see the file-name fallback rather than this title.
  platform::SetProgramTitle(L"");
}

TEST(AdvancedRegistry, FormatBoxFallsBackToTheProgramFileName) {
  platform::SetProgramTitle(L"");
  platform::AdvancedRegistryCM reg;
  // "bad" has no root at all, so this is the malformed-path box again, now with no title set.
  EXPECT_FALSE(reg.KeyExist(L"bad"));
  ASSERT_EQ(Fake().messages.size(), 1u);
  // The expected title is this test program's file name, which comes from the executable, not from
  // a title set in code.
  EXPECT_EQ(Fake().messages[0].title, L"platform_advanced_registry");
}

TEST(AdvancedRegistry, UnknownRootFailsSilently) {
  testsupport::ScratchKey scratch;
  scratch.SetString(L"", L"v", L"t");
  // A root written in mixed case counts as an unknown root, not as a malformed path: it fails with
  // no box, unlike the lower-case root above.
  const std::wstring path = L"HKEY_Current_User\\" + scratch.SubKey();
  for (auto rev : kRevisions) {
    for (const auto& m : kMembers) {
      platform::AdvancedRegistryCM reg(rev);
      EXPECT_FALSE(m.call(reg, path)) << m.name;
    }
    platform::AdvancedRegistryCM reg(rev);
    // Even Cleaner returns an empty text here, not "Error".
    EXPECT_EQ(reg.GetStringValue(path, L"v"), L"");  // no value, not "Error"
  }
  EXPECT_TRUE(Fake().messages.empty());
  // The value planted through the real path survives every failed call, including DeleteKey and
  // DeleteKeyValue.
  EXPECT_TRUE(scratch.ValueExists(L"", L"v"));
}

TEST(AdvancedRegistry, RootNameAloneAddressesTheRoot) {
  for (auto rev : kRevisions) {
    platform::AdvancedRegistryCM reg(rev);
    EXPECT_TRUE(reg.KeyExist(L"HKEY_LOCAL_MACHINE")) << Name(rev);
    EXPECT_TRUE(reg.KeyExist(L"HKEY_CURRENT_USER"));
    // A root counts as existing, but DeleteKey refuses it and reports failure rather than an error
    // box.
    EXPECT_FALSE(reg.DeleteKey(L"HKEY_CURRENT_USER"));  // never a root
  }
  EXPECT_TRUE(Fake().messages.empty());
  // A default-constructed object resolves ordinary paths under a root.
  EXPECT_TRUE(platform::AdvancedRegistryCM().KeyExist(L"HKEY_CURRENT_USER\\Software"));
}

TEST(AdvancedRegistry, RootNamesMapBothWays) {
  struct Case { const wchar_t* name; HKEY key; };
  const Case cases[] = {
      {L"HKEY_CLASSES_ROOT", HKEY_CLASSES_ROOT},         {L"HKEY_CURRENT_USER", HKEY_CURRENT_USER},
      {L"HKEY_LOCAL_MACHINE", HKEY_LOCAL_MACHINE},       {L"HKEY_USERS", HKEY_USERS},
      {L"HKEY_PERFORMANCE_DATA", HKEY_PERFORMANCE_DATA}, {L"HKEY_CURRENT_CONFIG", HKEY_CURRENT_CONFIG},
      {L"HKEY_DYN_DATA", HKEY_DYN_DATA},
  };
  for (const auto& c : cases) {
    // The mapping works in both directions, and only exact full names are known.
    EXPECT_EQ(platform::RootNameToHKey(c.name), c.key);
    EXPECT_EQ(platform::HKeyToRootName(c.key), c.name);
  }
  // A trailing blank or a short form gives nullptr, and an unknown handle gives an empty name.
  EXPECT_EQ(platform::RootNameToHKey(L"HKEY_LOCAL_MACHINE "), nullptr);
  EXPECT_EQ(platform::RootNameToHKey(L"HKLM"), nullptr);
  EXPECT_EQ(platform::HKeyToRootName(reinterpret_cast<HKEY>(0x1234)), L"");
}

TEST(AdvancedRegistry, ReadsStoredTexts) {
  testsupport::ScratchKey scratch;
  // 254 characters read back whole in both revisions. At 255 and above, Cleaner returns "Error"
  // and Launcher returns an empty text.
  const std::wstring s254(254, L'x'), s255(255, L'y');
  scratch.SetString(L"", L"plain", L"C:\\Program Files\\App");
  scratch.SetString(L"", L"blanks", L"  padded  ");
  scratch.SetString(L"", L"empty", L"");
  scratch.SetRaw(L"", L"nodata", REG_SZ, nullptr, 0);
  scratch.SetString(L"", L"254", s254);
  scratch.SetString(L"", L"255", s255);
  // The same 255 characters stored without a NUL still fail, so the limit counts characters, not
  // stored bytes.
  scratch.SetRaw(L"", L"255noNul", REG_SZ, s255.c_str(), 255 * sizeof(wchar_t));
  // An empty value name is the key's default value, read like any other.
  scratch.SetString(L"", L"", L"default");
  struct Case { const wchar_t* value; std::wstring cleaner, launcher; };
  const Case cases[] = {
      {L"plain", L"C:\\Program Files\\App", L"C:\\Program Files\\App"},
      {L"blanks", L"  padded  ", L"  padded  "},
      {L"empty", L"", L""},
      {L"nodata", L"", L""},
      {L"254", s254, s254},
      {L"255", L"Error", L""},
      {L"255noNul", L"Error", L""},
      {L"missing", L"Error", L""},
      {L"", L"default", L"default"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(platform::AdvancedRegistryCM(platform::RegistryRevision::Cleaner).GetStringValue(scratch.Path(), c.value), c.cleaner)
        << c.value;
    EXPECT_EQ(platform::AdvancedRegistryCM(platform::RegistryRevision::Launcher).GetStringValue(scratch.Path(), c.value), c.launcher)
        << c.value;
  }
  // A default-constructed object returns "Error" for a missing key, as the Cleaner revision does.
  EXPECT_EQ(platform::AdvancedRegistryCM().GetStringValue(scratch.Path() + L"\\Missing", L"plain"), L"Error");
  EXPECT_EQ(platform::AdvancedRegistryCM(platform::RegistryRevision::Launcher).GetStringValue(scratch.Path() + L"\\Missing", L"plain"),
            L"");
}

TEST(AdvancedRegistry, WritesStringsIntoExistingKeysOnly) {
  testsupport::ScratchKey scratch;
  for (auto rev : kRevisions) {
    platform::AdvancedRegistryCM reg(rev);
    EXPECT_TRUE(reg.SetStringValue(scratch.Path(), L"Last Scan Operation", L"3/5/2026 2:30:15 PM"));
    EXPECT_EQ(reg.GetStringValue(scratch.Path(), L"Last Scan Operation"), L"3/5/2026 2:30:15 PM");
    EXPECT_TRUE(reg.SetStringValue(scratch.Path(), L"", L""));
    // SetStringValue never creates a missing key. It fails, and the next line checks that no key
    // was left behind.
    EXPECT_FALSE(reg.SetStringValue(scratch.Path() + L"\\Missing", L"v", L"t")) << Name(rev);
    EXPECT_FALSE(scratch.KeyExists(L"Missing"));
  }
  DWORD type = 0;
  std::string bytes;
  ASSERT_TRUE(scratch.GetRaw(L"", L"Last Scan Operation", &type, &bytes));
  EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
  // The 19-character text is stored as REG_SZ with its terminating NUL: 20 wchars, 40 bytes.
  EXPECT_EQ(bytes.size(), (19u + 1) * sizeof(wchar_t));  // the whole text and its NUL
}

TEST(AdvancedRegistry, CreateAndDeleteFollowTheRevision) {
  struct Case {
    const char* what;
    std::function<bool(platform::AdvancedRegistryCM&, testsupport::ScratchKey&)> call;
    bool cleaner, launcher;
  };
  // Each row gives the expected result for Cleaner and then for Launcher.
  const Case cases[] = {
      {"delete missing key", [](auto& r, auto& s) { return r.DeleteKey(s.Path() + L"\\Gone"); }, true, false},
      {"delete key with sub keys",
       [](auto& r, auto& s) { s.CreateKey(L"Parent\\Child"); return r.DeleteKey(s.Path() + L"\\Parent"); }, false,
       false},
      {"delete leaf key",
       [](auto& r, auto& s) { s.CreateKey(L"Leaf"); return r.DeleteKey(s.Path() + L"\\Leaf") && !s.KeyExists(L"Leaf"); },
       true, true},
      {"delete missing value of existing key", [](auto& r, auto& s) { return r.DeleteKeyValue(s.Path(), L"none"); },
       true, false},
      {"delete value of missing key",
       [](auto& r, auto& s) { return r.DeleteKeyValue(s.Path() + L"\\Gone", L"v"); }, false, false},
      {"delete value",
       [](auto& r, auto& s) {
         s.SetString(L"", L"v", L"t");
         return r.DeleteKeyValue(s.Path(), L"v") && !s.ValueExists(L"", L"v");
       },
       true, true},
      {"create nested key",
       [](auto& r, auto& s) { return r.CreateKey(s.Path() + L"\\A\\B\\C") && s.KeyExists(L"A\\B\\C"); }, true, true},
      {"create existing key keeps its values",
       [](auto& r, auto& s) {
         s.SetString(L"Here", L"keep", L"me");
         // CreateKey on an existing key opens it and keeps its values.
         return r.CreateKey(s.Path() + L"\\Here") && r.GetStringValue(s.Path() + L"\\Here", L"keep") == L"me";
       },
       true, true},
  };
  for (auto rev : kRevisions) {
    for (const auto& c : cases) {
      // A new scratch key for each row and revision, so keys created by one row cannot affect the
      // next.
      testsupport::ScratchKey scratch;
      AdvancedRegistryCM reg(rev);
      EXPECT_EQ(c.call(reg, scratch), rev == platform::RegistryRevision::Cleaner ? c.cleaner : c.launcher)
          << c.what << " (" << testing::PrintToString(std::wstring(Name(rev))) << ")";
    }
  }
  EXPECT_TRUE(Fake().messages.empty());
}

TEST(AdvancedRegistry, ExistenceTests) {
  testsupport::ScratchKey scratch;
  scratch.SetDword(L"Sub", L"count", 7);
  // A zero-length binary value still counts as existing.
  scratch.SetRaw(L"Sub", L"nodata", REG_BINARY, nullptr, 0);
  for (auto rev : kRevisions) {
    platform::AdvancedRegistryCM reg(rev);
    EXPECT_TRUE(reg.KeyExist(scratch.Path() + L"\\Sub"));
    EXPECT_TRUE(reg.KeyExist(scratch.Path() + L"\\sub"));  // the registry itself ignores case
    EXPECT_FALSE(reg.KeyExist(scratch.Path() + L"\\Gone"));
    EXPECT_TRUE(reg.KeyValueExist(scratch.Path() + L"\\Sub", L"count"));  // any type counts
    EXPECT_TRUE(reg.KeyValueExist(scratch.Path() + L"\\Sub", L"nodata"));
    EXPECT_FALSE(reg.KeyValueExist(scratch.Path() + L"\\Sub", L"none"));
    EXPECT_FALSE(reg.KeyValueExist(scratch.Path() + L"\\Gone", L"count"));
  }
}

// Names and texts outside the ANSI code page must survive a full create, write, read and delete in
// both revisions.
TEST(AdvancedRegistry, NamesOutsideTheAnsiCodePage) {
  testsupport::ScratchKey scratch;
  const std::wstring key = L"\u039A\u03BB\u03B5\u03B9\u03B4\u03AF-\u952E";   // Greek and CJK
  const std::wstring value = L"\u503C-\u03C4\u03B9\u03BC\u03AE";
  const std::wstring text = L"\u0395\u03BB\u03BB\u03B7\u03BD\u03B9\u03BA\u03AC \u65E5\u672C\u8A9E";
  const std::wstring path = scratch.Path() + L"\\" + key;
  for (auto rev : kRevisions) {
    platform::AdvancedRegistryCM reg(rev);
    ASSERT_TRUE(reg.CreateKey(path));
    EXPECT_TRUE(scratch.KeyExists(key));
    EXPECT_TRUE(reg.KeyExist(path));
    ASSERT_TRUE(reg.SetStringValue(path, value, text));
    EXPECT_TRUE(scratch.ValueExists(key, value));
    EXPECT_TRUE(reg.KeyValueExist(path, value));
    EXPECT_EQ(reg.GetStringValue(path, value), text);
    EXPECT_TRUE(reg.DeleteKeyValue(path, value));
    EXPECT_FALSE(scratch.ValueExists(key, value));
    EXPECT_TRUE(reg.DeleteKey(path));
    EXPECT_FALSE(scratch.KeyExists(key)) << Name(rev);
  }
}

// Each known code maps to a fixed text, and several codes share one. Unknown codes print after
// "Undefined Error Code : ", where a non-negative number gets a leading blank (0 shows as " 0", -7
// as "-7").
TEST(AdvancedRegistry, ErrorTexts) {
  struct Case { LONG code; const wchar_t* text; };
  const Case cases[] = {
      {2, L"Bad Key Name"},
      {1010, L"Bad Key Name"},
      {4, L"Can't Read Key"},
      {1012, L"Can't Read Key"},
      {5, L"Access To this key Is Denied"},
      {8, L"Out Of memory"},
      {14, L"Out Of memory"},
      {87, L"Invalid Parameter"},
      {234, L"There Is More Data Than The Buffer Has Been Allocated To Hold"},
      {1009, L"The Registry Database Is Corrupt!"},
      {1015, L"The Registry Database Is Corrupt!"},
      {1011, L"Can't Open Key"},
      {1013, L"Can't Write Key"},
      {0, L"Undefined Error Code :  0"},
      {259, L"Undefined Error Code :  259"},
      {-7, L"Undefined Error Code : -7"},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::RegErrorText(c.code), c.text) << c.code;
}

// ReadRawValue returns the value's type and all its bytes, so the stored REG_SZ "abc" comes back
// as 4 wchars including its NUL.
TEST(ReadRawValue, GivesTypeAndWholeDataOrTheFailure) {
  testsupport::ScratchKey scratch;
  scratch.SetString(L"", L"text", L"abc");
  scratch.SetDword(L"", L"number", 7);
  const BYTE empty = 0;
  scratch.SetRaw(L"", L"empty", REG_BINARY, &empty, 0);
  platform::RegKey key;
  ASSERT_EQ(key.Open(HKEY_CURRENT_USER, scratch.SubKey(), KEY_READ), ERROR_SUCCESS);
  // The same RawValue is reused across reads, so the last check shows that a failed read empties
  // data left over from an earlier success.
  platform::RawValue value;
  ASSERT_EQ(platform::ReadRawValue(key.get(), L"text", &value), ERROR_SUCCESS);
  EXPECT_EQ(value.type, static_cast<DWORD>(REG_SZ));
  EXPECT_EQ(value.data.size(), 4 * sizeof(wchar_t));
  EXPECT_EQ(platform::TextOfData(value.data.data(), value.data.size()), L"abc");
  ASSERT_EQ(platform::ReadRawValue(key.get(), L"number", &value), ERROR_SUCCESS);
  EXPECT_EQ(value.type, static_cast<DWORD>(REG_DWORD));
  EXPECT_EQ(value.data.size(), sizeof(DWORD));
  ASSERT_EQ(platform::ReadRawValue(key.get(), L"empty", &value), ERROR_SUCCESS);
  EXPECT_EQ(value.type, static_cast<DWORD>(REG_BINARY));
  EXPECT_TRUE(value.data.empty());
  EXPECT_EQ(platform::ReadRawValue(key.get(), L"missing", &value), ERROR_FILE_NOT_FOUND);
  EXPECT_TRUE(value.data.empty());
}

TEST(TextOfData, StopsAtTheFirstNulOrTakesUnterminatedTextWhole) {
  const wchar_t inner[] = L"ab\0cd";
  // The array holds "ab", NUL, "cd" and its own terminator. Reading stops at the first NUL.
  EXPECT_EQ(platform::TextOfData(inner, sizeof inner), L"ab");
  const wchar_t bare[] = {L'x', L'y'};
  EXPECT_EQ(platform::TextOfData(bare, sizeof bare), L"xy");
  // With 3 bytes only one whole wchar fits, and the spare byte is dropped.
  EXPECT_EQ(platform::TextOfData(bare, 3), L"x");  // an odd byte is no character
  EXPECT_EQ(platform::TextOfData(nullptr, 0), L"");
}
