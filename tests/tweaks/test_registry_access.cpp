/*
 * Tests the registry wrapper and the value helpers against a scratch key under HKEY_CURRENT_USER,
 * with the fake services recording which message boxes would appear. The tests cover path format
 * checks, the read status and success flag for each kind of value, key creation by writes, warning
 * boxes only when enabled, and text reads and writes of any length and type.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/program_title.h"
#include "support/fake_services.h"
#include "support/scratch_key.h"
#include "tweaks/reg_value.h"
#include "tweaks/registry_functions.h"

using testsupport::Fake;
using tweaks::ReadStatus;
using tweaks::RegResult;
using tweaks::RegistryFunctions;

TEST(RegistryFunctions, PathsInTheWrongFormShowTheFormatBoxAndTouchNothing) {
  testsupport::ScratchKey scratch;
  // The title is set so the box's title can be compared against it.
  platform::SetProgramTitle(L"Pimsel");
  RegistryFunctions reg;
  ASSERT_TRUE(reg.SetStringValue(scratch.Path(), L"v", L"x"));
  // Both a trailing backslash and a lowercase root name count as the wrong form.
  for (const std::wstring& path : {scratch.Path() + L"\\", L"hkey_current_user\\" + scratch.SubKey()}) {
    Fake().Reset();
    EXPECT_FALSE(reg.SetStringValue(path, L"w", L"y"));
    EXPECT_EQ(reg.GetStringValue(path, L"v").kind(), RegResult::Kind::Empty);
    EXPECT_EQ(reg.LastReadStatus(), ReadStatus::Unreadable);
    // The failed write and the read together are expected to show two boxes; only the first is
    // compared.
    ASSERT_EQ(Fake().messages.size(), 2u);
    EXPECT_EQ(Fake().messages[0].text, L"Incorrect Format: \n\n" + path);
    EXPECT_EQ(Fake().messages[0].title, L"Pimsel");
  }
  // None of the rejected writes left a value named w in the scratch key.
  EXPECT_FALSE(scratch.ValueExists(L"", L"w"));

  // An unknown root: no box, the write fails, the read is empty and the flag stays set; the row
  // is still not taken as read.
  Fake().Reset();
  EXPECT_FALSE(reg.SetDWordValue(L"HKEY_NOWHERE\\X", L"v", 1));
  EXPECT_EQ(reg.GetDWordValue(L"HKEY_NOWHERE\\X", L"v").kind(), RegResult::Kind::Empty);
  // Here LastGetSucceeded stays true even though the read returned nothing, while LastReadStatus
  // still says Unreadable.
  EXPECT_TRUE(tweaks::LastGetSucceeded());
  EXPECT_EQ(reg.LastReadStatus(), ReadStatus::Unreadable);
  EXPECT_TRUE(Fake().messages.empty());

  // The root alone is a key.
  EXPECT_TRUE(reg.KeyExist(L"HKEY_CURRENT_USER").IsTrue());
}

TEST(RegistryFunctions, ReadsSetTheFlagAndTellMissingFromUnreadable) {
  testsupport::ScratchKey scratch;
  // 4294967295 has all 32 bits set, so the DWORD read expects the signed value -1.
  scratch.SetDword(L"", L"all", 4294967295u);
  // 254 characters read back whole while 255 count as unreadable, which places the string read's
  // limit between the two.
  scratch.SetString(L"", L"s254", std::wstring(254, L'a'));
  scratch.SetString(L"", L"s255", std::wstring(255, L'a'));
  scratch.SetString(L"", L"trail", L"x  ");
  scratch.SetString(L"", L"empty", L"");
  const unsigned char eight[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  // Eight binary bytes make the DWORD read unreadable, while the binary read returns each byte as
  // one character.
  scratch.SetRaw(L"", L"qword", REG_BINARY, eight, sizeof eight);
  RegistryFunctions reg;
  const std::wstring key = scratch.Path();
  struct Case {
    std::function<RegResult()> read;
    RegResult result;
    ReadStatus status;
  };
  const Case cases[] = {
      {[&] { return reg.GetDWordValue(key, L"all"); }, RegResult::Integer(-1), ReadStatus::Found},
      {[&] { return reg.GetDWordValue(key, L"none"); }, RegResult::Text(L"Error"), ReadStatus::Missing},
      {[&] { return reg.GetDWordValue(key + L"\\gone", L"all"); }, RegResult::Text(L"Error"), ReadStatus::Missing},
      {[&] { return reg.GetDWordValue(key, L"qword"); }, RegResult::Text(L"Error"), ReadStatus::Unreadable},
      {[&] { return reg.GetStringValue(key, L"s254"); }, RegResult::Text(std::wstring(254, L'a')), ReadStatus::Found},
      {[&] { return reg.GetStringValue(key, L"s255"); }, RegResult::Text(L"Error"), ReadStatus::Unreadable},
      {[&] { return reg.GetStringValue(key, L"trail"); }, RegResult::Text(L"x  "), ReadStatus::Found},
      {[&] { return reg.GetStringValue(key, L"empty"); }, RegResult::Text(L""), ReadStatus::Found},
      {[&] { return reg.GetBinaryValue(key, L"qword"); }, RegResult::Text(L"\x01\x02\x03\x04\x05\x06\x07\x08"),
       ReadStatus::Found},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    // The checks run right after each read, because LastReadStatus and LastGetSucceeded describe
    // only the latest read.
    const RegResult got = cases[i].read();
    EXPECT_EQ(got.ToText(), cases[i].result.ToText());
    EXPECT_EQ(got.kind(), cases[i].result.kind());
    EXPECT_EQ(reg.LastReadStatus(), cases[i].status);
    // The flag is true exactly for Found rows; missing and unreadable values both clear it.
    EXPECT_EQ(tweaks::LastGetSucceeded(), cases[i].status == ReadStatus::Found);
  }
  EXPECT_EQ(reg.LastResultCode(), ERROR_SUCCESS);
}

TEST(RegistryFunctions, WritesCreateTheKeyButTheBinaryWriteDoesNot) {
  testsupport::ScratchKey scratch;
  RegistryFunctions reg;
  EXPECT_TRUE(reg.SetStringValue(scratch.Path() + L"\\a\\b", L"s", L"text"));
  EXPECT_EQ(reg.GetStringValue(scratch.Path() + L"\\a\\b", L"s").ToText(), L"text");
  // -2 is stored as the four little-endian bytes FE FF FF FF, its 32-bit two's complement.
  EXPECT_TRUE(reg.SetDWordValue(scratch.Path() + L"\\c", L"d", -2));
  DWORD type = 0;
  std::string bytes;
  ASSERT_TRUE(scratch.GetRaw(L"c", L"d", &type, &bytes));
  EXPECT_EQ(type, static_cast<DWORD>(REG_DWORD));
  EXPECT_EQ(bytes, std::string("\xFE\xFF\xFF\xFF", 4));

  // Unlike the string and DWORD writes, the binary write does not create a missing key.
  EXPECT_FALSE(reg.SetBinaryValue(scratch.Path() + L"\\d", L"b", L"ab"));
  EXPECT_FALSE(scratch.KeyExists(L"d"));
  EXPECT_TRUE(reg.SetBinaryValue(scratch.Path(), L"b", std::wstring(L"\x00\xFF", 2)));
  EXPECT_EQ(reg.GetBinaryValue(scratch.Path(), L"b").ToText(), std::wstring(L"\x00\xFF", 2));
  // A character above 0xFF does not fit in a byte, so the binary write refuses the whole text.
  EXPECT_FALSE(reg.SetBinaryValue(scratch.Path(), L"w", L"\x100")) << "no byte";

  // A missing key gives an Empty result, while a missing value in an existing key gives false.
  EXPECT_EQ(reg.KeyValueExist(scratch.Path() + L"\\none", L"s").kind(), RegResult::Kind::Empty);
  EXPECT_EQ(reg.KeyValueExist(scratch.Path() + L"\\a\\b", L"none"), RegResult::Boolean(false));
  EXPECT_TRUE(reg.KeyValueExist(scratch.Path() + L"\\a\\b", L"s").IsTrue());
  EXPECT_TRUE(reg.DeleteKeyValue(scratch.Path() + L"\\a\\b", L"s"));
  // A key that still has a sub key cannot be deleted, so the child must go first.
  EXPECT_FALSE(reg.DeleteKey(scratch.Path() + L"\\a")) << "still has a sub key";
  EXPECT_TRUE(reg.DeleteKey(scratch.Path() + L"\\a\\b"));
  EXPECT_TRUE(reg.CreateKey(scratch.Path() + L"\\e"));
  EXPECT_TRUE(reg.KeyExist(scratch.Path() + L"\\e").IsTrue());
}

TEST(RegistryFunctions, WarningBoxesOnlyWhenAskedFor) {
  testsupport::ScratchKey scratch;
  platform::SetProgramTitle(L"Pimsel");
  RegistryFunctions reg;
  Fake().Reset();
  // With warnings off, these failures show no box.
  EXPECT_FALSE(reg.DeleteKey(scratch.Path() + L"\\missing"));
  reg.GetDWordValue(scratch.Path(), L"missing");
  EXPECT_TRUE(Fake().messages.empty());

  reg.SetDisplayErrorMsg(true);
  EXPECT_FALSE(reg.DeleteKey(scratch.Path() + L"\\missing"));
  // With warnings on, the failed delete shows one Bad Key Name box with OK and an exclamation
  // icon, and KeyExist adds none.
  reg.KeyExist(scratch.Path() + L"\\missing");  // never a box
  ASSERT_EQ(Fake().messages.size(), 1u);
  EXPECT_EQ(Fake().messages[0].text, L"Bad Key Name");
  EXPECT_EQ(Fake().messages[0].type, static_cast<UINT>(MB_OK | MB_ICONEXCLAMATION));
}

TEST(RegValueHelpers, TextsStayTextAndAnyLengthReads) {
  testsupport::ScratchKey scratch;
  const std::wstring sub = scratch.SubKey();
  // Texts that look like numbers, a text with a leading space and the empty text are all stored as
  // REG_SZ.
  for (const wchar_t* text : {L"1", L"0", L"10", L" 1", L"", L"Ada Lovelace"}) {
    ASSERT_TRUE(tweaks::WriteRegValue(HKEY_CURRENT_USER, sub, L"RegisteredOwner", text));
    DWORD type = 0;
    std::string bytes;
    ASSERT_TRUE(scratch.GetRaw(L"", L"RegisteredOwner", &type, &bytes));
    EXPECT_EQ(type, static_cast<DWORD>(REG_SZ)) << testing::PrintToString(std::wstring(text));
    EXPECT_EQ(tweaks::ReadRegValue(HKEY_CURRENT_USER, sub, L"RegisteredOwner"), text);
  }
  // A value that holds an environment reference keeps its type and is not expanded.
  scratch.SetString(L"", L"Notice", L"%USERNAME%", REG_EXPAND_SZ);
  // Writing over a REG_EXPAND_SZ value keeps that type and stores the text unexpanded.
  ASSERT_TRUE(tweaks::WriteRegValue(HKEY_CURRENT_USER, sub, L"Notice", L"%COMPUTERNAME% only"));
  DWORD type = 0;
  std::string bytes;
  ASSERT_TRUE(scratch.GetRaw(L"", L"Notice", &type, &bytes));
  EXPECT_EQ(type, static_cast<DWORD>(REG_EXPAND_SZ));
  EXPECT_EQ(tweaks::ReadRegValue(HKEY_CURRENT_USER, sub, L"Notice"), L"%COMPUTERNAME% only");

  // A missing key is created by the write.
  ASSERT_TRUE(tweaks::WriteRegValue(HKEY_CURRENT_USER, sub + L"\\Winlogon", L"LegalNoticeText", L"Hi"));
  EXPECT_EQ(tweaks::ReadRegValue(HKEY_CURRENT_USER, sub + L"\\Winlogon", L"LegalNoticeText"), L"Hi");

  const std::wstring longText(3000, L'n');
  scratch.SetString(L"", L"long", longText);
  // Text after an embedded null is dropped, so this value reads back as ab.
  scratch.SetString(L"", L"cut", std::wstring(L"ab\0cd", 5));
  // A DWORD reads as its decimal text, while the binary and multi-string values read as empty
  // text.
  scratch.SetDword(L"", L"number", 4096);
  const unsigned char raw[] = {1, 2};
  scratch.SetRaw(L"", L"binary", REG_BINARY, raw, sizeof raw);
  scratch.SetString(L"", L"multi", std::wstring(L"a\0b\0", 4), REG_MULTI_SZ);
  struct Read {
    std::wstring key, name, text;
    bool readable;
  };
  const Read reads[] = {
      {sub, L"long", longText, true},   {sub, L"cut", L"ab", true},       {sub, L"number", L"4096", true},
      {sub, L"binary", L"", true},      {sub, L"multi", L"", true},       {sub, L"none", L"", true},
      {sub + L"\\none", L"x", L"", true},
  };
  // Every row, including a missing value and a missing key, reports readable as true, so this flag
  // cannot tell a missing value from a present one.
  for (const Read& r : reads) {
    bool readable = false;
    EXPECT_EQ(tweaks::ReadRegValue(HKEY_CURRENT_USER, r.key, r.name, &readable), r.text) << testing::PrintToString(r.name);
    EXPECT_EQ(readable, r.readable);
  }
}
