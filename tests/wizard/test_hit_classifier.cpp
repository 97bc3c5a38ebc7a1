// Classification as a table: walker hit -> detected-error row, or no row.
#include <gtest/gtest.h>

#include <optional>

#include "engine/scan_ignore_list.h"
#include "engine/scan_path_rules.h"
#include "platform/language.h"
#include "wizard/hit_classifier.h"
#include "wizard/scan_results.h"
#include "wizard_fixture_files.h"

namespace {

using wizard::Risk;
using wizard::WalkerHit;

// Drives wizard::ClassifyWalkerHit with tables of walker hits and checks, for each, whether a row
// comes out and, if so, its risk text, root, sub key, value name, data, description and category.
// Paths under H exist through the suite's fixture files, while G never exists, so hits naming G
// are the broken ones. Check runs every table once alone and twice within one
// engine::ScanPathFacts, and all passes must agree. Further tests cover file extension rows,
// ignore lists under a class's other names, severity order and WOW64 key names.
const wizardtest::FixtureFiles kFiles{L"C:\\ClvFixTable", L"clvfix_table_wow.dll"};
const std::wstring H = L"C:\\ClvFixTable";  // exists, with the fixture files
const std::wstring G = L"C:\\ClvFixGone";   // never exists

const std::wstring CU = L"HKEY_CURRENT_USER", LM = L"HKEY_LOCAL_MACHINE", CR = L"HKEY_CLASSES_ROOT",
                   US = L"HKEY_USERS";
const std::wstring kCuRun = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";
const std::wstring kLmRun = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run";
const std::wstring kWowRun = L"SOFTWARE\\WOW6432Node\\Microsoft\\Windows\\CurrentVersion\\Run";
const std::wstring kShared = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\SharedDlls";
const std::wstring kFolders = L"Software\\Microsoft\\Windows\\CurrentVersion\\Installer\\Folders";
const std::wstring kUninst = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\ClvApp";
const std::wstring kWowUninst = L"SOFTWARE\\WOW6432Node\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\ClvApp";
const std::wstring kFonts = L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Fonts";
const std::wstring kHelp = L"SOFTWARE\\Microsoft\\Windows\\Help";
const std::wstring kHtmlHelp = L"SOFTWARE\\Microsoft\\Windows\\HTML Help";
const std::wstring kAppPaths = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\clv.exe";
const std::wstring kEvents = L"AppEvents\\Schemes\\Apps\\ClvApp\\ClvEvent\\.Current";
const std::wstring kTools = L"SOFTWARE\\Microsoft\\Shared Tools\\ClvTool";
const std::wstring kUserShell = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders";
const std::wstring kShell = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";

// The wanted row: its risk, the language entry number whose platform::Lang text must equal
// Error_Description, and its category.
struct Expect {
  Risk risk;
  int entry;
  int category;
};

// scanCategory is the category the hit is judged under; an empty row means no row may result. As
// the cases read, a hit gives its data before its value name, then the sub key and the root.
struct Case {
  const char* what;
  int scanCategory;
  WalkerHit hit;
  std::optional<Expect> row;
};

// system32 under the Windows folder from engine::SystemPaths; the case names say the fixture's wow
// file lives only in SysWOW64, so naming it here tests how each view reads the path.
std::wstring Sys32() { return engine::SystemPaths().WindowsDir + L"\\system32"; }

class HitClassification : public ::testing::Test {
 protected:
  // The fixture files are created once for the suite and removed after it.
  static void SetUpTestSuite() { kFiles.SetUp(); }
  static void TearDownTestSuite() { kFiles.TearDown(); }

  // Each table is judged as single calls, then twice within one scan's facts (cold, then with the
  // paths known): the answers must not differ.
  void Check(const std::vector<Case>& cases) {
    CheckOnce(cases);
    // facts is never passed to the classifier; only its lifetime spans the two later passes, the
    // second cold and the third after the same paths were looked up.
    const engine::ScanPathFacts facts;
    CheckOnce(cases);
    CheckOnce(cases);
  }
  void CheckOnce(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.what);
      auto row = wizard::ClassifyWalkerHit(c.hit, c.scanCategory);
      // A wrong yes or no ends this pass through ASSERT, since the field checks below need a row.
      ASSERT_EQ(row.has_value(), c.row.has_value());
      if (!row) continue;
      EXPECT_EQ(row->Risk_Level, wizard::RiskText(c.row->risk));
      EXPECT_EQ(row->HKEY_Root, c.hit.Reg_Root_Key);
      EXPECT_EQ(row->Sub_Key, c.hit.Sub_Key);
      // Value_Name drops one leading backslash while ExactName keeps the name as read: Key_Name
      // "\Tool" gives Value_Name "Tool" and ExactName "\Tool".
      std::wstring name = c.hit.Key_Name;
      if (!name.empty() && name[0] == L'\\') name.erase(0, 1);
      EXPECT_EQ(row->Value_Name, name);
      EXPECT_EQ(row->ExactName(), c.hit.Key_Name);  // the backup and the delete take the name as read
      EXPECT_EQ(row->Value_Data, c.hit.Value_Data);
      // The description must be the entry's language text and not empty, so the language texts
      // must be loaded when these tests run.
      EXPECT_EQ(row->Error_Description, platform::Lang(c.row->entry));
      EXPECT_FALSE(row->Error_Description.empty());
      EXPECT_EQ(row->Category, c.row->category);
    }
  }
};

// Only a missing program given with a drive path gives a row; OptionalComponents in any case,
// Synchronization Manager, data naming MobSync, sub keys, values below RunOnceEx, bare names such
// as ctfmon.exe and network shares give none. The Run key test ignores case, so RUNONCE in
// capitals still counts, and blank data is broken.
TEST_F(HitClassification, StartupRule) {
  // Every broken Run entry, in any of the Run keys, is High with entry 1024 and category 1.
  const Expect high{Risk::High, 1024, 1};
  // The fixture wow file named through system32 gives no row in either view, while a path missing
  // everywhere is reported from the 32-bit view too.
  Check({
      {"missing program with arguments", 1, {1, G + L"\\start.exe /min", L"A", kCuRun, CU}, high},
      {"existing program in quotes", 1, {1, L"\"" + H + L"\\present.exe\" /x", L"A", kCuRun, CU}, {}},
      {"program named without .exe", 1, {2, H + L"\\present", L"A", kLmRun, LM}, {}},
      {"empty data", 1, {2, L"   ", L"A", kLmRun, LM}, high},
      {"OptionalComponents", 1, {2, G + L"\\x.exe", L"optionalcomponents", kLmRun, LM}, {}},
      {"Synchronization Manager", 1, {2, G + L"\\x.exe", L"Synchronization Manager", kLmRun, LM}, {}},
      {"mobsync", 1, {2, G + L"\\MobSync.exe /logon", L"A", kLmRun, LM}, {}},
      {"a sub key of a Run key", 1, {0, L"*", L"Sub", kCuRun, CU}, {}},
      {"a value below RunOnceEx", 1, {2, G + L"\\x.exe", L"A", kLmRun + L"OnceEx\\0001", LM}, {}},
      {"Runonce in other case", 1, {2, G + L"\\x.exe", L"A", L"SOFTWARE\\MICROSOFT\\WINDOWS\\CURRENTVERSION\\RUNONCE", CU},
       high},
      {"no drive path at all", 1, {2, L"ctfmon.exe", L"A", kLmRun, LM}, {}},
      {"64-bit view: file only in SysWOW64", 1, {2, Sys32() + L"\\clvfix_table_wow.dll", L"A", kLmRun, LM}, {}},
      {"32-bit view: file only in SysWOW64", 1, {2, Sys32() + L"\\clvfix_table_wow.dll", L"A", kWowRun, LM}, {}},
      {"32-bit view: missing everywhere", 1, {2, G + L"\\w.exe", L"A", kWowRun, LM}, high},
      {"a name with a leading backslash keeps it", 1, {2, G + L"\\tool.exe", L"\\Tool", kCuRun, CU}, high},
      {"a program on a network share", 1, {2, L"\"\\\\srv\\s\\C:\\x.exe\"", L"A", kCuRun, CU}, {}},
  });
}

// SharedDlls name the file in the value name; only a plain drive path that is missing counts, even
// after a leading backslash, while tokens, network, device and relative names and a drive that is
// absent (Q:) give no row.
TEST_F(HitClassification, DirectTests) {
  // A User Shell Folders path with %USERPROFILE% is judged, so %USERPROFILE%\ClvFixGone gives a
  // row, but one holding an unset variable gives none; sub key hits never do.
  Check({
      {"SharedDlls missing", 2, {1, L"0x00000001(1)", G + L"\\s.dll", kShared, LM}, Expect{Risk::High, 1025, 2}},
      {"SharedDlls with leading backslash", 2, {1, L"0x00000001(1)", L"\\" + G + L"\\s.dll", kShared, LM},
       Expect{Risk::High, 1025, 2}},
      {"SharedDlls existing", 2, {1, L"0x00000001(1)", H + L"\\present.dll", kShared, LM}, {}},
      {"SharedDlls written with a token", 2, {1, L"0x00000001(1)", L"%SystemRoot%\\notepad.exe", kShared, LM}, {}},
      {"SharedDlls network path", 2, {1, L"0x00000001(1)", L"\\\\server\\share\\s.dll", kShared, LM}, {}},
      {"SharedDlls device path", 2, {1, L"0x00000001(1)", L"\\\\.\\" + G + L"\\s.dll", kShared, LM}, {}},
      {"SharedDlls absent drive", 2, {1, L"0x00000001(1)", L"Q:\\ClvFixGone\\s.dll", kShared, LM}, {}},
      {"SharedDlls relative name", 2, {1, L"0x00000001(1)", L"s.dll", kShared, LM}, {}},
      {"Installer folder missing", 3, {1, L"", G + L"\\F\\", kFolders, LM}, Expect{Risk::High, 1026, 3}},
      {"Installer folder existing", 3, {1, L"", H + L"\\", kFolders, LM}, {}},
      {"Shell folder missing", 11, {2, G + L"\\Pics", L"P", kShell, LM}, Expect{Risk::High, 1034, 11}},
      {"Shell folder existing", 11, {2, H, L"P", kShell, LM}, {}},
      {"User shell folder missing", 11, {2, L"%USERPROFILE%\\ClvFixGone", L"P", kUserShell, LM},
       Expect{Risk::High, 1034, 11}},
      {"User shell folder existing", 11, {2, L"%USERPROFILE%", L"P", kUserShell, LM}, {}},
      {"User shell folder with an unknown variable", 11, {2, L"%USERPROFILE%\\%CLVFIX_UNSET%", L"P", kUserShell, LM},
       {}},
      {"a sub key of a shell folders key", 11, {0, L"*", L"%windir%", kShell, LM}, {}},
  });
}

// Help values name the file and the data its folder; a folder without its trailing backslash still
// finds the file, so H with clvfix_valid.hlp gives no row.
TEST_F(HitClassification, HelpAndFonts) {
  // Help rows are Low and font rows High.
  const Expect help{Risk::Low, 1030, 7};
  const Expect font{Risk::High, 1029, 6};
  // A bare font file name is judged and a full path is judged as written; a relative folder,
  // network or device path, a token and a sub key give no row.
  Check({
      {"help file missing", 7, {2, G + L"\\", L"clvfix_broken.hlp", kHelp, LM}, help},
      {"help file existing, folder without backslash", 7, {2, H, L"clvfix_valid.hlp", kHelp, LM}, {}},
      {"html help existing", 7, {2, H + L"\\", L"clvfix_valid.chm", kHtmlHelp, LM}, {}},
      {"html help missing", 7, {2, H, L"clvfix_gone.chm", kHtmlHelp, LM}, help},
      {"a sub key of the help key", 7, {0, L"*", L"ClvSub", kHelp, LM}, {}},
      {"a value below a help sub key", 7, {2, G, L"x.hlp", kHelp + L"\\ClvSub", LM}, {}},
      {"font file name missing", 6, {1, L"clvfix_missing.ttf", L"ClvFix Broken (TrueType)", kFonts, LM}, font},
      {"font with full path existing", 6, {1, H + L"\\font.ttf", L"ClvFix Valid (TrueType)", kFonts, LM}, {}},
      {"font with full path missing", 6, {1, G + L"\\f.ttf", L"ClvFix Gone (TrueType)", kFonts, LM}, font},
      {"a sub key of the fonts key", 6, {0, L"*", L"ClvSub", kFonts, LM}, {}},
      {"font on a network share", 6, {1, L"\\\\server\\share\\fonts\\net.ttf", L"ClvFix Net (TrueType)", kFonts, LM}, {}},
      {"font on a device", 6, {1, L"\\\\.\\C:\\ClvFixGone\\dev.ttf", L"ClvFix Dev (TrueType)", kFonts, LM}, {}},
      {"font written with a token, existing", 6, {1, L"%SystemRoot%\\notepad.exe", L"ClvFix Tok (TrueType)", kFonts, LM}, {}},
      {"font with a relative folder", 6, {1, L"sub\\clvfix_missing.ttf", L"ClvFix Rel (TrueType)", kFonts, LM}, {}},
      {"help file named by a network path", 7, {2, G + L"\\", L"\\\\server\\share\\x.hlp", kHelp, LM}, {}},
      {"help folder on a network share", 7, {2, L"\\\\server\\share", L"x.hlp", kHelp, LM}, {}},
  });
}

// The same product icon is Medium through HKEY_CLASSES_ROOT but High through the machine-wide
// Software\Classes name. In App Paths with two paths joined by ';' a present first path does not
// keep a missing last one from giving a row.
TEST_F(HitClassification, DataAndLastPathRules) {
  // A System32 path naming the fixture wow file counts as present for the 32-bit uninstall key,
  // type libraries, the 32-bit COM server and a SharedDlls entry; a hit whose key no rule of its
  // category takes gives no row.
  Check({
      {"installer product via HKCR", 3, {2, G + L"\\i.ico", L"ProductIcon", L"Installer\\Products\\ClvP", CR},
       Expect{Risk::Medium, 1026, 3}},
      {"installer product via HKLM", 3,
       {2, G + L"\\i.ico", L"ProductIcon", L"SOFTWARE\\Classes\\Installer\\Products\\ClvP", LM},
       Expect{Risk::High, 1026, 3}},
      {"uninstall missing", 4, {2, G + L"\\u.exe /S", L"UninstallString", kUninst, LM}, Expect{Risk::High, 1027, 4}},
      {"uninstall icon existing", 4, {2, H + L"\\present.exe,0", L"DisplayIcon", kUninst, LM}, {}},
      {"uninstall on a network share", 4, {2, L"\\\\srv\\s\\u.exe", L"UninstallString", kUninst, LM}, {}},
      {"32-bit uninstall of a SysWOW64 file", 4,
       {2, L"%SystemRoot%\\system32\\clvfix_table_wow.dll", L"DisplayIcon", kWowUninst, LM}, {}},
      {"32-bit uninstall missing", 4, {2, G + L"\\u.exe", L"UninstallString", kWowUninst, LM},
       Expect{Risk::High, 1027, 4}},
      {"app path missing", 8, {2, G + L"\\a.exe", L"", kAppPaths, LM}, Expect{Risk::High, 1031, 8}},
      {"app path, last of two paths missing", 8, {2, H + L"\\present.exe;" + G + L"\\b", L"Path", kAppPaths, LM},
       Expect{Risk::High, 1031, 8}},
      {"app path existing", 8, {2, H + L"\\present.exe", L"", kAppPaths, LM}, {}},
      {"app event missing", 9, {2, G + L"\\d.wav", L"", kEvents, CU}, Expect{Risk::High, 1032, 9}},
      {"app event of the default user", 9, {2, G + L"\\d.wav", L"", L".DEFAULT\\" + kEvents, US},
       Expect{Risk::High, 1032, 9}},
      {"app event existing", 9, {2, H + L"\\ding.wav", L"", kEvents, CU}, {}},
      {"app event on a device", 9, {2, L"\\\\.\\" + G + L"\\d.wav", L"", kEvents, CU}, {}},
      {"app path on a network share, quoted", 8, {2, L"\"\\\\srv\\s\\C:\\a.exe\"", L"", kAppPaths, LM}, {}},
      {"COM server missing", 12, {2, G + L"\\c.dll", L"", L"CLSID\\{C1}\\InprocServer32", CR},
       Expect{Risk::High, 1035, 12}},
      {"type library missing", 12, {2, G + L"\\t.tlb", L"", L"TypeLib\\{C1}\\1.0\\0\\win32", CR},
       Expect{Risk::High, 1035, 12}},
      {"32-bit type library in SysWOW64", 12,
       {2, Sys32() + L"\\clvfix_table_wow.dll", L"", L"TypeLib\\{C1}\\1.0\\0\\win32", CR}, {}},
      {"shared DLL of a 32-bit installer", 2,
       {1, L"0x00000001(1)", L"%windir%\\System32\\clvfix_table_wow.dll", kShared, LM}, {}},
      {"32-bit COM server in SysWOW64", 12,
       {2, Sys32() + L"\\clvfix_table_wow.dll", L"", L"Wow6432Node\\CLSID\\{C1}\\InprocServer32", CR}, {}},
      {"a key that no rule takes", 1, {2, G + L"\\x.exe", L"A", L"Software\\ClvVendor", CU}, {}},
  });
}

// A missing path counts whether it is the value name or the data, giving the same High row; key
// hits and device paths do not.
TEST_F(HitClassification, SharedToolsAndDeepScan) {
  const Expect tools{Risk::High, 1033, 10};
  // Under the deep scan risk follows the file: a document or a path held in the value name is
  // Medium, a .sys driver in any case or an .ocx with arguments High. The deep rule applies even
  // to a Run key, which gives Medium here, not the High of category 1.
  Check({
      {"shared tool name missing", 10, {1, G + L"\\t.dll", G + L"\\t.dll", kTools, LM}, tools},
      {"shared tool data missing", 10, {2, G + L"\\t.dll", G + L"\\t.dll", kTools, LM}, tools},
      {"shared tool existing", 10, {2, H + L"\\present.dll", L"Path", kTools, LM}, {}},
      {"shared tool key hit", 10, {0, L"*", L"%windir%", kTools, LM}, {}},
      {"shared tool named by a device path", 10, {1, L"x", L"\\\\.\\" + G + L"\\t.dll", kTools, LM}, {}},
      {"deep: value named by a device path", 14, {1, L"x", L"\\\\.\\" + G + L"\\n.exe", L"SOFTWARE\\ClvVendor", CU}, {}},
      {"deep: value named by a network path", 14, {1, L"x", L"\\\\srv\\C:\\n.exe", L"SOFTWARE\\ClvVendor", CU}, {}},
      {"deep: missing document", 14, {2, G + L"\\doc.txt", L"Last", L"SOFTWARE\\ClvVendor", CU},
       Expect{Risk::Medium, 1011, 14}},
      {"deep: missing driver", 14, {2, G + L"\\DRV.SYS", L"Drv", L"SOFTWARE\\ClvVendor", CU},
       Expect{Risk::High, 1011, 14}},
      {"deep: missing control with arguments", 14, {2, G + L"\\x.ocx /s", L"Ctl", L"CLSID\\{C1}", CR},
       Expect{Risk::High, 1011, 14}},
      {"deep: value name missing", 14, {1, L"x", G + L"\\named.exe", L"SOFTWARE\\ClvVendor", CU},
       Expect{Risk::Medium, 1011, 14}},
      {"deep: existing", 14, {2, H + L"\\present.exe", L"P", L"SOFTWARE\\ClvVendor", CU}, {}},
      {"deep: key hit", 14, {0, L"*", L"%TEMP%", L"SOFTWARE\\ClvVendor", CU}, {}},
      {"deep: the Run key is judged by the deep rule", 14, {2, G + L"\\x.exe", L"A", kCuRun, CU},
       Expect{Risk::Medium, 1011, 14}},
      {"deep: per-user 32-bit class in SysWOW64", 14,
       {2, Sys32() + L"\\clvfix_table_wow.dll", L"", L"Software\\Classes\\Wow6432Node\\CLSID\\{C1}", CU}, {}},
  });
}

// File extension rows come from their own classifier and are whole-key rows with empty name and
// data and Medium risk; a value row from ClassifyWalkerHit is not a whole-key row.
TEST_F(HitClassification, FileExtensionHitIsAWholeKeyRow) {
  auto row = wizard::ClassifyFileExtHit(L"", L"", L"Software\\X\\FileExts\\.clv\\OpenWithList", CU);
  EXPECT_EQ(row.Risk_Level, wizard::RiskText(Risk::Medium));
  EXPECT_EQ(row.Sub_Key, L"Software\\X\\FileExts\\.clv\\OpenWithList");
  EXPECT_EQ(row.Value_Name, L"");
  EXPECT_EQ(row.Value_Data, L"");
  EXPECT_EQ(row.Error_Description, platform::Lang(1028));
  EXPECT_TRUE(row.IsWholeKey());
  auto value = wizard::ClassifyWalkerHit({2, G + L"\\a.exe", L"", kAppPaths, LM}, 8);
  ASSERT_TRUE(value);
  EXPECT_FALSE(value->IsWholeKey());
}

// The ignore list names the class under HKEY_CLASSES_ROOT\CLSID and the type library under the
// machine-wide Software\Classes; hits under the other names, machine-wide, per-user or merged,
// must still give no row, while an unlisted class does.
TEST_F(HitClassification, IgnoredClassesUnderTheirOtherName) {
  engine::ReplaceIgnoreLists({L"HKEY_CLASSES_ROOT\\CLSID\\{IGN}", L"HKEY_LOCAL_MACHINE\\Software\\Classes\\TypeLib\\{IGN}"},
                             {}, {});
  Check({
      {"machine-wide name of an ignored class", 14,
       {2, G + L"\\c.dll", L"", L"Software\\Classes\\CLSID\\{IGN}\\InprocServer32", LM}, {}},
      {"per-user name of an ignored class", 14,
       {2, G + L"\\c.dll", L"", L"Software\\Classes\\CLSID\\{IGN}\\InprocServer32", CU}, {}},
      {"merged name of an ignored type library", 12, {2, G + L"\\t.tlb", L"", L"TypeLib\\{IGN}\\1.0", CR}, {}},
      {"another class", 14, {2, G + L"\\c.dll", L"", L"Software\\Classes\\CLSID\\{C2}", LM},
       Expect{Risk::High, 1011, 14}},
  });
  // Dropping the lists returns later tests to an empty ignore state.
  engine::DropIgnoreLists();
}

// Low is 1 and High 3, so a larger index means a more severe row; with all three texts empty, an
// empty text gives 1.
TEST(RiskLevels, SeverityComparesLowFirst) {
  // RiskLevels returns a reference, so assigning to it replaces the texts for every later caller.
  wizard::RiskLevels() = {L"High", L"Medium", L"Low"};
  EXPECT_EQ(wizard::SeverityIndex(L"Low"), 1);
  EXPECT_EQ(wizard::SeverityIndex(L"Medium"), 2);
  EXPECT_EQ(wizard::SeverityIndex(L"High"), 3);
  wizard::RiskLevels() = {L"", L"", L""};
  EXPECT_EQ(wizard::SeverityIndex(L""), 1);
  // Reloading restores the loaded risk texts for the tests that run after this one.
  wizard::LoadRiskLevelTexts();
}

// WOW6432Node counts in any case as a whole path element at the start, middle or end, but not as
// part of a longer name like Wow6432NodeX; WithoutWow64Node drops that element with its separator,
// so "Software\Classes\Wow6432Node" becomes "Software\Classes".
TEST(Wow64View, KeyNamesAndReading) {
  EXPECT_TRUE(wizard::IsWow64ViewKey(L"SOFTWARE\\WOW6432Node\\Microsoft\\Windows\\CurrentVersion\\Run"));
  EXPECT_TRUE(wizard::IsWow64ViewKey(L"Wow6432Node\\CLSID\\{x}"));
  EXPECT_TRUE(wizard::IsWow64ViewKey(L"Software\\Classes\\Wow6432Node"));
  EXPECT_FALSE(wizard::IsWow64ViewKey(L"SOFTWARE\\Wow6432NodeX\\Run"));
  EXPECT_EQ(wizard::WithoutWow64Node(L"SOFTWARE\\WOW6432Node\\Microsoft"), L"SOFTWARE\\Microsoft");
  EXPECT_EQ(wizard::WithoutWow64Node(L"Wow6432Node\\CLSID"), L"CLSID");
  EXPECT_EQ(wizard::WithoutWow64Node(L"Software\\Classes\\Wow6432Node"), L"Software\\Classes");
  // Loaded first so that SystemPaths().WindowsDir is filled before this test reads it.
  engine::LoadSystemPaths();
  const std::wstring win = engine::SystemPaths().WindowsDir;
  // %SystemRoot%\System32 becomes the Windows folder's SysWOW64 with the rest of the path kept; a
  // path outside System32 comes back unchanged.
  EXPECT_EQ(wizard::path_tests::Wow64Reading(L"%SystemRoot%\\System32\\x.dll"), win + L"\\SysWOW64\\x.dll");
  EXPECT_EQ(wizard::path_tests::Wow64Reading(L"C:\\Other\\x.dll"), L"C:\\Other\\x.dll");
}

}  // namespace
