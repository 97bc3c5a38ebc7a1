// The language chooser: the listing of a program folder's languages and flags, a click that loads
// a language at once (or refuses a broken file and changes nothing), and Save.
#include <windows.h>
#include <commctrl.h>

#include "cleaner_shell/common/shell_texts.h"
#include "cleaner_shell/dialogs/lang_form.h"
#include "cleaner_shell/dialogs/lang_model.h"
#include "cleaner_shell/dialogs/settings_form.h"
#include "cleaner_shell/main/main_form.h"
#include "cleaner_shell/shell_dialogs_impl.h"
#include "cleaner_shell/shell_fixture.h"
#include "cleaner_shell/temp_folder.h"
#include "engine/app_paths.h"
#include "engine/product_info.h"
#include "platform/language.h"
#include "platform/program_folder.h"
#include "platform/text_codec.h"
#include "support/fake_services.h"
#include "support/host_window.h"
#include "support/text_fit.h"

using cleaner::LangForm;
using testsupport::Fake;

namespace {

// Reads the whole file in 4096-byte chunks until ReadFile fails or returns zero bytes at the end;
// a file that cannot be opened gives an empty string.
std::string FileBytes(const std::wstring& path) {
  HANDLE h = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  std::string bytes;
  char chunk[4096];
  DWORD got = 0;
  while (h != INVALID_HANDLE_VALUE && ReadFile(h, chunk, sizeof chunk, &got, nullptr) && got) bytes.append(chunk, got);
  if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
  return bytes;
}

// Builds on the settings fixture, which gives the scratch store and Read; the fake services are
// reset so every test starts with no recorded messages.
class LangFormTest : public ShellSettingsTest {
 protected:
  void SetUp() override {
    ShellSettingsTest::SetUp();
    Fake().Reset();
    dist_ = platform::ProgramFolder();
    platform::LoadLanguageFile(dist_ + L"\\Lang\\English.lng");
  }
  void TearDown() override {
    // Both the chooser and a main window a test loaded are destroyed, then the real program folder
    // is restored.
    if (LangForm::Instance()) DestroyWindow(LangForm::Instance()->hwnd());
    if (cleaner::MainForm* main = cleaner::MainForm::Instance()) DestroyWindow(main->Handle());
    platform::SetProgramFolder(dist_);
    ShellSettingsTest::TearDown();
  }
  // A program folder whose files were made out of order: a broken file, Chinese.Simplified, the
  // real German and English files; flags a (not a picture), B (English), c (German).
  void UseFixtureFolder() {
    // German and English are copied from the real folder so their texts are the shipped ones;
    // broken has no banner line, Zulu has the banner and an entry past the table,
    // Chinese.Simplified has the banner and one entry.
    folder_.MakeDir(L"Lang");
    folder_.MakeDir(L"Lang\\Flags");
    folder_.Write(L"Lang\\German.lng", FileBytes(dist_ + L"\\Lang\\German.lng"));
    folder_.Write(L"Lang\\broken.lng", "998 no banner line\r\n");
    folder_.Write(L"Lang\\Zulu.lng", Banner() + "997 half loaded\r\n2500beyond the table\r\n");
    folder_.Write(L"Lang\\Chinese.Simplified.lng", Banner() + "998 Chinese chooser\r\n");
    folder_.Write(L"Lang\\English.lng", FileBytes(dist_ + L"\\Lang\\English.lng"));
    // The flag names do not match the languages, so any pairing has to go by sorted position
    // rather than by name.
    folder_.Write(L"Lang\\Flags\\c.gif", FileBytes(dist_ + L"\\Lang\\Flags\\German.gif"));
    folder_.Write(L"Lang\\Flags\\a.gif", "not a picture");
    folder_.Write(L"Lang\\Flags\\B.gif", FileBytes(dist_ + L"\\Lang\\Flags\\English.gif"));
    platform::SetProgramFolder(folder_.Dir());
  }
  // A valid first line: key 0, three spaces, the banner in ANSI and CRLF.
  static std::string Banner() { return "0   " + platform::ToAnsi(platform::kLanguageBanner) + "\r\n"; }
  // Linear search over the list's texts; -1 when no item has that text.
  int ItemOf(LangForm* form, const std::wstring& text) {
    for (int i = 0; i < form->ItemCount(); ++i)
      if (form->ItemText(i) == text) return i;
    return -1;
  }
  // Cuts the scratch root and its separator off the hidden user key so Read gets a path inside the
  // scratch store; an unwritten value reads as "Error", as the Save test expects.
  std::wstring StoredDefault() { return Read(cleaner::HiddenUserKey().substr(scratch.Path().size() + 1), L"Default Language"); }
  static std::wstring TextOf(HWND w) {
    wchar_t buf[512] = {};
    GetWindowTextW(w, buf, 512);
    return buf;
  }
  // Pumps messages for a short while so a close that was posted can finish, then checks the
  // handle.
  static bool Gone(HWND w) {
    testsupport::PumpFor(30);
    return !IsWindow(w);
  }

  std::wstring dist_;
  shelltest::TempFolder folder_{L"lang"};
};

}  // namespace

TEST_F(LangFormTest, ListsLanguagesSortedWithoutCaseAndPairsFlagsByPosition) {
  UseFixtureFolder();
  // The order ignores case: "broken" comes before "Chinese" and "a", "B", "c" keep that order.
  EXPECT_EQ(cleaner::LanguageFiles(),
            (std::vector<std::wstring>{L"broken.lng", L"Chinese.Simplified.lng", L"English.lng", L"German.lng",
                                      L"Zulu.lng"}));
  EXPECT_EQ(cleaner::FlagFiles(), (std::vector<std::wstring>{L"a.gif", L"B.gif", L"c.gif"}));
  LangForm* form = LangForm::Open(nullptr);
  ASSERT_NE(form, nullptr);
  // The picture that does not load adds none: the languages take the flags one position earlier.
  EXPECT_EQ(form->FlagCount(), 2);
  const std::wstring texts[] = {L"broken", L"Chinese", L"English", L"German", L"Zulu"};
  // a.gif does not load, so broken takes B at image 0 and Chinese takes c at image 1; with only
  // two flags loaded the other three get I_IMAGENONE.
  const int images[] = {0, 1, I_IMAGENONE, I_IMAGENONE, I_IMAGENONE};
  ASSERT_EQ(form->ItemCount(), 5);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(form->ItemText(i), texts[i]);
    EXPECT_EQ(form->ItemImage(i), images[i]) << i;
  }
  // The list shows the name up to the first dot, while the item keeps the full file name.
  EXPECT_EQ(form->ItemFile(1), L"Chinese.Simplified.lng");
}

TEST_F(LangFormTest, TheShippedFolderShowsEachLanguageWithItsOwnFlagAndEveryTextFits) {
  LangForm* form = LangForm::Open(nullptr);
  ASSERT_NE(form, nullptr);
  // The real folder has exactly two languages and two flags, English first.
  ASSERT_EQ(form->ItemCount(), 2);
  EXPECT_EQ(form->FlagCount(), 2);
  EXPECT_EQ(form->ItemText(0), L"English");
  EXPECT_EQ(form->ItemImage(0), 0);
  EXPECT_EQ(form->ItemText(1), L"German");
  EXPECT_EQ(form->ItemImage(1), 1);
  // The language in use (English at start) shows selected.
  EXPECT_EQ(ListView_GetNextItem(form->Control(cleaner::kLangList), -1, LVNI_SELECTED), 0);
  EXPECT_EQ(TextOf(form->hwnd()), platform::Lang(cleaner::texts::kChooseLanguage));
  EXPECT_EQ(TextOf(form->Control(cleaner::kSaveLangCB)), platform::Lang(cleaner::texts::kSaveLanguage));
  EXPECT_EQ(TextOf(form->Control(cleaner::kLangTransBy)), platform::Lang(cleaner::texts::kTranslatedBy));
  for (int item : {0, 1}) {
    // Each click loads that language, so the fit check runs once in each.
    form->OnLanguageClick(item);
    const auto misfits = testsupport::TextsThatDoNotFit(form->hwnd());
    EXPECT_TRUE(misfits.empty()) << testsupport::DescribeMisfits(misfits);
  }
  testsupport::HoldForScreenshot(form->hwnd());
}

TEST_F(LangFormTest, AClickOnGermanLoadsItAndSetsTheCaptionsOfTheChooserAndTheMainWindow) {
  UseFixtureFolder();
  cleaner::MainForm* main = cleaner::MainForm::Load();
  ASSERT_NE(main, nullptr);
  const std::wstring englishAbout = TextOf(main->Control(cleaner::kBtnAbout));
  LangForm* form = LangForm::Open(nullptr);
  ASSERT_NE(form, nullptr);
  // Through the list's own click notification.
  NMITEMACTIVATE click{};
  click.hdr.hwndFrom = form->Control(cleaner::kLangList);
  click.hdr.idFrom = cleaner::kLangList;
  click.hdr.code = NM_CLICK;
  click.iItem = ItemOf(form, L"German");
  // WM_NOTIFY carries the list's id in wParam and the click record in lParam, as the list itself
  // would send it.
  SendMessageW(form->hwnd(), WM_NOTIFY, cleaner::kLangList, reinterpret_cast<LPARAM>(&click));
  EXPECT_EQ(engine::Paths().LangFileName, L"") << "the load waits until the notification has returned";
  testsupport::PumpFor(30);

  // After pumping, the posted load has run: file name, language name and texts are all German.
  EXPECT_EQ(engine::Paths().LangFileName, L"German.lng");
  EXPECT_EQ(cleaner::Globals().LangName, L"German");
  EXPECT_EQ(platform::Lang(cleaner::texts::kChooseLanguage), L"Sprache w\u00e4hlen");
  EXPECT_EQ(TextOf(form->hwnd()), L"Sprache w\u00e4hlen");
  EXPECT_EQ(TextOf(form->Control(cleaner::kLangLabel1)), L"Sprache w\u00e4hlen");
  EXPECT_EQ(TextOf(form->Control(cleaner::kSaveLangCB)), L"Speichern");
  // The main window's captions follow the new language as well.
  EXPECT_NE(TextOf(main->Control(cleaner::kBtnAbout)), englishAbout);
  EXPECT_EQ(TextOf(main->Control(cleaner::kBtnAbout)), platform::Lang(cleaner::texts::kAbout));
  EXPECT_TRUE(IsWindow(form->hwnd()));  // the chooser stays open after a click
  // A good file raises no message box.
  EXPECT_TRUE(Fake().messages.empty());
}

TEST_F(LangFormTest, ARefusedFileChangesNothingAndSaysSoUnderTheProgramsTitle) {
  UseFixtureFolder();
  LangForm* form = LangForm::Open(nullptr);
  ASSERT_NE(form, nullptr);
  // Chinese carries the banner, so it loads; the entries it lacks keep the English texts, as the
  // Save text shows.
  form->OnLanguageClick(ItemOf(form, L"Chinese"));
  ASSERT_EQ(engine::Paths().LangFileName, L"Chinese.Simplified.lng");
  EXPECT_EQ(cleaner::Globals().LangName, L"Chinese");
  const std::wstring before = platform::Lang(cleaner::texts::kChooseLanguage);
  const std::wstring save = platform::Lang(cleaner::texts::kSaveLanguage);  // kept from English

  // Without the banner line; and one whose entries load up to a line past the table's end.
  for (const wchar_t* refused : {L"broken", L"Zulu"}) {
    Fake().Reset();
    // Each refused file shows exactly one box and leaves the texts, file name and language name as
    // Chinese set them.
    form->OnLanguageClick(ItemOf(form, refused));
    ASSERT_EQ(Fake().messages.size(), 1u) << refused;
    EXPECT_EQ(Fake().messages[0].text, platform::Lang(cleaner::texts::kLanguageNotLoaded));
    EXPECT_EQ(Fake().messages[0].title, engine::Product().AppTitle);
    // Only the icon bits of the box type are compared.
    EXPECT_EQ(Fake().messages[0].type & MB_ICONMASK, static_cast<UINT>(MB_ICONERROR));
    EXPECT_EQ(platform::Lang(cleaner::texts::kChooseLanguage), before);
    EXPECT_EQ(platform::Lang(cleaner::texts::kSaveLanguage), save);
    EXPECT_EQ(engine::Paths().LangFileName, L"Chinese.Simplified.lng");
    EXPECT_EQ(cleaner::Globals().LangName, L"Chinese");
    EXPECT_TRUE(IsWindow(form->hwnd()));
  }
}

TEST_F(LangFormTest, SaveStoresThePickedLanguageAndCloses_WithoutAPickItOnlyCloses) {
  UseFixtureFolder();
  LangForm* form = LangForm::Open(nullptr);
  ASSERT_NE(form, nullptr);
  // Save sent as the button's own click notification, before any language was picked.
  SendMessageW(form->hwnd(), WM_COMMAND, MAKEWPARAM(cleaner::kSaveLangCB, BN_CLICKED),
               reinterpret_cast<LPARAM>(form->Control(cleaner::kSaveLangCB)));
  EXPECT_TRUE(Gone(form->hwnd()));
  EXPECT_EQ(StoredDefault(), L"Error");  // not written
  EXPECT_TRUE(Fake().messages.empty());

  form = LangForm::Open(nullptr);
  ASSERT_NE(form, nullptr);
  // A pick followed by Save stores the file name and closes, and the German texts stay loaded.
  form->OnLanguageClick(ItemOf(form, L"German"));
  form->OnSave();
  EXPECT_TRUE(Gone(form->hwnd()));
  EXPECT_EQ(StoredDefault(), L"German.lng");
  EXPECT_EQ(platform::Lang(cleaner::texts::kSaveLanguage), L"Speichern");
}

namespace {

// What the chooser showed while it was up over the settings dialog.
struct ChooserVisit {
  // Fields are filled by the timer callback because the test's own code is blocked while the
  // chooser runs modally.
  HWND settings = nullptr;  // the dialog under the chooser
  bool opened = false;
  HWND owner = nullptr;
  bool settingsEnabled = true;
  std::wstring settingsLanguageButton, settingsCancel;
};
// Global because a timer callback gets no context of its own.
ChooserVisit g_visit;

// Runs inside the chooser's modal wait: a click on German, a look at the dialog beneath, Save.
void CALLBACK PickGermanAndSave(HWND, UINT, UINT_PTR timer, DWORD) {
  // The timer is killed first so the callback runs once even though the modal loop keeps pumping;
  // with no window, SetTimer's returned id arrives here as timer.
  KillTimer(nullptr, timer);
  LangForm* chooser = LangForm::Instance();
  // If the chooser is not up yet, the visit stays unopened and the test's opened check fails.
  if (!chooser) return;
  g_visit.opened = true;
  g_visit.owner = GetWindow(chooser->hwnd(), GW_OWNER);
  for (int i = 0; i < chooser->ItemCount(); ++i)
    if (chooser->ItemText(i) == L"German") chooser->OnLanguageClick(i);
  const HWND settings = g_visit.settings;
  // The dialog under the chooser is disabled while the chooser is up.
  g_visit.settingsEnabled = IsWindowEnabled(settings) != FALSE;
  wchar_t text[128] = {};
  GetWindowTextW(GetDlgItem(settings, cleaner::kBtnSettingsLanguage), text, 128);
  g_visit.settingsLanguageButton = text;
  GetWindowTextW(GetDlgItem(settings, cleaner::kBtnSettingsCancel), text, 128);
  g_visit.settingsCancel = text;
  testsupport::HoldForScreenshot(chooser->hwnd());
  // Save closes the chooser, which ends its modal wait and lets the test's BM_CLICK return.
  chooser->OnSave();
}

}  // namespace

TEST_F(LangFormTest, TheSettingsDialogsLanguageButtonOpensTheChooserWhichRecaptionsTheDialog) {
  cleaner::InstallShellDialogs();
  cleaner::SettingsForm* settings = cleaner::SettingsForm::Open(nullptr);
  ASSERT_NE(settings, nullptr);
  const HWND dialog = settings->hwnd();
  const HWND button = settings->Control(cleaner::kBtnSettingsLanguage);
  EXPECT_EQ(TextOf(button), platform::Lang(cleaner::texts::kLanguage));
  // Its own row, above the row of Cancel, Reset Defaults and OK.
  RECT language{}, cancel{};
  GetWindowRect(button, &language);
  GetWindowRect(settings->Control(cleaner::kBtnSettingsCancel), &cancel);
  // The language button's bottom is at or above Cancel's top.
  EXPECT_LE(language.bottom, cancel.top);

  g_visit = {};
  g_visit.settings = dialog;
  // The 50 ms timer is set before the click so that it fires inside the chooser's modal loop.
  SetTimer(nullptr, 0, 50, &PickGermanAndSave);
  SendMessageW(button, BM_CLICK, 0, 0);  // returns once the chooser is gone
  EXPECT_TRUE(g_visit.opened);
  EXPECT_EQ(g_visit.owner, dialog);
  EXPECT_FALSE(g_visit.settingsEnabled);
  EXPECT_EQ(g_visit.settingsLanguageButton, L"Sprache");
  EXPECT_EQ(g_visit.settingsCancel, L"Abbrechen");
  // Once closed, no chooser instance is left and the dialog is enabled again.
  EXPECT_EQ(LangForm::Instance(), nullptr);
  EXPECT_TRUE(IsWindowEnabled(dialog));

  // The dialog's Cancel keeps the language that was chosen.
  SendMessageW(settings->Control(cleaner::kBtnSettingsCancel), BM_CLICK, 0, 0);
  EXPECT_TRUE(Gone(dialog));
  EXPECT_EQ(engine::Paths().LangFileName, L"German.lng");
  EXPECT_EQ(platform::Lang(cleaner::texts::kLanguage), L"Sprache");
  EXPECT_EQ(StoredDefault(), L"German.lng");
  // Clears the dialogs hook for the next tests.
  cleaner::SetShellDialogs(nullptr);
}
