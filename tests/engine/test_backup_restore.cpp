#include <gtest/gtest.h>

#include "engine/backup_restore.h"
#include "support/fake_services.h"
#include "support/scratch_key.h"

using engine::DeleteRegEntry;
using engine::RestoreRegEntry;
using testsupport::ScratchKey;

namespace {

DWORD ValueCount(const ScratchKey& s, const std::wstring& rel) {
  HKEY k = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, (s.SubKey() + L"\\" + rel).c_str(), 0, KEY_READ, &k) != ERROR_SUCCESS)
    return 0xFFFFFFFF;
  DWORD n = 0;
  RegQueryInfoKeyW(k, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &n, nullptr, nullptr, nullptr, nullptr);
  RegCloseKey(k);
  return n;
}

std::wstring StringValue(const ScratchKey& s, const std::wstring& rel, const std::wstring& name, DWORD* type) {
  std::string bytes;
  if (!s.GetRaw(rel, name, type, &bytes)) return L"<missing>";
  std::wstring text(reinterpret_cast<const wchar_t*>(bytes.data()), bytes.size() / 2);
  while (!text.empty() && text.back() == L'\0') text.pop_back();
  return text;
}

}  // namespace

TEST(RestoreRegEntry, EntryKinds) {
  ScratchKey s;
  const std::wstring root = L"HKEY_CURRENT_USER";
  const std::wstring sub = s.SubKey() + L"\\New\\Deep";
  DWORD type = 0;

  // Empty name and data: the key only, no value; a missing key is created.
  EXPECT_TRUE(RestoreRegEntry(root, sub, L"", L"", false));
  EXPECT_TRUE(s.KeyExists(L"New\\Deep"));
  EXPECT_EQ(ValueCount(s, L"New\\Deep"), 0u);

  // "@" (also with blanks) is the default value; with empty data it is the default value, not the key.
  for (const wchar_t* at : {L"@", L" @ "}) {
    EXPECT_TRUE(RestoreRegEntry(root, sub, at, L"D", false));
    EXPECT_EQ(StringValue(s, L"New\\Deep", L"", &type), L"D");
  }
  EXPECT_TRUE(RestoreRegEntry(root, sub, L"@", L"", false));
  EXPECT_EQ(StringValue(s, L"New\\Deep", L"", &type), L"");
  EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));

  // Typed data with the exact name: "@" is then a value of that name, and the default stays.
  engine::TypedData named{false, {{L"@", REG_SZ, {'n', 0, 0, 0}}}};
  named.nameKnown = true;
  EXPECT_TRUE(RestoreRegEntry(root, sub, L"@", L"n", false, &named));
  EXPECT_EQ(StringValue(s, L"New\\Deep", L"@", &type), L"n");
  EXPECT_EQ(StringValue(s, L"New\\Deep", L"", &type), L"");

  // A value into a key that no longer exists: the key comes back first; written as a string.
  EXPECT_TRUE(RestoreRegEntry(root, s.SubKey() + L"\\Gone", L"v", L"C:\\x.dll", false));
  EXPECT_EQ(StringValue(s, L"Gone", L"v", &type), L"C:\\x.dll");
  EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));

  // With typed data the recorded type and bytes are written.
  const DWORD seven = 7;
  const engine::TypedData typed{false, {{L"", REG_DWORD, {7, 0, 0, 0}}}};
  EXPECT_TRUE(RestoreRegEntry(root, s.SubKey() + L"\\Typed", L"n", L"7", false, &typed));
  std::string bytes;
  ASSERT_TRUE(s.GetRaw(L"Typed", L"n", &type, &bytes));
  EXPECT_EQ(type, static_cast<DWORD>(REG_DWORD));
  EXPECT_EQ(bytes, std::string(reinterpret_cast<const char*>(&seven), 4));
}

TEST(RestoreRegEntry, NeverWritesARoot) {
  ScratchKey s;
  for (const engine::TypedData* typed : {static_cast<const engine::TypedData*>(nullptr)}) {
    EXPECT_FALSE(RestoreRegEntry(L"HKEY_CURRENT_USER", L"", L"SuiteTestsRootValue", L"x", false, typed));
    EXPECT_FALSE(RestoreRegEntry(L"HKEY_CURRENT_USER", L"", L"", L"", true, typed));
  }
  const engine::TypedData key{true, {{L"SuiteTestsRootValue", REG_SZ, {}}}};
  EXPECT_FALSE(RestoreRegEntry(L"HKEY_CURRENT_USER", L"", L"", L"", true, &key));
  HKEY hkcu = nullptr;
  ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, nullptr, 0, KEY_READ, &hkcu), ERROR_SUCCESS);
  EXPECT_NE(RegQueryValueExW(hkcu, L"SuiteTestsRootValue", nullptr, nullptr, nullptr, nullptr), ERROR_SUCCESS);
  RegCloseKey(hkcu);
  EXPECT_TRUE(testsupport::Fake().messages.empty());
}

TEST(DeleteRegEntry, EntryKinds) {
  ScratchKey s;
  const std::wstring root = L"HKEY_CURRENT_USER";
  auto path = [&](const wchar_t* rel) { return s.SubKey() + L"\\" + rel; };

  // "@" with empty data is the default value, never the key.
  s.SetString(L"A", L"", L"d");
  s.SetString(L"A", L"keep", L"k");
  EXPECT_TRUE(DeleteRegEntry(root, path(L"A"), L"@", L"", false));
  EXPECT_TRUE(s.KeyExists(L"A"));
  EXPECT_FALSE(s.ValueExists(L"A", L""));
  EXPECT_TRUE(s.ValueExists(L"A", L"keep"));

  // A named value.
  EXPECT_TRUE(DeleteRegEntry(root, path(L"A"), L"keep", L"k", false));
  EXPECT_FALSE(s.ValueExists(L"A", L"keep"));

  // Typed data with the exact name: "@" is a value of that name, even with empty data.
  s.SetString(L"A", L"", L"d");
  s.SetString(L"A", L"@", L"");
  engine::TypedData named{false, {{L"@", REG_SZ, {0, 0}}}};
  named.nameKnown = true;
  EXPECT_TRUE(DeleteRegEntry(root, path(L"A"), L"@", L"", false, &named));
  EXPECT_FALSE(s.ValueExists(L"A", L"@"));
  EXPECT_TRUE(s.ValueExists(L"A", L""));

  // Empty name and data, or the key-only flag: the key itself, but never its sub-keys.
  s.CreateKey(L"B");
  EXPECT_TRUE(DeleteRegEntry(root, path(L"B"), L"", L"", false));
  EXPECT_FALSE(s.KeyExists(L"B"));
  s.SetString(L"C\\Child", L"v", L"x");
  EXPECT_FALSE(DeleteRegEntry(root, path(L"C"), L"anything", L"x", true));
  EXPECT_TRUE(s.KeyExists(L"C\\Child"));
  EXPECT_TRUE(DeleteRegEntry(root, path(L"C\\Child"), L"anything", L"x", true));
  EXPECT_FALSE(s.KeyExists(L"C\\Child"));

  // Never a root, nor the parent that a key path cut at a NUL would name.
  EXPECT_FALSE(DeleteRegEntry(root, L"", L"", L"", true));
  EXPECT_FALSE(DeleteRegEntry(root, L"", L"v", L"x", false));
  s.SetString(L"D", L"v", L"x");
  const std::wstring cut = path(L"D") + std::wstring(L"\0E", 2);
  EXPECT_FALSE(DeleteRegEntry(root, cut, L"", L"", true));
  EXPECT_FALSE(DeleteRegEntry(root, cut, L"v", L"x", false));
  EXPECT_FALSE(RestoreRegEntry(root, cut, L"v", L"y", false));
  DWORD type = 0;
  EXPECT_EQ(StringValue(s, L"D", L"v", &type), L"x");
}

namespace {
// Zeros in the vector's spare room just after its data.
void ZerosAfter(std::vector<BYTE>* data) {
  const size_t size = data->size();
  data->resize(size + 16, 0);
  data->resize(size);
  ASSERT_GE(data->capacity(), size + 16);
}
}  // namespace

// A string stored without its closing NUL comes back with exactly its bytes, even and odd lengths
// whose last byte is 0 alike: the registry adds a NUL to the length whenever the character just
// after the given bytes is 0, and here the memory after the data holds zeros.
TEST(RestoreRegEntry, StringsWithoutTheirClosingNulComeBackWithTheSameBytes) {
  ScratchKey s;
  const std::string even("a\0b\0c\0", 6), odd("a\0b\0c\0\0", 7);
  engine::TypedData whole{true, {}};
  std::vector<std::pair<std::wstring, std::string>> want;
  for (const DWORD type : {DWORD{REG_SZ}, DWORD{REG_EXPAND_SZ}, DWORD{REG_MULTI_SZ}}) {
    for (const std::string& bytes : {even, odd}) {
      SCOPED_TRACE(testing::Message() << "type " << type << ", " << bytes.size() << " bytes");
      const std::wstring name = std::to_wstring(type) + L"-" + std::to_wstring(bytes.size());
      engine::TypedData typed;
      typed.nameKnown = true;
      typed.values.push_back({name, type, std::vector<BYTE>(bytes.begin(), bytes.end())});
      ZerosAfter(&typed.values[0].data);
      whole.values.push_back(typed.values[0]);
      ZerosAfter(&whole.values.back().data);
      EXPECT_TRUE(RestoreRegEntry(L"HKEY_CURRENT_USER", s.SubKey() + L"\\V", name, L"", false, &typed));
      DWORD got = 0;
      std::string stored;
      ASSERT_TRUE(s.GetRaw(L"V", name, &got, &stored));
      EXPECT_EQ(got, type);
      EXPECT_EQ(stored, bytes);
      want.emplace_back(name, bytes);
    }
  }
  // A whole key writes each of its values the same way.
  EXPECT_TRUE(RestoreRegEntry(L"HKEY_CURRENT_USER", s.SubKey() + L"\\K", L"", L"", true, &whole));
  for (const auto& [name, bytes] : want) {
    DWORD type = 0;
    std::string stored;
    ASSERT_TRUE(s.GetRaw(L"K", name, &type, &stored));
    EXPECT_EQ(stored, bytes) << std::string(name.begin(), name.end());
  }
}
