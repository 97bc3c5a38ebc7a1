#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <string>

#include "engine/registry_editor_jump.h"
#include "platform/language.h"
#include "support/fake_services.h"
#include "support/notice_recorder.h"
#include "support/scratch_key.h"

using testsupport::Fake;

namespace {

HWND Editor() { return FindWindowW(L"RegEdit_RegEdit", nullptr); }

std::wstring StatusText(HWND editor) {
  HWND status = FindWindowExW(editor, nullptr, STATUSCLASSNAMEW, nullptr);
  wchar_t buf[1024] = {};
  DWORD_PTR got = 0;
  SendMessageTimeoutW(status, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(buf), SMTO_ABORTIFHUNG, 5000, &got);
  return buf;
}

// The status bar shows "<COMPUTER>\<key path>"; the key path part, or the whole text.
std::wstring SelectedKey(HWND editor) {
  const std::wstring text = StatusText(editor);
  const size_t slash = text.find(L'\\');
  return slash == std::wstring::npos ? L"" : text.substr(slash + 1);
}

bool EndsWith(const std::wstring& s, const std::wstring& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Runs the real editor of the test prefix; closes it at the end, whatever happened.
class RegEditJump : public testing::Test {
 protected:
  void SetUp() override {
    CloseEditors();
    Fake().shellExecuteExPassThrough = true;
    scratch_.CreateKey(L"Alpha\\Beta Gamma\\Delta");
    scratch_.CreateKey(L"Alpha\\Beta");
    scratch_.CreateKey(L"Alpha\\\x00C4rger \x0416");
  }
  void TearDown() override { CloseEditors(); }

  static void CloseEditors() {
    for (int i = 0; i < 20; ++i) {
      HWND w = Editor();
      if (!w) return;
      DWORD pid = 0;
      GetWindowThreadProcessId(w, &pid);
      HANDLE p = OpenProcess(SYNCHRONIZE | PROCESS_TERMINATE, FALSE, pid);
      PostMessageW(w, WM_CLOSE, 0, 0);
      if (p) {
        if (WaitForSingleObject(p, 5000) != WAIT_OBJECT_0) TerminateProcess(p, 1);
        CloseHandle(p);
      }
    }
  }

  testsupport::ScratchKey scratch_;
};

TEST_F(RegEditJump, StartsTheEditorAndSelectsTheKey) {
  ASSERT_FALSE(Editor());
  const std::wstring key = scratch_.Path() + L"\\Alpha\\Beta Gamma\\Delta";
  engine::OpenRegEditAtKey(key, L"");
  HWND editor = Editor();
  ASSERT_TRUE(editor);
  EXPECT_EQ(SelectedKey(editor), key);
  EXPECT_TRUE(Fake().messages.empty());
  ASSERT_EQ(Fake().shellCalls.size(), 1u);
  EXPECT_EQ(Fake().shellCalls[0].verb, L"open");
  EXPECT_TRUE(EndsWith(Fake().shellCalls[0].file, L"\\regedit.exe"));
}

TEST_F(RegEditJump, DrivesAnOpenEditorFromKeyToKey) {
  engine::OpenRegEditAtKey(scratch_.Path() + L"\\Alpha\\Beta Gamma\\Delta", L"");
  HWND editor = Editor();
  ASSERT_TRUE(editor);
  Fake().shellCalls.clear();

  struct Case { std::wstring asked, reached; };
  const std::wstring base = scratch_.Path();
  const Case cases[] = {
      // a sibling whose name begins like another one's
      {base + L"\\Alpha\\Beta", base + L"\\Alpha\\Beta"},
      // a name outside the ANSI code page
      {base + L"\\Alpha\\\x00C4rger \x0416", base + L"\\Alpha\\\x00C4rger \x0416"},
      // other case, other hive, a path with spaces
      {L"hkey_local_machine\\software\\microsoft\\windows nt\\currentversion",
       L"HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows NT\\CurrentVersion"},
      // a missing key stops at its deepest existing parent
      {base + L"\\Alpha\\Missing\\Deeper", base + L"\\Alpha"},
      // a trailing backslash selects the key too
      {base + L"\\Alpha\\", base + L"\\Alpha"},
  };
  for (const auto& c : cases) {
    engine::OpenRegEditAtKey(c.asked, L"");
    EXPECT_EQ(SelectedKey(editor), c.reached) << c.asked.c_str();
  }
  // The open editor is reused, never a second one started.
  EXPECT_TRUE(Fake().shellCalls.empty());
  EXPECT_EQ(Editor(), editor);

  // An empty path goes back to the top: the status bar names no key.
  engine::OpenRegEditAtKey(L"", L"");
  EXPECT_EQ(SelectedKey(editor), L"");
}

TEST_F(RegEditJump, AnEditorThatCannotStartShowsTheErrorBox) {
  struct NoStart : testsupport::FakeServices {
    BOOL ShellOpenEx(SHELLEXECUTEINFOW* info) override {
      SetLastError(ERROR_FILE_NOT_FOUND);
      return FALSE;
    }
  } noStart;
  ASSERT_EQ(platform::LoadLanguageFile(std::wstring(SUITE_DIST_DIR) + L"\\Lang\\English.lng"), 0);
  testsupport::NoticeRecorder notices;
  platform::SetServices(&noStart);
  engine::OpenRegEditAtKey(scratch_.Path(), L"");
  platform::SetServices(&Fake());
  EXPECT_FALSE(Editor());
  ASSERT_EQ(notices.errors.size(), 1u);
  EXPECT_EQ(notices.errors[0].title, L"Error");
  EXPECT_EQ(notices.errors[0].text, platform::Lang(143));
  EXPECT_FALSE(notices.errors[0].text.empty());
  EXPECT_TRUE(noStart.messages.empty());  // the engine shows no box of its own
}

}  // namespace
