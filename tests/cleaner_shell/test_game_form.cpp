// The games window: the game buttons and menu items start a game through the player when its file
// exists, Exit stops it first, and the scan window's game button opens the one window.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "cleaner_shell/common/shell_texts.h"
#include "cleaner_shell/dialogs/game_form.h"
#include "cleaner_shell/shell_services_impl.h"
#include "cleaner_shell/temp_folder.h"
#include "engine/engine_state.h"
#include "engine/product_info.h"
#include "platform/language.h"
#include "platform/program_folder.h"
#include "support/host_window.h"
#include "support/text_fit.h"
#include "wizard/qscan_form.h"
#include "wizard/shell_services.h"

using cleaner::GameForm;

namespace {

// Records each player call as one string in call order, so a test can compare the whole sequence;
// a Movie entry joins the path and the title with single spaces.
struct RecordingPlayer : ui::MoviePlayer {
  void Movie(const std::wstring& path, const std::wstring& title) override { calls.push_back(L"Movie " + path + L" " + title); }
  void Stop() override { calls.push_back(L"Stop"); }
  std::vector<std::wstring> calls;
};

// Every test starts from reset engine state and product constants with English loaded, and
// remembers the real program folder, because tests point the program folder at a temporary one.
class GameFormTest : public testing::Test {
 protected:
  void SetUp() override {
    engine::ResetState();
    engine::SetProductConstants();
    dist_ = platform::ProgramFolder();
    platform::LoadLanguageFile(dist_ + L"\\Lang\\English.lng");
  }
  // Destroys any game window still open, so the next test's Open builds a new one, then points the
  // program folder back at the real folder.
  void TearDown() override {
    if (GameForm* open = GameForm::Instance()) DestroyWindow(open->hwnd());
    platform::SetProgramFolder(dist_);
  }
  // Sends the id as a menu command (notification code 0 in the high word), unlike the BM_CLICK
  // used on the buttons.
  void Click(GameForm* form, int id) {
    SendMessageW(form->hwnd(), WM_COMMAND, MAKEWPARAM(id, 0), 0);
  }
  std::wstring dist_;
};

}  // namespace

TEST_F(GameFormTest, AMissingFileDoesNothingAPresentOneStopsThenStartsItsGame) {
  // The folder holds two of the three game files; once it becomes the program folder, the form
  // looks for games under its Games subfolder.
  shelltest::TempFolder folder(L"games");
  folder.MakeDir(L"Games");
  folder.Write(L"Games\\marblerun.swf", "x");
  folder.Write(L"Games\\starcatcher.swf", "x");  // no mazewalk.swf
  platform::SetProgramFolder(folder.Dir());
  GameForm* form = GameForm::Open();
  ASSERT_NE(form, nullptr);
  RecordingPlayer player;
  // The player is set before any click so that every call the form makes is recorded.
  form->UsePlayer(&player);

  // The third game's file is absent, so its button records no call and leaves the frame shown.
  SendMessageW(form->Control(cleaner::kGame3CB), BM_CLICK, 0, 0);
  EXPECT_TRUE(player.calls.empty());
  EXPECT_TRUE(IsWindowVisible(form->Control(cleaner::kGameFrame)));

  // A present game hides the frame while it plays.
  SendMessageW(form->Control(cleaner::kGame1CB), BM_CLICK, 0, 0);
  EXPECT_FALSE(IsWindowVisible(form->Control(cleaner::kGameFrame)));
  Click(form, cleaner::kGame2MC);  // the next game from the menu stops the one that plays
  Click(form, cleaner::kGame3MC);  // missing: the game that plays goes on
  const std::wstring games = folder.Dir() + L"\\Games\\";
  // Each start is a Stop followed by a Movie with the full path under the folder's Games subfolder
  // and the game's title; the third game's menu click adds nothing.
  EXPECT_EQ(player.calls, (std::vector<std::wstring>{L"Stop", L"Movie " + games + L"marblerun.swf Marble Run", L"Stop",
                                                     L"Movie " + games + L"starcatcher.swf Star Catcher"}));
  player.calls.clear();
  // The handle is kept because Exit destroys the window behind the form pointer.
  const HWND w = form->hwnd();
  Click(form, cleaner::kExitMC);
  EXPECT_EQ(player.calls, std::vector<std::wstring>{L"Stop"});
  // The window goes away only after messages are pumped, so the close is not done inside the
  // command.
  testsupport::PumpFor(30);
  EXPECT_FALSE(IsWindow(w));
}

TEST_F(GameFormTest, TheStandInShowsTheGamesNameAndThatItCannotBePlayedHere) {
  // Each language gets its own window; the title is expected to read the same in both languages,
  // while the menu texts come from whichever language is loaded.
  for (const wchar_t* file : {L"English.lng", L"German.lng"}) {
    ASSERT_EQ(platform::LoadLanguageFile(dist_ + L"\\Lang\\" + file), 0);
    GameForm* form = GameForm::Open();
    ASSERT_NE(form, nullptr);
    wchar_t title[64] = {};
    GetWindowTextW(form->hwnd(), title, 64);
    EXPECT_EQ(std::wstring(title), L"Play Game.................");
    wchar_t menu[64] = {};
    GetMenuStringW(form->Menu(), 0, menu, 64, MF_BYPOSITION);
    EXPECT_EQ(std::wstring(menu), platform::Lang(cleaner::texts::kGamesMenu));
    GetMenuStringW(form->Menu(), cleaner::kExitMC, menu, 64, MF_BYCOMMAND);
    EXPECT_EQ(std::wstring(menu), platform::Lang(cleaner::texts::kExitGames));
    const auto misfits = testsupport::TextsThatDoNotFit(form->hwnd());
    EXPECT_TRUE(misfits.empty()) << testsupport::DescribeMisfits(misfits);
    // Every shipped game file is there: each button starts its game.
    SendMessageW(form->Control(cleaner::kGame2CB), BM_CLICK, 0, 0);
    // The click on the second game fills the form's player object, which reports that it plays,
    // the game's title and the language's notice.
    ui::MovieStandIn* standIn = form->StandIn();
    ASSERT_NE(standIn, nullptr);
    EXPECT_TRUE(standIn->Playing());
    EXPECT_EQ(standIn->Title(), L"Star Catcher");
    EXPECT_EQ(standIn->Notice(), platform::Lang(cleaner::texts::kCannotPlayHere));
    testsupport::HoldForScreenshot(form->hwnd());
    // Destroyed at the end of each pass so that the next Open makes a new window in the next
    // language.
    DestroyWindow(form->hwnd());
  }
}

TEST_F(GameFormTest, TheScanWindowsGameButtonOpensOneWindowCentredOnIt) {
  // With the shell services installed, the scan window's game button reaches the game form.
  cleaner::InstallShellServices();
  wizard::QScanForm* scan = wizard::QScanForm::Load();
  ASSERT_NE(scan, nullptr);
  scan->Show();
  // The button lies off the visible area: only a program can press it.
  SendMessageW(scan->Ctl(wizard::QCtl::PlayGameCB), BM_CLICK, 0, 0);
  GameForm* form = GameForm::Instance();
  ASSERT_NE(form, nullptr);
  // No owner: the game window is top level rather than owned by the scan window.
  EXPECT_EQ(GetWindow(form->hwnd(), GW_OWNER), nullptr);
  RECT s{}, g{};
  GetWindowRect(scan->hWnd(), &s);
  GetWindowRect(form->hwnd(), &g);
  // The centres may differ by one pixel because halving odd widths and heights rounds down.
  EXPECT_NEAR((s.left + s.right) / 2, (g.left + g.right) / 2, 1);
  EXPECT_NEAR((s.top + s.bottom) / 2, (g.top + g.bottom) / 2, 1);
  // A second click must not make a second window: the loop counts every top-level window of the
  // form's class.
  SendMessageW(scan->Ctl(wizard::QCtl::PlayGameCB), BM_CLICK, 0, 0);
  int windows = 0;
  for (HWND h = FindWindowExW(nullptr, nullptr, GameForm::kClassName, nullptr); h;
       h = FindWindowExW(nullptr, h, GameForm::kClassName, nullptr))
    ++windows;
  EXPECT_EQ(windows, 1);
  DestroyWindow(scan->hWnd());
  // Clears the services so later tests do not reach a window that is gone.
  wizard::SetShellServices(nullptr);
}
