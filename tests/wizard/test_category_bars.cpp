// The pre-count sizes each category bar with exactly the steps the category's searches raise,
// 32-bit twin keys included and shared twins left out, on a registry of the test's own.
#include <gtest/gtest.h>
#include <windows.h>
#include <winternl.h>

#include <map>
#include <string>

#include "engine/engine_state.h"
#include "engine/registry_key_identity.h"
#include "engine/scan_counters.h"
#include "engine/scan_ignore_list.h"
#include "engine/scan_key_counter.h"
#include "engine/scan_state.h"
#include "platform/reg_key.h"
#include "support/predef_override.h"
#include "support/scratch_key.h"
#include "wizard/category_runner.h"

namespace {

// Creates the key path if needed and writes a REG_SZ value. The size includes the terminator:
// "C:\x" is 4 characters plus 1, times 2 bytes, which is 10.
void Value(HKEY root, const std::wstring& path, const wchar_t* name, const wchar_t* data = L"C:\\x") {
  platform::RegKey key;
  ASSERT_EQ(key.Create(root, path, KEY_WRITE), ERROR_SUCCESS);
  const DWORD bytes = static_cast<DWORD>((wcslen(data) + 1) * sizeof(wchar_t));
  ASSERT_EQ(RegSetValueExW(key.get(), name, 0, REG_SZ, reinterpret_cast<const BYTE*>(data), bytes), ERROR_SUCCESS);
}

// Creates an empty key, parents included.
void Key(HKEY root, const std::wstring& path) {
  platform::RegKey key;
  ASSERT_EQ(key.Create(root, path, KEY_WRITE), ERROR_SUCCESS);
}

// A registry symbolic link, as 64-bit Windows makes a Wow6432Node key that both views share.
class RegLink {
 public:
  // Names the target by its kernel object path, creates a volatile link key under parent, and
  // writes that path into SymbolicLinkValue without a terminator.
  RegLink(HKEY root, const std::wstring& parent, const std::wstring& name, const std::wstring& targetPath) {
    const std::wstring target = engine::KeyObjectName(root, targetPath);
    EXPECT_FALSE(target.empty());
    platform::RegKey up;
    EXPECT_EQ(up.Create(root, parent, KEY_ALL_ACCESS), ERROR_SUCCESS);
    HKEY raw = nullptr;
    EXPECT_EQ(RegCreateKeyExW(up.get(), name.c_str(), 0, nullptr, REG_OPTION_CREATE_LINK | REG_OPTION_VOLATILE,
                              KEY_ALL_ACCESS | KEY_CREATE_LINK, nullptr, &raw, nullptr),
              ERROR_SUCCESS);
    link_ = platform::RegKey(raw);
    EXPECT_EQ(RegSetValueExW(link_.get(), L"SymbolicLinkValue", 0, REG_LINK,
                             reinterpret_cast<const BYTE*>(target.data()),
                             static_cast<DWORD>(target.size() * sizeof(wchar_t))),
              ERROR_SUCCESS);
  }
  ~RegLink() {
    // The link itself goes, not the key it leads to.
    using NtDeleteKeyFn = LONG(NTAPI*)(HANDLE);
    // Deletes through the link's own handle, which refers to the link key.
    const auto del = reinterpret_cast<NtDeleteKeyFn>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "NtDeleteKey")));
    if (del && link_) del(link_.get());
  }

 private:
  platform::RegKey link_;
};

// The scan window's side: counts the steps of the count event the running search advances by.
class StepCounter : public engine::ScanEngEvents, public engine::FileExtEvents, public wizard::CategoryHost {
 public:
  // -1 until SetProgressSource names which count event feeds the bar.
  std::int32_t source = -1;
  double steps = 0;
  std::int32_t maximum = -1;

  // Each event adds one step only when it is the current source; the bool comparison counts as 1
  // or 0.
  void MainKeysCount(double) override { steps += source == wizard::kProgressMainKeys; }
  void TotalValuesCount(double) override { steps += source == wizard::kProgressTotalValues; }
  void TotalKeysCount(double) override { steps += source == wizard::kProgressTotalKeys; }
  void SetProgressSource(std::int32_t s) override { source = s; }
  // Keeps the last maximum a category bar was reset to.
  void ResetCategoryBar(std::int32_t max) override { maximum = max; }
  void FillBars() override {}
  engine::FileExtEvents* FileExtOwner() override { return this; }
};

class CategoryBars : public testing::Test {
 protected:
  void SetUp() override {
    engine::ResetState();
    // Empty ignore lists, so nothing found is filtered out.
    engine::ReplaceIgnoreLists({}, {}, {});
  }
  void TearDown() override { engine::ResetState(); }
  std::wstring Sub(const wchar_t* rel) const { return sk.SubKey() + L"\\" + rel; }

  // Members are built in declaration order after sk and destroyed in reverse, so
  // HKEY_CURRENT_USER's override is undone first.
  testsupport::ScratchKey sk;
  // HKEY_CURRENT_USER last: the others are opened through it.
  testsupport::PredefOverride lm{HKEY_LOCAL_MACHINE, Sub(L"LM")};
  testsupport::PredefOverride cr{HKEY_CLASSES_ROOT, Sub(L"CR")};
  testsupport::PredefOverride u{HKEY_USERS, Sub(L"U")};
  testsupport::PredefOverride cu{HKEY_CURRENT_USER, Sub(L"CU")};
};

const wchar_t kCv[] = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\";
const wchar_t kWowCv[] = L"SOFTWARE\\WOW6432Node\\Microsoft\\Windows\\CurrentVersion\\";

std::wstring Cv(const wchar_t* rest) { return kCv + std::wstring(rest); }
std::wstring WowCv(const wchar_t* rest) { return kWowCv + std::wstring(rest); }

TEST_F(CategoryBars, EachBarMaximumIsTheStepsItsSearchesRaise) {
  const HKEY LM = HKEY_LOCAL_MACHINE, CU = HKEY_CURRENT_USER, CR = HKEY_CLASSES_ROOT;
  // Value-counted keys hold values only at their own level; the first-level and all-keys
  // categories have deeper keys, which their bars count as their searches step.
  Value(CU, L"Software\\Microsoft\\Windows\\CurrentVersion\\Run", L"a");
  Value(CU, L"Software\\Microsoft\\Windows\\CurrentVersion\\Runonce", L"b");
  Value(LM, Cv(L"Run"), L"c");
  // The WOW6432Node twin keys are separate keys, so their values are counted too.
  Value(LM, WowCv(L"Run"), L"c32");
  Value(LM, WowCv(L"Run"), L"d32");
  Value(LM, WowCv(L"RunOnceEx"), L"e32");
  Value(LM, Cv(L"SharedDlls"), L"C:\\a.dll");
  Value(LM, Cv(L"SharedDlls"), L"C:\\b.dll");
  Key(CR, L"Installer\\Products\\P1\\SourceList");
  Key(LM, L"SOFTWARE\\Classes\\Installer\\Products\\P2");
  Key(LM, L"SOFTWARE\\Classes\\Installer\\Products\\P3");
  Value(LM, Cv(L"Installer\\Folders"), L"C:\\f\\");
  Key(LM, Cv(L"Uninstall\\A\\B"));
  Key(LM, Cv(L"Uninstall\\C"));
  Key(LM, WowCv(L"Uninstall\\D\\E\\F"));
  Key(CU, L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\FileExts\\.a");
  Key(CU, L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\FileExts\\.b\\OpenWithList");
  Value(LM, L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Fonts", L"F1");
  Value(LM, L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Fonts", L"F2");
  Value(LM, L"SOFTWARE\\Microsoft\\Windows\\Help", L"a.hlp");
  Value(LM, L"SOFTWARE\\WOW6432Node\\Microsoft\\Windows\\HTML Help", L"b.chm");
  Key(LM, Cv(L"App Paths\\x.exe\\Sub"));
  Key(LM, WowCv(L"App Paths\\y.exe"));
  Key(CU, L"AppEvents\\Schemes\\Apps\\a");
  Key(HKEY_USERS, L".DEFAULT\\AppEvents\\Schemes\\Apps\\b");
  Key(HKEY_USERS, L".DEFAULT\\AppEvents\\Schemes\\Apps\\c");
  Key(LM, L"SOFTWARE\\Microsoft\\Shared Tools\\T\\U");
  Value(LM, L"SOFTWARE\\Microsoft\\Shared Tools\\T", L"Path");
  Value(LM, Cv(L"Explorer\\Shell Folders"), L"s1");
  Value(LM, Cv(L"Explorer\\User Shell Folders"), L"s2");
  Key(CR, L"CLSID\\c1\\InprocServer32");
  Key(CR, L"Wow6432Node\\CLSID\\c2");
  Key(CR, L"TypeLib\\t1");
  Key(CR, L"SOFTWARE\\s1");
  Value(LM, Cv(L"SideBySide\\PatchedComponents"), L"p1");
  // The 32-bit view of Shared Tools is the native key itself: searched and counted once.
  RegLink shared(LM, L"SOFTWARE\\WOW6432Node\\Microsoft", L"Shared Tools", L"SOFTWARE\\Microsoft\\Shared Tools");
  ASSERT_TRUE(engine::IsSameKey(LM, L"SOFTWARE\\WOW6432Node\\Microsoft\\Shared Tools", L"SOFTWARE\\Microsoft\\Shared Tools"));

  // The sum of all category bars must equal the quick-scan key count less one.
  const double total = engine::RegKeysCountCM().Get_QuickScan_KeysCount() - 1;
  // Startup's 6, for example: a and b under HKCU, c under the native Run key, and c32, d32 and e32
  // under the 32-bit keys.
  const std::map<std::int32_t, double> expected = {
      {wizard::kCatStartup, 6}, {wizard::kCatSharedDlls, 2}, {wizard::kCatInstall, 4},  {wizard::kCatAddRemove, 6},
      {wizard::kCatFileExt, 2}, {wizard::kCatFonts, 2},      {wizard::kCatHelp, 2},     {wizard::kCatAppPath, 2},
      {wizard::kCatAppEvents, 3}, {wizard::kCatSharedTools, 2}, {wizard::kCatShellFolders, 2},
      {wizard::kCatActiveX, 3},
      // HKCR SOFTWARE: s1; HKCU SOFTWARE: Microsoft; HKLM Explorer: the two folder keys; one
      // patched component.
      {wizard::kCatSoftLoc, 1 + 1 + 2 + 1},
  };

  double allSteps = 0;
  for (const wizard::ScanCategoryInfo& category : wizard::ScanCategories()) {
    StepCounter host;
    // A fresh walker for each category, as the scan run uses.
    engine::RegVelmora_ScanEngCM own(&host);
    engine::Scan().ScanCategory = category.code;
    EXPECT_TRUE(wizard::RunCategory(category, own, host));
    // Each bar's maximum must equal the steps its searches actually raised.
    EXPECT_EQ(host.maximum, host.steps) << category.code;
    EXPECT_EQ(host.steps, expected.at(category.code)) << category.code;
    allSteps += host.steps;
  }
  EXPECT_EQ(allSteps, total);
}

}  // namespace
