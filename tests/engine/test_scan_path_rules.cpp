/*
 * Tests the rules that turn a registry value's data into a local path worth checking and judge
 * whether that path is missing. Single predicates (protected names, environment tokens, skipped
 * value names, local-path shape) run over tables through ExpectEach. The PathRules fixture builds
 * a real folder tree under the temp folder and runs ExtractDataPath, then IsLocalPath and
 * JudgePath, on table rows: once alone and twice inside one ScanPathFacts, so cached answers must
 * match fresh ones. SingleRules pins the Windows folder to C:\\WINDOWS so the lower steps (token
 * expansion, choice of the last path, cuts at separators and invalid characters) give fixed
 * strings. A last test loads the system folders from the platform and from registry values it
 * edits and then restores.
 */
#include <gtest/gtest.h>
#include <windows.h>
#include <shlobj.h>

#include <string>
#include <vector>

#include "engine/scan_path_rules.h"
#include "engine/scan_system_paths.h"
#include "platform/advanced_registry.h"
#include "platform/text_case.h"
#include "support/fake_services.h"

namespace {

// One table row: input text and the answer the predicate must give.
struct TextCase {
  const wchar_t* text;
  bool expected;
};

// Streams the text on failure, so a failing row names itself.
void ExpectEach(bool (*rule)(const std::wstring&), std::initializer_list<TextCase> cases) {
  for (const auto& c : cases) EXPECT_EQ(rule(c.text), c.expected) << c.text;
}

TEST(WalkerFilters, ProtectedNames) {
  // Names are found inside a full command line and in any case, as the SVCHOST and IEXPLORE rows
  // show; a token needs both its percent signs, and a near name such as svc-host.exe is not
  // enough.
  ExpectEach(engine::IsProtectedName, {
      {L"C:\\WINDOWS\\system32\\SVCHOST.EXE -k netsvcs", true},
      {L"%clrversion%", true},
      {L"C:\\pagefile.sys", true},
      {L"RunDll32.exe shell32.dll,Control_RunDLL", true},
      {L"C:\\Programme\\gemeinsame dateien\\x.dll", true},
      {L"C:\\Program Files\\Outlook Express\\msimn.exe", true},
      {L"C:\\Program Files\\internet explorer\\IEXPLORE.EXE", true},
      {L"C:\\App\\svc-host.exe", false},
      {L"%CLRVERSION", false},
      {L"", false},
  });
}

TEST(WalkerFilters, EnvironmentTokens) {
  // Only a fixed set of names counts, in any case, and only when closed by a percent sign with no
  // blank inside; %LOCALAPPDATA% and %ProgramFiles(x86)% are outside the set.
  ExpectEach(engine::HasEnvToken, {
      {L"%systemroot%\\x", true},      {L"%SystemRoot\\x", false},          {L"x %WINDIR%", true},
      {L"%ProgramFilesPath%\\a", true}, {L"%MEDIAPATHUNEXPANDED%", true},   {L"%AllUsersProfile%", true},
      {L"%TMP%", true},                {L"%LOCALAPPDATA%\\x", false},        {L"%ProgramFiles(x86)%\\a", false},
      {L"% windir%", false},           {L"", false},                         {L"%%", false},
  });
}

TEST(WalkerFilters, SkippedValueNames) {
  // Surrounding spaces are ignored but a tab is not; the rest must equal SourcePath or Directory
  // as a whole, in any case.
  ExpectEach(engine::IsSkippedValueName, {
      {L" directory ", true}, {L"SOURCEPATH", true}, {L"SourcePath2", false},
      {L"Source Path", false}, {L"\tDirectory", false}, {L"", false},
  });
}

// ---------------------------------------------------------------------------------------------
// Path derivation against a small fixture tree on drive C:.

std::wstring ReplaceAll(std::wstring text, const std::wstring& from, const std::wstring& to) {
  // Searching resumes after the inserted text, so a replacement that contains from is not replaced
  // again; "{F}\\{F}" gets root_ twice.
  for (size_t at = text.find(from); at != std::wstring::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

std::wstring Env(const wchar_t* name) {
  wchar_t buffer[4096];
  // GetEnvironmentVariableW returns 0 for an unset variable and, when the value does not fit, the
  // size it needs, which is at least the buffer's; both cases give an empty string.
  const DWORD n = GetEnvironmentVariableW(name, buffer, 4096);
  return n > 0 && n < 4096 ? std::wstring(buffer, n) : std::wstring();
}

class PathRules : public testing::Test {
 protected:
  // Builds the tree once per suite; the folder name carries the process id, so two runs at once do
  // not share it.
  static void SetUpTestSuite() {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    root_ = std::wstring(temp) + L"PathRules" + std::to_wstring(GetCurrentProcessId());
    // Parents come before children, so each CreateDirectoryW finds its parent; Old App stays
    // empty.
    for (const wchar_t* dir : {L"", L"\\App", L"\\Old App", L"\\Program Files", L"\\Program Files\\Live",
                               L"\\System", L"\\Long Folder Name"})
      CreateDirectoryW((root_ + dir).c_str(), nullptr);
    for (const wchar_t* file : {L"\\App\\app.exe", L"\\App\\tool.exe", L"\\App\\a b.exe", L"\\App\\lib.dll",
                                L"\\Program Files\\Live\\live.exe", L"\\System\\shell.dll",
                                L"\\Long Folder Name\\Long File Name.exe"}) {
      // CREATE_ALWAYS makes an empty file; only its existence matters, so the handle is closed at
      // once.
      HANDLE h = CreateFileW((root_ + file).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
      CloseHandle(h);
      created_.push_back(root_ + file);
    }
    // Fills SystemPaths(), which Expand reads for {W}.
    engine::LoadSystemPaths();
  }
  static void TearDownTestSuite() {
    // Files first, then folders from deepest to root_, since a folder must be empty to be removed.
    for (const auto& file : created_) DeleteFileW(file.c_str());
    for (const wchar_t* dir : {L"\\Long Folder Name", L"\\System", L"\\Program Files\\Live", L"\\Program Files",
                               L"\\Old App", L"\\App", L""})
      RemoveDirectoryW((root_ + dir).c_str());
  }
  // {F} is the fixture folder, {W} the Windows folder.
  static std::wstring Expand(const std::wstring& text) {
    return ReplaceAll(ReplaceAll(text, L"{F}", root_), L"{W}", engine::SystemPaths().WindowsDir);
  }
  // '-' nothing to report, 'M' missing, 'E' exists, 'U' never judged.
  static char Verdict(const std::wstring& derived) {
    // An empty derivation, or text without the local-path shape, means nothing to report, and
    // JudgePath is not asked.
    if (derived.empty() || !engine::IsLocalPath(derived)) return '-';
    switch (engine::JudgePath(derived)) {
      case engine::PathState::Missing: return 'M';
      case engine::PathState::Exists: return 'E';
      default: return 'U';
    }
  }
  struct Row {
    const wchar_t* data;
    const wchar_t* derived;
    char verdict;
  };
  // Each table is judged as single calls, then twice within one scan's facts (cold, then with the
  // paths known): the answers must not differ.
  void Check(const std::vector<Row>& rows) {
    CheckOnce(rows, "");
    // The facts live until Check returns, so the last two passes share them: the first fills them
    // and the second reads them.
    const engine::ScanPathFacts facts;
    CheckOnce(rows, " (scan, cold)");
    CheckOnce(rows, " (scan, paths known)");
  }
  void CheckOnce(const std::vector<Row>& rows, const char* pass) {
    for (const auto& row : rows) {
      const std::wstring data = Expand(row.data);
      const std::wstring derived = engine::ExtractDataPath(data);
      // Both the derived text and the verdict must match; the pass name tells which of the three
      // runs failed.
      EXPECT_EQ(derived, Expand(row.derived)) << data << pass;
      EXPECT_EQ(Verdict(derived), row.verdict) << data << pass;
    }
    // The fake services record any message box; none may appear for any row.
    EXPECT_TRUE(testsupport::Fake().messages.empty()) << "a box was shown";
  }

  static std::wstring root_;
  static std::vector<std::wstring> created_;
};
std::wstring PathRules::root_;
std::vector<std::wstring> PathRules::created_;

TEST_F(PathRules, DerivesPathsAndVerdicts) {
  // An existing file or folder derives nothing; a missing one derives its path with 'M'. Arguments
  // are dropped after a quoted path, or at a blank after the last dot, so Old App keeps its inner
  // blank; after rundll32, and before a ",-152" resource number, the part before the comma is
  // taken; "launcher.exe ..." yields the path that follows it.
  Check({
      // Empty, existing, plain missing.
      {L"", L"", '-'},
      {L"   ", L"", '-'},
      {L"{F}\\App\\app.exe", L"", '-'},
      {L"{F}\\App\\gone.exe", L"{F}\\App\\gone.exe", 'M'},
      {L"{F}\\App", L"", '-'},
      // Quotes and arguments.
      {L"\"{F}\\App\\app.exe\" /background", L"", '-'},
      {L"\"{F}\\Program Files\\Gone\\app.exe\" /background", L"{F}\\Program Files\\Gone\\app.exe", 'M'},
      {L"\"{F}\\App\\gone.exe\" \"%1\"", L"{F}\\App\\gone.exe", 'M'},
      {L"\"\"", L"", '-'},
      {L"{F}\\Program Files\\Gone\\app.exe -silent", L"{F}\\Program Files\\Gone\\app.exe", 'M'},
      {L"{F}\\Program Files\\Live\\live.exe -silent", L"", '-'},
      {L"{F}\\Old App\\tool.exe %1", L"{F}\\Old App\\tool.exe", 'M'},
      {L"{F}\\App\\a b.exe x", L"", '-'},
      {L"{F}\\App\\gone.exe /S:1", L"{F}\\App\\gone.exe", 'M'},
      {L"launcher.exe {F}\\App\\gone.exe", L"{F}\\App\\gone.exe", 'M'},
      // rundll32 forms and resource references.
      {L"rundll32.exe {F}\\System\\foo.dll,Start", L"{F}\\System\\foo.dll", 'M'},
      {L"rundll32.exe {F}\\System\\shell.dll,Start", L"", '-'},
      {L"{F}\\System\\shell.dll,-152", L"", '-'},
      {L"{F}\\System\\gone.dll,-152", L"{F}\\System\\gone.dll", 'M'},
      // Doubled backslashes.
      {L"C:\\\\App\\\\x.exe", L"C:\\App\\x.exe", 'M'},
      // Nothing to derive.
      {L"{F}\\App\\x.exe;D:\\y.dll", L"", '-'},
      {L"foo.dll", L"", '-'},
      {L":\\x.exe", L"", '-'},
      {L"C:\\$gone\\x.exe", L"C:\\$gone\\x.exe", '-'},  // not the shape of a local path
      // Cuts after dots and backslashes.
      {L"{F}\\App.old\\sub", L"{F}\\App.old", 'M'},
      {L"{F}\\Game (2006)\\game.exe", L"{F}\\Game (2006)\\game.exe", 'M'},
      {L"{F}\\My-App\\gone.exe", L"{F}\\My-App\\gone.exe", 'M'},
  });
}

TEST_F(PathRules, EverySeparatorCuts) {
  // Each mark ends the path where it stands after ".exe": a missing target still gives 'M', and
  // "app.exe..bak" cut at ".." is the existing app.exe, so nothing is reported.
  Check({
      {L"{F}\\App\\gone.exe..bak", L"{F}\\App\\gone.exe", 'M'},
      {L"{F}\\App\\app.exe..bak", L"", '-'},
      {L"{F}\\App\\gone.dll,Entry", L"{F}\\App\\gone.dll", 'M'},
      {L"{F}\\App\\gone.exe %1", L"{F}\\App\\gone.exe", 'M'},
      {L"{F}\\App\\gone.exe~1", L"{F}\\App\\gone.exe", 'M'},
      {L"{F}\\App\\gone.exe`x", L"{F}\\App\\gone.exe", 'M'},
      {L"{F}\\App\\gone.exe+x", L"{F}\\App\\gone.exe", 'M'},
      {L"{F}\\App\\gone.exe=x", L"{F}\\App\\gone.exe", 'M'},
      {L"{F}\\App\\gone.exe@x", L"{F}\\App\\gone.exe", 'M'},
      {L"{F}\\App\\gone.exe-x", L"{F}\\App\\gone.exe", 'M'},
      {L"{F}\\App\\gone.exe!x", L"{F}\\App\\gone.exe", 'M'},
      {L"{F}\\App\\gone.exe#x", L"{F}\\App\\gone.exe", 'M'},
      {L"{F}\\App\\gone.exe$x", L"{F}\\App\\gone.exe", 'M'},
      {L"{F}\\App\\gone.exe^x", L"{F}\\App\\gone.exe", 'M'},
      {L"{F}\\App\\gone.exe&x", L"{F}\\App\\gone.exe", 'M'},
      {L"{F}\\App\\gone.exe(x", L"{F}\\App\\gone.exe", 'M'},
      {L"{F}\\App\\gone.exe)x", L"{F}\\App\\gone.exe", 'M'},
      {L"{F}\\App\\gone.exe{x", L"{F}\\App\\gone.exe", 'M'},
      {L"{F}\\App\\gone.exe}x", L"{F}\\App\\gone.exe", 'M'},
      {L"{F}\\App\\gone.exe[x", L"{F}\\App\\gone.exe", 'M'},
      {L"{F}\\App\\gone.exe]x", L"{F}\\App\\gone.exe", 'M'},
      {L"{F}\\App\\gone.exe x", L"{F}\\App\\gone.exe", 'M'},
      {L"{F}\\App\\gone.x^.exe", L"{F}\\App\\gone.x", 'M'},      // "^." after the first dot
      {L"{F}\\App\\a.b^c^.e", L"{F}\\App\\a.b", 'M'},            // "^" again, after the "^." cut
      {L"{F}\\App\\gone.exe;x", L"{F}\\App\\gone.exe", 'M'},
      {L"{F}\\App\\gone;x.exe", L"{F}\\App\\gone", 'M'},         // second ";" pass: after the backslash
      {L"{F}\\App\\gone.exe|x", L"{F}\\App\\gone.exe", 'M'},     // characters no path holds
      {L"{F}\\App\\gone.exe<x", L"{F}\\App\\gone.exe", 'M'},
      {L"{F}\\App\\gone.exe>x", L"{F}\\App\\gone.exe", 'M'},
      {L"{F}\\App\\gone.exe*", L"{F}\\App\\gone.exe", 'M'},
      {L"{F}\\App\\lib,x", L"{F}\\App\\lib", 'M'},               // "lib" alone is not "lib.dll"
  });
}

TEST_F(PathRules, NetworkDeviceAndLongPathForms) {
  Check({
      {L"\\\\server\\share\\app.exe", L"", '-'},
      {L"\\\\server\\share\\app.exe {F}\\App\\gone.cfg", L"", '-'},
      {L"  \"\\\\server\\share\\app.exe\" {F}\\App\\gone.cfg", L"", '-'},
      {L"//server/share/app.exe", L"", '-'},
      {L"\\\\.\\pipe\\x", L"", '-'},
      {L"\\\\.\\{F}\\App\\gone.exe", L"", '-'},
      {L"\\\\?\\UNC\\server\\share\\x.exe", L"", '-'},
      {L"\\\\?\\Volume{00000000-0000-0000-0000-000000000000}\\x.exe", L"", '-'},
      {L"\\\\?\\{F}\\App\\app.exe", L"", '-'},
      {L"\\\\?\\{F}\\App\\gone.exe", L"{F}\\App\\gone.exe", 'M'},
  });
  // Each of these forms is left unjudged: shares, device prefixes, relative, rooted and
  // drive-relative paths.
  for (const wchar_t* path : {L"\\\\server\\share\\x.exe", L"\\\\.\\C:\\x.exe", L"\\\\?\\UNC\\s\\x", L"relative\\x.exe",
                              L"\\rooted\\x.exe", L"C:x.exe"})
    EXPECT_EQ(engine::JudgePath(path), engine::PathState::Unjudged) << path;
  EXPECT_EQ(engine::JudgePath(Expand(L"\\\\?\\{F}\\App\\app.exe")), engine::PathState::Exists);
  EXPECT_FALSE(engine::IsMissingLocalPath(L"\\\\server\\share\\gone.exe"));
  // A drive letter the machine does not have: the medium may only be away.
  if (GetDriveTypeW(L"Q:\\") == DRIVE_NO_ROOT_DIR) {
    // The path is still derived, only never reported missing; the check is skipped where the
    // machine has a Q: drive.
    EXPECT_EQ(engine::ExtractDataPath(L"Q:\\Games\\game.exe -x"), L"Q:\\Games\\game.exe");
    EXPECT_FALSE(engine::IsMissingLocalPath(L"Q:\\Games\\game.exe"));
  }
}

TEST_F(PathRules, EnvironmentTokensAreExpandedBeforeTheTest) {
  // TEMP must be set: the %TEMP% rows below compare against its value.
  const std::wstring tempVar = Env(L"TEMP");
  ASSERT_FALSE(tempVar.empty());
  // Last component of root_: the fixture folder's name inside the temp folder.
  const std::wstring fixtureName = root_.substr(root_.find_last_of(L'\\') + 1);
  // Two variables the scan has no token for; the rows show them expanded for the existence test
  // but left as written in the derived text, as in {F}\\%PRAPP%\\gone.exe.
  SetEnvironmentVariableW(L"PRFIXTURE", root_.c_str());
  SetEnvironmentVariableW(L"PRAPP", L"App");
  Check({
      {L"%SystemRoot%\\system32\\kernel32.dll", L"", '-'},
      {L"%windir%\\system32\\pr_gone.exe", L"{W}\\system32\\pr_gone.exe", 'M'},
      {L"%SYSTEMROOT%\\system32\\pr_gone.exe /x", L"{W}\\system32\\pr_gone.exe", 'M'},
      // A token the scan does not know itself, still expanded before the test.
      {L"%PRFIXTURE%\\App\\app.exe", L"", '-'},
      {L"{F}\\%PRAPP%\\app.exe", L"", '-'},
      {L"{F}\\%PRAPP%\\gone.exe", L"{F}\\%PRAPP%\\gone.exe", 'M'},
      {L"{F}\\%PR_NOT_SET%\\app.exe", L"", '-'},  // cannot be resolved: not judged
      {L"%PR_NOT_SET%\\x.exe", L"", '-'},
  });
  // The direct calls show the token resolved inside JudgePath, and an unset one leaving the path
  // unjudged.
  EXPECT_EQ(engine::JudgePath(Expand(L"{F}\\%PRAPP%\\app.exe")), engine::PathState::Exists);
  EXPECT_EQ(engine::JudgePath(Expand(L"{F}\\%PR_NOT_SET%\\app.exe")), engine::PathState::Unjudged);
  // %TEMP% holds the fixture's parent folder.
  const std::wstring viaTemp = L"%TEMP%\\" + fixtureName + L"\\App\\";
  EXPECT_EQ(engine::ExtractDataPath(viaTemp + L"app.exe"), L"");
  // A known token is expanded in the derived text itself: %TEMP% comes back as the variable's
  // value.
  EXPECT_EQ(engine::ExtractDataPath(viaTemp + L"gone.exe -a"), tempVar + L"\\" + fixtureName + L"\\App\\gone.exe");
  // Tokens of unset variables can leave nothing at all: no path and no box.
  const std::wstring tmp = Env(L"TMP");
  // With TMP unset, %TMP% expands to nothing, so "%TMP%%TMP%" becomes an empty string; TMP is put
  // back right after.
  SetEnvironmentVariableW(L"TMP", nullptr);
  EXPECT_EQ(engine::ExtractDataPath(L"%TMP%%TMP%"), L"");
  SetEnvironmentVariableW(L"TMP", tmp.empty() ? nullptr : tmp.c_str());
  EXPECT_TRUE(testsupport::Fake().messages.empty());
  // Removes the two helper variables again.
  SetEnvironmentVariableW(L"PRFIXTURE", nullptr);
  SetEnvironmentVariableW(L"PRAPP", nullptr);
}

TEST_F(PathRules, ShortNames) {
  const std::wstring longName = root_ + L"\\Long Folder Name\\Long File Name.exe";
  wchar_t shortName[MAX_PATH] = {};
  // Needs an 8.3 name; the two assertions stop the test where the volume gives none.
  ASSERT_GT(GetShortPathNameW(longName.c_str(), shortName, MAX_PATH), 0u);
  const std::wstring shortPath = shortName;
  ASSERT_NE(shortPath.find(L'~'), std::wstring::npos) << shortPath;
  const std::wstring shortFolder = shortPath.substr(0, shortPath.find_last_of(L'\\'));
  // Each "~" of a short name comes before the last dot, unlike "gone.exe~1", so it is not cut
  // there: the existing file derives nothing, and a missing file in the short folder is derived
  // whole.
  EXPECT_EQ(engine::ExtractDataPath(shortPath + L" /run"), L"");
  EXPECT_EQ(engine::ExtractDataPath(shortFolder + L"\\gone.exe /run"), shortFolder + L"\\gone.exe");
  EXPECT_TRUE(engine::IsMissingLocalPath(shortFolder + L"\\gone.exe"));
}

// A scan learns once that a folder is missing and answers for the paths inside it; paths the
// system rewrites before looking (dots, blanks, devices, doubled backslashes) are still asked.
TEST_F(PathRules, ScanFactsAnswerAsTheSystemDoes) {
  // Paths the system rewrites: ".." and "." segments, trailing dots and blanks, device names such
  // as nul and con, doubled backslashes and forward slashes; several reach existing files through
  // the missing Gone folder.
  const std::vector<std::wstring> paths = {
      L"{F}\\Gone", L"{F}\\Gone\\x.exe", L"{F}\\Gone\\Deeper\\x.exe", L"{F}\\Gone\\..\\App\\app.exe",
      L"{F}\\Gone\\.\\x.exe", L"{F}\\Gone.\\App", L"{F}\\App.\\app.exe", L"{F}\\App\\app.exe.",
      L"{F}\\App\\app.exe ", L"{F}\\Gone\\nul", L"{F}\\Gone\\con.txt", L"{F}\\Gone\\\\..\\App\\app.exe",
      L"{F}\\Gone\\..\\\\App\\app.exe", L"{F}\\Gone/../App/app.exe", L"{F}\\Gone\\x\\..\\..\\App",
      L"{F}\\App\\app.exe\\..\\tool.exe", L"{F}\\App\\app.exe\\x", L"{F}\\Old App\\..\\App\\tool.exe"};
  // Verdicts without facts: the reference the cached answers must equal.
  std::vector<engine::PathState> alone;
  for (const auto& p : paths) alone.push_back(engine::JudgePath(Expand(p)));
  // Gone is missing, yet Gone\\..\\App\\app.exe exists, so facts that answered for every path
  // below Gone would differ at index 3.
  EXPECT_EQ(alone[0], engine::PathState::Missing);
  EXPECT_EQ(alone[3], engine::PathState::Exists);
  {
    const engine::ScanPathFacts facts;
    // Pass 0 fills the facts and pass 1 answers from them; both must equal the reference.
    for (int pass = 0; pass < 2; ++pass)
      for (size_t i = 0; i < paths.size(); ++i)
        EXPECT_EQ(engine::JudgePath(Expand(paths[i])), alone[i]) << paths[i] << L" pass " << pass;
  }
  // What a scan learnt is dropped with it: the next one sees a folder made in between.
  const std::wstring made = Expand(L"{F}\\Made");
  {
    const engine::ScanPathFacts facts;
    // This scan learns that Made is missing; the folder is then created while these facts are
    // alive.
    EXPECT_EQ(engine::JudgePath(made + L"\\x"), engine::PathState::Missing);
    ASSERT_TRUE(CreateDirectoryW(made.c_str(), nullptr));
  }
  {
    const engine::ScanPathFacts facts;
    // A new ScanPathFacts starts empty, so Made is asked again and found.
    EXPECT_EQ(engine::JudgePath(made), engine::PathState::Exists);
  }
  RemoveDirectoryW(made.c_str());
}

TEST_F(PathRules, CheckProgramExistTrimsAndAddsExtensions) {
  // Blanks at both ends are trimmed, and the trimmed path is written back to the argument.
  std::wstring path = Expand(L" {F}\\App\\tool ");
  // tool has no extension; tool.exe exists, so the check succeeds.
  EXPECT_TRUE(engine::CheckProgramExist(path));
  EXPECT_EQ(path, Expand(L"{F}\\App\\tool"));
  path = Expand(L"{F}\\App\\lib");
  // lib is found as lib.dll.
  EXPECT_TRUE(engine::CheckProgramExist(path));
  path = Expand(L"{F}\\App\\tool.exe");  // tool.exe.exe and tool.exe.dll are tested
  EXPECT_FALSE(engine::CheckProgramExist(path));
  path = L"\\\\server\\share\\tool";       // never probed, never missing
  EXPECT_TRUE(engine::CheckProgramExist(path));
}

// ---------------------------------------------------------------------------------------------
// The single rules, with the Windows folder taken as C:\WINDOWS.

class SingleRules : public testing::Test {
 protected:
  // Keeps a copy of the loaded folders and pins the Windows folder and drive, so expected strings
  // do not depend on the machine; TearDown puts the copy back.
  void SetUp() override {
    saved_ = engine::SystemPaths();
    engine::SystemPaths().WindowsDir = L"C:\\WINDOWS";
    engine::SystemPaths().WindowsDrive = L"C:";
  }
  void TearDown() override { engine::SystemPaths() = saved_; }
  engine::SystemFolders saved_;
};

TEST_F(SingleRules, LocalPathShape) {
  ExpectEach(engine::IsLocalPath, {
      {L"C:\\", true},      {L"c:\\x", true},      {L"z:\\Program Files", true}, {L"C:\\ x", false},
      {L"C:\\*x", false},   {L"C:\\\\x", false},   {L"C:\\?", false},            {L"C:\\^", false},
      {L"C:\\%TEMP%", false}, {L"C:\\<", false},   {L"C:\\>", false},            {L"C:\\$x", false},
      {L"Z:\\#", false},    {L"1:\\x", false},     {L"C:x", false},              {L"C:/x", false},
      {L"", false},         {L"C:", false},        {L"\\\\?\\C:\\x", false},
  });
}

TEST_F(SingleRules, ExpandsTheSeventeenTokens) {
  // Folders without an environment variable of their own are set directly on SystemPaths().
  engine::SystemFolders& f = engine::SystemPaths();
  f.CommonFilesFolder = L"C:\\CF";
  f.DeviceFolder = L"C:\\DEV";
  f.MediaFolder = L"C:\\MEDIA";
  f.WallPaperFolder = L"C:\\WP";
  // All three Program Files tokens read this variable; the real value is restored at the end.
  SetEnvironmentVariableW(L"ProgramFiles", L"C:\\PF");
  const std::wstring tmp = Env(L"TMP");
  // With TMP unset, its token expands to an empty string, as the third row shows.
  SetEnvironmentVariableW(L"TMP", nullptr);
  struct Case { const wchar_t *text, *expanded; };
  // Token names match in any case; an unknown token, or one without its closing percent sign, is
  // left as written; HOMEDRIVE and SystemDrive both give C: here.
  const Case cases[] = {
      {L"%SystemRoot%\\System32;%windir%", L"C:\\WINDOWS\\System32;C:\\WINDOWS"},
      {L"%systemroot%\\x %UNKNOWN%\\y", L"C:\\WINDOWS\\x %UNKNOWN%\\y"},
      {L"%TMP%", L""},
      {L"%ProgramFiles%|%PROGRAMFILESDIR%|%ProgramFilesPath%", L"C:\\PF|C:\\PF|C:\\PF"},
      {L"%CommonFilesDir%%DevicePath%%MediaPath%%MediaPathUnexpanded%%WallPaperDir%",
       L"C:\\CFC:\\DEVC:\\MEDIAC:\\MEDIAC:\\WP"},
      {L"%HOMEDRIVE%%SystemDrive%", L"C:C:"},
      {L"%windir", L"%windir"},
      {L"", L""},
  };
  for (const auto& c : cases) EXPECT_EQ(engine::ExpandEnvTokens(c.text), c.expanded) << c.text;
  // The profile and application-data tokens follow the process environment.
  EXPECT_EQ(engine::ExpandEnvTokens(L"%USERPROFILE%|%ALLUSERSPROFILE%|%APPDATA%|%TEMP%"),
            Env(L"USERPROFILE") + L"|" + Env(L"ALLUSERSPROFILE") + L"|" + Env(L"APPDATA") + L"|" + Env(L"TEMP"));
  SetEnvironmentVariableW(L"TMP", tmp.empty() ? nullptr : tmp.c_str());
  wchar_t programFiles[MAX_PATH];
  // ProgramFiles is restored from the shell's Program Files folder, not from a saved copy.
  SHGetFolderPathW(nullptr, CSIDL_PROGRAM_FILES, nullptr, 0, programFiles);
  SetEnvironmentVariableW(L"ProgramFiles", programFiles);
}

TEST_F(SingleRules, LastLocalPathAndInvalidCharacters) {
  struct Case { const wchar_t *text, *result; };
  // The last candidate wins when it has the local-path shape; D:\\$RECYCLE.BIN fails it, so the
  // previous candidate is kept up to where the failing one starts, giving "C:\\App\\a.exe,".
  const Case last[] = {
      {L"C:\\x;D:\\y", L"D:\\y"},
      {L"C:\\App\\a.exe,D:\\$RECYCLE.BIN", L"C:\\App\\a.exe,"},
      {L"C:\\a D:\\ b E:\\c", L"E:\\c"},
      {L"C:\\a D:\\ b", L"C:\\a "},  // no candidate passes: the first one, up to the second
      {L"abc", L"abc"},
      {L":\\x", L":\\x"},
      {L"", L""},
  };
  for (const auto& c : last) EXPECT_EQ(engine::GetLastLocalPath(c.text), c.result) << c.text;
  // Cuts at the first character no path may hold and keeps what precedes it, trailing blank
  // included; a colon is kept only as the second character, so "\"C:\\a" and "/C:\\a" stop at
  // their colon.
  const Case cut[] = {
      {L"C:\\App\\x.exe /S:1", L"C:\\App\\x.exe "}, {L"*x", L""},           {L"C:\\a|b", L"C:\\a"},
      {L"C:\\a\"b", L"C:\\a"},                        {L"\"C:\\a", L"\"C"},  {L"/C:\\a", L"/C"},
      {L"C:\\a?b", L"C:\\a"},                         {L"C:\\plain", L"C:\\plain"},
  };
  for (const auto& c : cut) EXPECT_EQ(engine::CutAtInvalidPathChar(c.text), c.result) << c.text;
}

TEST_F(SingleRules, SeparatorCutsFollowTheirFlags) {
  struct Case { const wchar_t *text, *separator; bool lastDot, lastSlash, firstDot; const wchar_t* result; };
  // With lastDot a separator cuts only after the last dot, with lastSlash only after the last
  // backslash; in these rows, texts under five characters and those without a backslash from the
  // fourth character on stay whole.
  const Case cases[] = {
      {L"C:\\My-App\\dir", L"-", false, true, false, L"C:\\My-App\\dir"},
      {L"C:\\App\\x-y", L"-", false, true, false, L"C:\\App\\x"},
      {L"C:\\a b\\c.exe d", L" ", true, false, false, L"C:\\a b\\c.exe"},
      {L"C:\\a b\\c d", L" ", true, false, false, L"C:\\a b\\c d"},  // no dot at all: no cut
      {L"C:\\x", L"\\", true, false, false, L"C:\\x"},                 // shorter than five
      {L"C:\\a,b,c", L",", false, false, false, L"C:\\a,b,c"},  // no mark from the fourth character on
      {L"C:\\x\\a,b,c", L",", false, false, false, L"C:\\x\\a"},
      {L"C:\\a.b^.c^.d", L"^.", false, true, true, L"C:\\a.b^.c^.d"},  // no backslash to cut after
      {L"C:\\x\\a.b^.c^.d", L"^.", false, true, true, L"C:\\x\\a.b"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(engine::CutAtSeparator(c.text, c.separator, c.lastDot, c.lastSlash, c.firstDot), c.result) << c.text;
  // Shorter than five characters, so it is not cut and not found.
  EXPECT_FALSE(engine::CheckSeparatorPathExist(L"C:\\x", L"\\", true, false, false));
  // The real Windows folder, found without its trailing separator, at a cut, or not at all.
  const std::wstring w = engine::GetWindowsDir();
  // The hyphen follows the Windows folder's last backslash, so the cut leaves the folder itself,
  // which exists.
  EXPECT_TRUE(engine::CheckSeparatorPathExist(w + L"- ", L"-", false, true, false));
  EXPECT_TRUE(engine::CheckSeparatorPathExist(w + L"\\system32,abc", L",", false, false, false));
  EXPECT_FALSE(engine::CheckSeparatorPathExist(w + L"\\pr_gone.x,1", L",", false, false, false));
  // The comma follows the last dot, so the cut is w\\system32.x\\y, which does not exist.
  EXPECT_FALSE(engine::CheckSeparatorPathExist(w + L"\\system32.x\\y,1", L",", true, false, false));
}

TEST_F(SingleRules, ExtractsWithTheWindowsFolderAsToken) {
  // %SystemRoot% takes the pinned C:\\WINDOWS, not the machine's folder.
  EXPECT_EQ(engine::ExtractDataPath(L"%SystemRoot%\\system32\\pr_gone.exe"), L"C:\\WINDOWS\\system32\\pr_gone.exe");
  EXPECT_EQ(engine::ExtractDataPath(L"rundll32.exe C:\\WINDOWS\\system32\\pr_gone.dll,Start"),
            L"C:\\WINDOWS\\system32\\pr_gone.dll");
}

TEST(SystemFolders, LoadedFromThePlatformAndTheRegistry) {
  // Edits real machine-wide values: the current ones are read first and, at the end, written back
  // or deleted again.
  const std::wstring key = L"HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion";
  platform::AdvancedRegistryCM registry;
  const bool hadDevice = registry.KeyValueExist(key, L"DevicePath");
  const bool hadMedia = registry.KeyValueExist(key, L"MediaPath");
  // The WallPaperFolder check needs the value absent, so the test is skipped where it exists.
  if (registry.KeyValueExist(key, L"WallPaperDir")) GTEST_SKIP() << "the prefix has a WallPaperDir value";
  const std::wstring oldDevice = registry.GetStringValue(key, L"DevicePath");
  const std::wstring oldMedia = registry.GetStringValue(key, L"MediaPath");
  // Both case forms of the token, so each must be expanded in DevicePath.
  ASSERT_TRUE(registry.SetStringValue(key, L"DevicePath", L"%SystemRoot%\\inf;%SYSTEMROOT%\\x"));
  ASSERT_TRUE(registry.SetStringValue(key, L"MediaPath", L"%SystemRoot%\\Media"));

  // Reloads after the edits, since SystemPaths() holds what the last load read.
  engine::LoadSystemPaths();
  const engine::SystemFolders& f = engine::SystemPaths();
  wchar_t windows[MAX_PATH], common[MAX_PATH];
  SHGetFolderPathW(nullptr, CSIDL_WINDOWS, nullptr, 0, windows);
  SHGetFolderPathW(nullptr, CSIDL_PROGRAM_FILES_COMMON, nullptr, 0, common);
  // Compared in lower case, since the platform and the shell may differ in case.
  EXPECT_EQ(platform::LowerText(f.WindowsDir), platform::LowerText(windows));
  // The drive is the first two characters of the Windows folder, e.g. C: from C:\\WINDOWS.
  EXPECT_EQ(f.WindowsDrive, f.WindowsDir.substr(0, 2));
  EXPECT_EQ(platform::LowerText(f.CommonFilesFolder), platform::LowerText(common));
  EXPECT_EQ(f.DeviceFolder, f.WindowsDir + L"\\inf;" + f.WindowsDir + L"\\x");
  EXPECT_EQ(f.MediaFolder, L"%SystemRoot%\\Media");  // kept as stored
  EXPECT_EQ(f.WallPaperFolder, L"Error");              // a value that cannot be read

  if (hadDevice) registry.SetStringValue(key, L"DevicePath", oldDevice);
  else registry.DeleteKeyValue(key, L"DevicePath");
  if (hadMedia) registry.SetStringValue(key, L"MediaPath", oldMedia);
  else registry.DeleteKeyValue(key, L"MediaPath");
  // Reloads once more, so later tests see the restored values.
  engine::LoadSystemPaths();
}

}  // namespace
