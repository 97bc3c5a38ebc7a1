/*
 * Drives the tweaks window over empty, redirected registry roots and checks its captions, page
 * buttons, row writes, focus, double-click help, notice rules, closing and dragging. The fixture
 * redirects the three roots and loads one language's .lng and caption files; Open then creates the
 * window and pumps messages until the captions arrive. Item finds a control either in the window
 * or in its owner panel, so tests address every control by id. Message boxes and log-off go to the
 * fake services, whose recorded boxes and preset answers the tests inspect.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "controls/kit_button.h"
#include "platform/language.h"
#include "platform/program_folder.h"
#include "platform/reg_key.h"
#include "platform/user_settings.h"
#include "support/fake_services.h"
#include "support/host_window.h"
#include "support/keyboard.h"
#include "support/move_starts.h"
#include "support/predef_override.h"
#include "support/scratch_key.h"
#include "support/text_fit.h"
#include "tweaks/caption_ini.h"
#include "tweaks/language_choice.h"
#include "tweaks/tweak_texts.h"
#include "tweaks/visual_layout.h"
#include "tweaks/visual_window.h"
#include "ui/pump.h"

using testsupport::Fake;
using testsupport::PumpFor;
using namespace tweaks;

namespace {

// Window text up to 1023 characters; longer text is cut.
std::wstring TextOf(HWND h) {
  wchar_t text[1024] = {};
  GetWindowTextW(h, text, 1024);
  return text;
}

std::wstring ReadValue(HKEY root, const std::wstring& sub, const std::wstring& name) {
  platform::RegKey key;
  if (key.Open(root, sub, KEY_READ) != ERROR_SUCCESS) return L"<none>";
  wchar_t data[1024] = {};
  DWORD size = sizeof data, type = 0;
  if (RegQueryValueExW(key.get(), name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(data), &size) != ERROR_SUCCESS)
    return L"<none>";
  if (type == REG_DWORD) {
    DWORD n = 0;
    // memcpy copies the DWORD out of the wchar_t buffer byte for byte.
    memcpy(&n, data, sizeof n);
    return L"dword:" + std::to_wstring(n);
  }
  return data;
}

// The tweaks window over empty registry roots, in one language.
class VisualWindowTest : public testing::Test {
 protected:
  // Roots are redirected before any window opens, so every read and write of the window lands
  // below the scratch key.
  void SetUp() override {
    machine_ = std::make_unique<testsupport::PredefOverride>(HKEY_LOCAL_MACHINE, scratch_.SubKey() + L"\\HKLM");
    users_ = std::make_unique<testsupport::PredefOverride>(HKEY_USERS, scratch_.SubKey() + L"\\HKU");
    user_ = std::make_unique<testsupport::PredefOverride>(HKEY_CURRENT_USER, scratch_.SubKey() + L"\\HKCU");
    UseLanguage(L"English.lng");
  }
  // Destroys the window only if a test left it open; several tests destroy it themselves.
  void TearDown() override {
    if (window_ && IsWindow(window_->hwnd())) DestroyWindow(window_->hwnd());
    user_.reset();
    users_.reset();
    machine_.reset();
  }
  // Sets up the language table, loads the .lng file and points the caption reader at the caption
  // file CaptionFileFor derives from the same file name.
  void UseLanguage(const std::wstring& file) {
    platform::InitLanguageTable(platform::kTweakLanguageBound);
    platform::LoadLanguageFile(platform::ProgramFolder() + L"\\Lang\\" + file);
    Captions().SetFileName(CaptionFileFor(platform::ProgramFolder(), file));
  }
  void Open() {
    window_ = VisualWindow::Open();
    ASSERT_NE(window_, nullptr);
    PumpFor(100);  // the language captions follow 20 ms after the load
  }
  // Owner panel controls are children of the panel, not of the window, so a lookup that fails on
  // the window retries in the panel.
  HWND Item(int id) const {
    HWND h = GetDlgItem(window_->hwnd(), id);
    return h ? h : GetDlgItem(GetDlgItem(window_->hwnd(), kOwnerPanel), id);
  }
  controls::KitButton* Button(int id) const { return controls::KitButton::FromHandle(Item(id)); }
  // Indexes 0 and 1 show pages of rows; index 2 shows the owner panel.
  void ClickPage(int index) { SendMessageW(Item(kPageButton + index), BM_CLICK, 0, 0); }
  std::vector<bool> Pressed() const {
    return {Button(kPageButton)->Value(), Button(kPageButton + 1)->Value(), Button(kPageButton + 2)->Value()};
  }
  bool Ticked(int id) const { return SendMessageW(Item(id), BM_GETCHECK, 0, 0) == BST_CHECKED; }
  // Sends the down, up, double-click, up sequence that a real double click produces, at client
  // point (3, 3).
  void DoubleClick(HWND control) {
    SendMessageW(control, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
    SendMessageW(control, WM_LBUTTONUP, 0, MAKELPARAM(3, 3));
    SendMessageW(control, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(3, 3));
    SendMessageW(control, WM_LBUTTONUP, 0, MAKELPARAM(3, 3));
  }
  // WS_BORDER on a row label marks the highlighted row.
  bool Bordered(int row) const { return (GetWindowLongW(Item(kRowLabel + row), GWL_STYLE) & WS_BORDER) != 0; }
  // The control as it paints itself over white: its pixels, row by row.
  static std::vector<COLORREF> Painted(HWND control) {
    // The control paints into a memory bitmap through WM_PRINTCLIENT, so the result does not
    // depend on what covers it on screen.
    RECT rc;
    GetClientRect(control, &rc);
    HDC screen = GetDC(nullptr);
    HDC mem = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, rc.right, rc.bottom);
    HGDIOBJ old = SelectObject(mem, bitmap);
    // White goes down first, so pixels the control leaves unpainted read as white.
    FillRect(mem, &rc, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SendMessageW(control, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(mem), PRF_CLIENT | PRF_ERASEBKGND);
    std::vector<COLORREF> pixels;
    for (int y = 0; y < rc.bottom; ++y)
      for (int x = 0; x < rc.right; ++x) pixels.push_back(GetPixel(mem, x, y));
    SelectObject(mem, old);
    DeleteObject(bitmap);
    DeleteDC(mem);
    ReleaseDC(nullptr, screen);
    return pixels;
  }
  // The darkest grey level of the control's paint: its text's colour, whatever the font.
  static int Darkest(HWND control) {
    int darkest = 255;
    // Grey level is the mean of the three channels, e.g. RGB(90, 90, 120) gives 100.
    for (COLORREF c : Painted(control)) darkest = std::min(darkest, (GetRValue(c) + GetGValue(c) + GetBValue(c)) / 3);
    return darkest;
  }

  testsupport::ScratchKey scratch_;
  std::unique_ptr<testsupport::PredefOverride> machine_, users_, user_;
  VisualWindow* window_ = nullptr;
};

// Subkey of the current user that holds DragFullWindows and MenuShowDelay.
const wchar_t kDesktop[] = L"Control Panel\\Desktop";

}  // namespace

// For English and German: title, pressed page button, captions from the .lng and caption files,
// general help, the hidden owner panel, child bounds, and that texts fit on each of the three
// pages.
TEST_F(VisualWindowTest, LoadsPageOneWithCaptionsAndTextsThatFit) {
  for (const wchar_t* language : {L"English.lng", L"German.lng"}) {
    SCOPED_TRACE(testing::PrintToString(std::wstring(language)));
    UseLanguage(language);
    Open();
    // The title is the same in both languages.
    EXPECT_EQ(TextOf(window_->hwnd()), L"Fendrask - Visual");
    EXPECT_EQ(Pressed(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(Button(kPageButton + 1)->Caption(), platform::Lang(kPageWord) + L" 2");
    EXPECT_EQ(Button(kApply)->Caption(), platform::Lang(kApplyCaption));
    EXPECT_EQ(TextOf(Item(kOwnerLabelId)), platform::Lang(kOwnerLabel));
    EXPECT_EQ(TextOf(Item(kRowLabel)), Captions().GetValue(L"visual1", L"0"));
    EXPECT_EQ(TextOf(Item(kHelpLabel)), Captions().GetValue(L"osh_caption", L"0"));
    // Row label 15 lies past the page's fourteen rows and must still carry a text.
    EXPECT_FALSE(TextOf(Item(kRowLabel + 15)).empty());
    EXPECT_FALSE(window_->OwnerPanelShown());
    // Nothing of the window lies outside its client area but the focus sink.
    RECT client{};
    GetClientRect(window_->hwnd(), &client);
    for (HWND child = GetWindow(window_->hwnd(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
      if (GetDlgCtrlID(child) == kFocusSink) continue;
      RECT r{};
      GetWindowRect(child, &r);
      // Two points map the screen rectangle into client coordinates.
      MapWindowPoints(nullptr, window_->hwnd(), reinterpret_cast<POINT*>(&r), 2);
      EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.right <= client.right && r.bottom <= client.bottom)
          << GetDlgCtrlID(child);
    }
    for (int page : {2, 1, 0}) {
      ClickPage(page);
      const auto misfits = testsupport::TextsThatDoNotFit(window_->hwnd());
      EXPECT_TRUE(misfits.empty()) << "page button " << page << testsupport::DescribeMisfits(misfits);
      testsupport::HoldForScreenshot(window_->hwnd());
    }
    // Destroyed here so the next language opens a fresh window.
    DestroyWindow(window_->hwnd());
  }
}

// The file names in a folder, sorted.
static std::vector<std::wstring> FilesIn(const std::wstring& dir) {
  // Directories are skipped and names sorted, so two listings compare equal whatever order the
  // search returns them in.
  std::vector<std::wstring> names;
  WIN32_FIND_DATAW fd;
  HANDLE h = FindFirstFileW((dir + L"\\*").c_str(), &fd);
  if (h == INVALID_HANDLE_VALUE) return names;
  do
    if (!(fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names.push_back(fd.cFileName);
  while (FindNextFileW(h, &fd));
  FindClose(h);
  std::sort(names.begin(), names.end());
  return names;
}

// Builds a private program folder with copies of both languages' files, removes the files a case
// names and lets ChooseLanguage pick from that folder; a chosen language falls back to English
// unless its .lng and .lng.t are both present.
TEST_F(VisualWindowTest, AChosenLanguageWithoutBothItsFilesFallsBackToEnglish) {
  const std::wstring dist = platform::ProgramFolder();
  const struct {
    const wchar_t* name;
    const wchar_t* chosen;                 // the per-user "Lang"
    std::vector<const wchar_t*> removed;  // German files taken out of Lang
    const wchar_t* shown;                  // the language the window shows
  } cases[] = {
      {L"both files present", L"German.lng", {}, L"German.lng"},
      {L".lng not in Lang", L"Klingon.lng", {}, L"English.lng"},
      {L".lng missing, .t present", L"German.lng", {L"German.lng"}, L"English.lng"},
      {L".lng.t missing", L"German.lng", {L"German.lng.t"}, L"English.lng"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::wstring(c.name)));
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    // The process id keeps runs in separate processes from sharing one folder.
    const std::wstring folder = std::wstring(temp) + L"pimsel-lang-" + std::to_wstring(GetCurrentProcessId());
    const std::wstring lang = folder + L"\\Lang";
    CreateDirectoryW(folder.c_str(), nullptr);
    CreateDirectoryW(lang.c_str(), nullptr);
    for (const wchar_t* f : {L"English.lng", L"English.lng.t", L"German.lng", L"German.lng.t"})
      ASSERT_TRUE(CopyFileW((dist + L"\\Lang\\" + f).c_str(), (lang + L"\\" + f).c_str(), FALSE));
    // Copying overwrites, so each case starts from all four files before its removals.
    for (const wchar_t* f : c.removed) DeleteFileW((lang + L"\\" + f).c_str());
    const auto before = FilesIn(lang);
    ASSERT_TRUE(platform::SaveSetting(kSettingsApp, kSettingsSection, kLanguageSetting, c.chosen));
    // ChooseLanguage and LangIniPath look in this private folder; the real folder is restored
    // before Open.
    platform::SetProgramFolder(folder);
    platform::InitLanguageTable(platform::kTweakLanguageBound);
    ChooseLanguage();
    Captions().SetFileName(LangIniPath());
    platform::SetProgramFolder(dist);
    // The caption path stays in the private folder, named after the language shown plus .t.
    EXPECT_EQ(LangIniPath(), lang + L"\\" + c.shown + L".t");
    Open();
    // The texts of the language shown, as the files in the program folder give them.
    UseLanguage(c.shown);
    EXPECT_EQ(Button(kApply)->Caption(), platform::Lang(kApplyCaption));
    EXPECT_FALSE(Button(kApply)->Caption().empty());
    EXPECT_EQ(TextOf(Item(kRowLabel)), Captions().GetValue(L"visual1", L"0"));
    EXPECT_FALSE(TextOf(Item(kRowLabel)).empty());
    EXPECT_EQ(FilesIn(lang), before) << "nothing is created in Lang";
    DestroyWindow(window_->hwnd());
    // Files go first, since RemoveDirectoryW removes only empty folders.
    for (const std::wstring& f : FilesIn(lang)) DeleteFileW((lang + L"\\" + f).c_str());
    RemoveDirectoryW(lang.c_str());
    RemoveDirectoryW(folder.c_str());
  }
}

// After each click exactly one page button is pressed, the panel shows only for index 2, and the
// model keeps the last page of rows shown.
TEST_F(VisualWindowTest, ExactlyOnePageButtonStaysPressed) {
  Open();
  const struct {
    int click;
    std::vector<bool> pressed;
    bool panel;
    int page;
  } steps[] = {
      {0, {true, false, false}, false, 1},  // the same button again stays pressed
      {2, {false, false, true}, true, 1},
      {2, {false, false, true}, true, 1},
      {1, {false, true, false}, false, 2},
      {1, {false, true, false}, false, 2},
      {2, {false, false, true}, true, 2},  // the panel keeps the page of rows last shown
      {0, {true, false, false}, false, 1},
  };
  for (size_t i = 0; i < std::size(steps); ++i) {
    SCOPED_TRACE(i);
    ClickPage(steps[i].click);
    EXPECT_EQ(Pressed(), steps[i].pressed);
    EXPECT_EQ(window_->OwnerPanelShown(), steps[i].panel);
    EXPECT_EQ(window_->Model().Page(), steps[i].page);
  }
}

// MenuShowDelay is seeded as "200" (8 bytes with the terminator); only a ticked row is written,
// and only when its page is left.
TEST_F(VisualWindowTest, PageChangesWriteOnlyTheRowsTheUserChanged) {
  {
    platform::RegKey desktop;
    ASSERT_EQ(desktop.Create(HKEY_CURRENT_USER, kDesktop, KEY_WRITE), ERROR_SUCCESS);
    RegSetValueExW(desktop.get(), L"MenuShowDelay", 0, REG_SZ, reinterpret_cast<const BYTE*>(L"200"), 8);
  }
  Open();
  // Opening reads page 1, which writes DragFullWindows' default.
  EXPECT_EQ(ReadValue(HKEY_CURRENT_USER, kDesktop, L"DragFullWindows"), L"1") << "a missing value gets its default";
  EXPECT_FALSE(Ticked(kRowBox + 5));
  // Leaving page 1 and returning without a change must leave "200" alone.
  ClickPage(1);
  ClickPage(0);
  EXPECT_EQ(ReadValue(HKEY_CURRENT_USER, kDesktop, L"MenuShowDelay"), L"200");

  // Ticked, then the panel, then page 1 again: the ticked row is written as the page is left.
  SendMessageW(Item(kRowBox + 5), BM_CLICK, 0, 0);
  EXPECT_TRUE(Ticked(kRowBox + 5));
  ClickPage(2);
  ClickPage(0);
  EXPECT_EQ(ReadValue(HKEY_CURRENT_USER, kDesktop, L"MenuShowDelay"), L"0");
  EXPECT_TRUE(Ticked(kRowBox + 5));
  EXPECT_TRUE(Fake().messages.empty());
}

// Tab moves focus to the next row's box, whose focus is drawn at once; after a box over the window
// the focus comes back, and Space ticks the box and highlights its row.
TEST_F(VisualWindowTest, TheRowWithTheFocusShowsItAndGetsItBackAfterABox) {
  Open();
  SetActiveWindow(window_->hwnd());
  // The kit's loop, as the program runs it.
  auto loop = [] {
    MSG msg;
    for (int i = 0; i < 50 && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE); ++i) ui::DispatchLoopMessage(msg);
    PumpFor(20);
  };
  // Captured before any focus, so the focused paint can be told apart from it.
  const std::vector<COLORREF> unfocused = Painted(Item(kRowBox + 3));
  SetFocus(Item(kRowBox + 2));
  testsupport::PressKey(VK_TAB);
  loop();
  ASSERT_EQ(GetFocus(), Item(kRowBox + 3)) << "Tab goes to the next row's box";
  EXPECT_NE(Painted(Item(kRowBox + 3)), unfocused) << "the focus is drawn before any Space";
  EXPECT_FALSE(Ticked(kRowBox + 3));
  testsupport::BoxOver(window_->hwnd());
  loop();
  EXPECT_EQ(GetFocus(), Item(kRowBox + 3)) << "back after a box";
  testsupport::PressKey(VK_SPACE);
  loop();
  EXPECT_TRUE(Ticked(kRowBox + 3));
  EXPECT_TRUE(Bordered(3));
  testsupport::HoldForScreenshot(window_->hwnd());
}

TEST_F(VisualWindowTest, DoubleClickOnARowLabelTogglesItsBoxAndShowsItsHelp) {
  {
    platform::RegKey metrics;
    ASSERT_EQ(metrics.Create(HKEY_CURRENT_USER, L"Control Panel\\Desktop\\WindowMetrics", KEY_WRITE), ERROR_SUCCESS);
    const std::wstring tooLong(300, L'1');
    RegSetValueExW(metrics.get(), L"MinAnimate", 0, REG_SZ, reinterpret_cast<const BYTE*>(tooLong.c_str()),
                   static_cast<DWORD>((tooLong.size() + 1) * 2));
  }
  Open();
  // A double click on row 3's label ticks its box, highlights the row and shows its help from
  // osh_visual1.
  DoubleClick(Item(kRowLabel + 3));
  EXPECT_TRUE(Ticked(kRowBox + 3));
  EXPECT_TRUE(Bordered(3));
  EXPECT_EQ(TextOf(Item(kHelpLabel)), Captions().GetValue(L"osh_visual1", L"3"));
  DoubleClick(Item(kRowLabel + 3));
  EXPECT_FALSE(Ticked(kRowBox + 3));

  // The side panel's info texts change nothing.
  const std::wstring help = TextOf(Item(kHelpLabel));
  DoubleClick(Item(kRowLabel + 14));
  EXPECT_EQ(TextOf(Item(kHelpLabel)), help);
  EXPECT_TRUE(Bordered(3));

  // A row that cannot be read is greyed, keeps its box and says why. Greyed is seen: its box is
  // drawn unlike an unticked row's and its text lighter than a readable row's.
  EXPECT_FALSE(IsWindowEnabled(Item(kRowBox + 4)));
  EXPECT_FALSE(Ticked(kRowBox + 3));
  EXPECT_NE(Painted(Item(kRowBox + 4)), Painted(Item(kRowBox + 3)));
  // The greyed label's darkest pixel must be more than 32 grey levels lighter than the readable
  // label's.
  EXPECT_GT(Darkest(Item(kRowLabel + 4)), Darkest(Item(kRowLabel + 3)) + 32);
  testsupport::HoldForScreenshot(window_->hwnd());
  // The unreadable row takes no tick but shows why, and takes the highlight from row 3.
  DoubleClick(Item(kRowLabel + 4));
  EXPECT_FALSE(Ticked(kRowBox + 4));
  EXPECT_EQ(TextOf(Item(kHelpLabel)), platform::Lang(kUnreadableHelp));
  EXPECT_TRUE(Bordered(4));
  EXPECT_FALSE(Bordered(3));

  // A page read ends with no highlight and the general help.
  ClickPage(0);
  EXPECT_FALSE(Bordered(4));
  EXPECT_EQ(TextOf(Item(kHelpLabel)), Captions().GetValue(L"osh_caption", L"0"));
}

// Focus in the owner box shows the owner help; texts in the notice boxes tick or untick the notice
// box; Apply writes the notice and the changed owner text and asks about log-off; unticking by
// hand empties both notice boxes.
TEST_F(VisualWindowTest, NoticeRulesAndApply) {
  Open();
  ClickPage(2);
  SetFocus(Item(kOwnerBox));
  EXPECT_EQ(TextOf(Item(kHelpLabel)), platform::Lang(kOwnerHelp));

  EXPECT_FALSE(Ticked(kNoticeBox));
  SetWindowTextW(Item(kNoticeTitleBox), L"Notice");
  EXPECT_TRUE(Ticked(kNoticeBox)) << "typing ticks the notice box";
  SetWindowTextW(Item(kNoticeMessageBox), L"Be kind");
  SetWindowTextW(Item(kNoticeTitleBox), L"");
  EXPECT_TRUE(Ticked(kNoticeBox));
  SetWindowTextW(Item(kNoticeMessageBox), L"");
  EXPECT_FALSE(Ticked(kNoticeBox)) << "both empty: unticked";
  SendMessageW(Item(kNoticeBox), BM_CLICK, 0, 0);
  EXPECT_TRUE(Ticked(kNoticeBox)) << "ticking by hand changes nothing else";

  SetWindowTextW(Item(kNoticeTitleBox), L"Notice");
  SetWindowTextW(Item(kNoticeMessageBox), L"Be kind");
  SetWindowTextW(Item(kOwnerBox), L"1");
  // With No, Apply writes but does not log off.
  Fake().messageAnswer = IDNO;
  SendMessageW(Item(kApply), BM_CLICK, 0, 0);
  const std::wstring winlogon = kNoticeKey;
  EXPECT_EQ(ReadValue(HKEY_LOCAL_MACHINE, winlogon, L"LegalNoticeCaption"), L"Notice");
  EXPECT_EQ(ReadValue(HKEY_LOCAL_MACHINE, winlogon, L"LegalNoticeText"), L"Be kind");
  EXPECT_EQ(ReadValue(HKEY_LOCAL_MACHINE, kOwnerKey, L"RegisteredOwner"), L"1") << "stays text";
  EXPECT_EQ(ReadValue(HKEY_LOCAL_MACHINE, kOwnerKey, L"RegisteredOrganization"), L"<none>") << "unchanged: not written";
  ASSERT_EQ(Fake().messages.size(), 1u);
  EXPECT_EQ(Fake().messages[0].text, Captions().GetValue(L"after_apply", L"0"));
  EXPECT_TRUE(Fake().endSessionFlags.empty());

  // Unticking by hand empties both boxes; Apply then clears both values.
  SendMessageW(Item(kNoticeBox), BM_CLICK, 0, 0);
  EXPECT_EQ(TextOf(Item(kNoticeTitleBox)), L"");
  EXPECT_EQ(TextOf(Item(kNoticeMessageBox)), L"");
  Fake().messageAnswer = IDYES;
  SendMessageW(Item(kApply), BM_CLICK, 0, 0);
  EXPECT_EQ(ReadValue(HKEY_LOCAL_MACHINE, winlogon, L"LegalNoticeCaption"), L"");
  EXPECT_EQ(ReadValue(HKEY_LOCAL_MACHINE, winlogon, L"LegalNoticeText"), L"");
  EXPECT_EQ(Fake().endSessionFlags, std::vector<UINT>{EWX_LOGOFF});
}

// WM_CLOSE runs the Closed callback, writes neither the ticked row nor the owner text, and shows
// no box.
TEST_F(VisualWindowTest, TheCloseBoxEndsWithoutWriting) {
  Open();
  bool closed = false;
  window_->Closed = [&closed] { closed = true; };
  SendMessageW(Item(kRowBox + 5), BM_CLICK, 0, 0);
  SetWindowTextW(Item(kOwnerBox), L"Someone");
  // Read before closing; the value must be unchanged afterwards.
  const std::wstring before = ReadValue(HKEY_CURRENT_USER, kDesktop, L"MenuShowDelay");
  SendMessageW(window_->hwnd(), WM_CLOSE, 0, 0);
  EXPECT_TRUE(closed);
  EXPECT_EQ(ReadValue(HKEY_CURRENT_USER, kDesktop, L"MenuShowDelay"), before);
  EXPECT_EQ(ReadValue(HKEY_LOCAL_MACHINE, kOwnerKey, L"RegisteredOwner"), L"<none>");
  EXPECT_TRUE(Fake().messages.empty());
}

// The background-drag check on a point of this window's own background: no move starts while the
// button is released, at least one while it is down.
TEST_F(VisualWindowTest, ADragByTheBackgroundMovesTheWindowOnlyWhileTheLeftButtonIsDown) {
  Open();
  HWND window = window_->hwnd();
  const POINT at = testsupport::BackgroundPoint(window);
  // BackgroundPoint must have found a point with a non-negative x before any drag runs.
  ASSERT_GE(at.x, 0);
  EXPECT_EQ(testsupport::MovesStartedByDrag(window, window, at, false), 0) << "a move queued before the release";
  EXPECT_GE(testsupport::MovesStartedByDrag(window, window, at, true), 1);
}
