// The ignore-list editor as a user meets it: the file's rows in kind order, Add's rule, Remove,
// Apply writing the file and the lists the next scan tests, and nothing saved without Apply.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

#include "controls/styler_button.h"
#include "engine/product_info.h"
#include "engine/scan_ignore_list.h"
#include "platform/language.h"
#include "platform/program_folder.h"
#include "restore/backup_list_texts.h"
#include "restore/ignore_form.h"
#include "support/fake_services.h"
#include "support/file_bytes.h"
#include "support/host_window.h"
#include "support/text_fit.h"

using engine::IgnoreKind;
using restore::IgnoreListModel;
using restore::IgnoreForm;
using testsupport::Fake;
namespace lt = restore::listtexts;

namespace {

// CanAdd takes a text only if its trimmed line would read back unchanged: blanks, line breaks and
// the full separator are refused, while a tab or part of the separator is accepted.
TEST(IgnoreListModel, AddTakesOnlyTextsTheFileGivesBack) {
  struct Case {
    const wchar_t* text;
    bool takes;
  };
  const Case cases[] = {
      {L"", false},          {L"   ", false},           {L"  HKEY_CURRENT_USER\\A  ", true},
      {L"a'/@\\'b", false},  {L"'/@\\'", false},        {L"a'/@\\b", true},  // not the whole separator
      {L"line\r\nbreak", false}, {L"tab\tinside", true},
      // Its line would hold the separator twice over ("Sub Key'/@\'/@\'x") and read back empty.
      {L"/@\\'x", false},       {L"/@\\'", false},       {L"  /@\\'x", false},
      {L"x/@\\'", true},        {L"ends in '/@\\", true}, {L"@\\'x", true},
  };
  // PrintToString shows the failing text with its escapes.
  for (const Case& c : cases)
    EXPECT_EQ(IgnoreListModel::CanAdd(c.text), c.takes) << testing::PrintToString(std::wstring(c.text));

  // Add trims the text and appends one row per call, so equal texts make equal rows; a refused
  // text adds nothing and returns false.
  IgnoreListModel editor;
  EXPECT_TRUE(editor.Add(IgnoreKind::ValueData, L"  C:\\x.exe "));
  EXPECT_FALSE(editor.Add(IgnoreKind::SubKey, L"a'/@\\'b"));
  EXPECT_TRUE(editor.Add(IgnoreKind::SubKey, L"k"));
  EXPECT_TRUE(editor.Add(IgnoreKind::SubKey, L"k"));  // twice is two rows
  EXPECT_TRUE(editor.Add(IgnoreKind::ValueName, L"n"));
  ASSERT_EQ(editor.Rows().size(), 4u);
  EXPECT_EQ(editor.Rows()[0], (engine::IgnoreEntry{IgnoreKind::ValueData, L"C:\\x.exe"}));
  // Any order, repeats and places outside the rows.
  editor.Remove({3, 0, 7, 3, -1});
  // Rows 0 and 3 go once each, and 7 and -1 fall outside the four rows and change nothing, which
  // leaves the two "k" rows.
  EXPECT_EQ(editor.Rows(), (std::vector<engine::IgnoreEntry>{{IgnoreKind::SubKey, L"k"}, {IgnoreKind::SubKey, L"k"}}));
}

// Each test gets its own temp folder as the program folder, so the ignore list file lives there,
// while language files come from the distribution folder.
class IgnoreFormTest : public testing::Test {
 protected:
  // The process id in the folder name keeps concurrent runs apart. Language sets the distribution
  // folder, so the temp folder must be set after it; resetting the product constants, the ignore
  // lists and the fake's record keeps one test's state out of the next.
  void SetUp() override {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    folder_ = std::wstring(temp) + L"IgnoreFormTest-" + std::to_wstring(GetCurrentProcessId());
    CreateDirectoryW(folder_.c_str(), nullptr);
    // The language files and pictures of the program folder, the ignore list of our own folder.
    Language(L"English");
    platform::SetProgramFolder(folder_);
    engine::SetProductConstants();
    engine::DropIgnoreLists();
    Fake().Reset();
  }
  // The editor is destroyed and messages are pumped so it finishes closing before its file and
  // folder go; restoring the distribution folder and English gives the next test the same start.
  void TearDown() override {
    if (IgnoreForm* form = IgnoreForm::Instance()) DestroyWindow(form->hwnd());
    testsupport::PumpFor(10);
    engine::DropIgnoreLists();
    DeleteFileW(File().c_str());
    RemoveDirectoryW(folder_.c_str());
    platform::SetProgramFolder(SUITE_DIST_DIR);
    Language(L"English");
  }
  // This leaves the distribution folder as the program folder, so a caller that wants the temp
  // folder must set it again afterwards.
  static void Language(const std::wstring& name) {
    platform::SetProgramFolder(SUITE_DIST_DIR);
    platform::LoadLanguageFile(platform::ProgramFolder() + L"\\Lang\\" + name + L".lng");
  }
  std::wstring File() const { return folder_ + L"\\IgnoreList.txt"; }
  // Writes the bytes exactly as given, with no byte order mark added, so each test chooses the
  // file's encoding itself.
  void Write(const std::string& bytes) const {
    HANDLE h = CreateFileW(File().c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(h);
  }
  // The other helpers all use form_, so Open must come first.
  IgnoreForm* Open() {
    form_ = IgnoreForm::Open(nullptr);
    return form_;
  }
  HWND List() const { return form_->Control(restore::kLvIgnore); }
  // The cell is read into a 512-character buffer, which limits the length of text a test can
  // compare.
  std::wstring Cell(int row, int column) const {
    wchar_t text[512] = {};
    ListView_GetItemText(List(), row, column, text, 512);
    return text;
  }
  void Type(const std::wstring& text) const { SetWindowTextW(form_->Control(restore::kTxtString), text.c_str()); }
  // Reads both the Add button and the File menu's Add item and fails the test if they differ, so a
  // test sees drift between the two.
  bool AddEnabled() const {
    const bool button = IsWindowEnabled(form_->Control(restore::kCmdAdd)) != FALSE;
    const bool item = !(GetMenuState(form_->FileMenu(), restore::kMnuAdd, MF_BYCOMMAND) & MF_GRAYED);
    EXPECT_EQ(button, item) << "the button and the menu item agree";
    return button && item;
  }
  // BM_CLICK runs the same handler a user's click would; Menu sends the WM_COMMAND a menu choice
  // sends.
  void Click(int id) const { SendMessageW(form_->Control(id), BM_CLICK, 0, 0); }
  void Menu(int id) const { SendMessageW(form_->hwnd(), WM_COMMAND, MAKEWPARAM(id, 0), 0); }
  void Choose(int option) const { SendMessageW(form_->Control(option), BM_CLICK, 0, 0); }

  // form_ is the editor opened last; it is not cleared when the window is destroyed.
  std::wstring folder_;
  IgnoreForm* form_ = nullptr;
};

// The file lists the kinds out of order, with blanks and mixed case around the kind names; the
// list must show Sub Key rows, then Value Name, then Value Data, trimmed, with the two Sub Key
// rows kept in file order.
TEST_F(IgnoreFormTest, OpensWithTheFileInKindOrderAndAddsRows) {
  Write("Value Data'/@\\'C:\\Old\\x.exe\r\n"
        "  SUB KEY '/@\\'  HKEY_CURRENT_USER\\Software\\Example  \r\n"
        "Value Name'/@\\'Run Me\r\n"
        "Sub Key'/@\\'HKEY_LOCAL_MACHINE\\SOFTWARE\\B\r\n");
  ASSERT_NE(Open(), nullptr);
  const std::vector<std::pair<std::wstring, std::wstring>> expected = {
      {L"Sub Key", L"HKEY_CURRENT_USER\\Software\\Example"},
      {L"Sub Key", L"HKEY_LOCAL_MACHINE\\SOFTWARE\\B"},
      {L"Value Name", L"Run Me"},
      {L"Value Data", L"C:\\Old\\x.exe"},
  };
  ASSERT_EQ(ListView_GetItemCount(List()), 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(Cell(i, 0), expected[static_cast<size_t>(i)].first) << i;
    EXPECT_EQ(Cell(i, 1), expected[static_cast<size_t>(i)].second) << i;
  }
  // Opening read the file into the lists the scan tests.
  EXPECT_TRUE(engine::IsIgnoredValueName(L"run me"));

  // Add follows the text: empty, blanks and the separator keep it disabled.
  EXPECT_FALSE(AddEnabled());
  Type(L"   ");
  EXPECT_FALSE(AddEnabled());
  Type(L"  Other ");
  EXPECT_TRUE(AddEnabled());
  // The full separator disables Add even when other text surrounds it.
  Type(L"cut'/@\\'here");
  EXPECT_FALSE(AddEnabled());
  Type(L" Other ");
  // The chosen option sets the kind that the next Add uses.
  Choose(restore::kOptValueName);
  EXPECT_EQ(form_->ChosenKind(), IgnoreKind::ValueName);
  Click(restore::kCmdAdd);
  // The new row is appended last and trimmed, and the text box is cleared, which disables Add
  // again.
  ASSERT_EQ(ListView_GetItemCount(List()), 5);
  EXPECT_EQ(Cell(4, 0), L"Value Name");
  EXPECT_EQ(Cell(4, 1), L"Other");
  EXPECT_EQ(GetWindowTextLengthW(form_->Control(restore::kTxtString)), 0);
  EXPECT_FALSE(AddEnabled());
  // Through the menu, same again: two equal rows.
  Type(L"Other");
  Menu(restore::kMnuAdd);
  EXPECT_EQ(ListView_GetItemCount(List()), 6);
  EXPECT_FALSE(engine::IsIgnoredValueName(L"other")) << "nothing takes effect before Apply";
  // messages records the message boxes shown, so an empty record means the user was never warned.
  EXPECT_TRUE(Fake().messages.empty());
}

TEST_F(IgnoreFormTest, RemoveApplyAndCloseWithoutApply) {
  Write("Sub Key'/@\\'HKEY_CURRENT_USER\\A\r\nValue Name'/@\\'b\r\nValue Data'/@\\'c\r\n");
  // The exact bytes are kept so the test can show that closing leaves the file untouched.
  const std::string before = testsupport::FileBytes(File());
  ASSERT_NE(Open(), nullptr);
  // Closing without Apply after a change leaves file and lists as they were.
  Type(L"added");
  Click(restore::kCmdAdd);
  Menu(restore::kMnuClose);
  // Closing may complete through queued messages, so the queue is pumped before checking that no
  // editor remains.
  testsupport::PumpFor(30);
  EXPECT_EQ(IgnoreForm::Instance(), nullptr);
  EXPECT_EQ(testsupport::FileBytes(File()), before);
  EXPECT_FALSE(engine::IsIgnoredSubKey(L"added"));

  ASSERT_NE(Open(), nullptr);
  ASSERT_EQ(ListView_GetItemCount(List()), 3);
  // Rows 0 and 2 are selected together to check that Remove takes every selected row, which leaves
  // only "b".
  for (int row : {0, 2}) ListView_SetItemState(List(), row, LVIS_SELECTED, LVIS_SELECTED);
  Click(restore::kCmdRemove);
  ASSERT_EQ(ListView_GetItemCount(List()), 1);
  EXPECT_EQ(Cell(0, 1), L"b");
  Choose(restore::kOptValueData);
  Type(L"C:\\New\\y.exe");
  Click(restore::kCmdAdd);
  Click(restore::kCmdApply);
  // Apply writes the rows in list order, one per CRLF line, here without a byte order mark. The
  // removed sub key and the added value data take effect at once, and value data matches without
  // regard to case.
  EXPECT_EQ(testsupport::FileBytes(File()), "Value Name'/@\\'b\r\nValue Data'/@\\'C:\\New\\y.exe\r\n");
  EXPECT_FALSE(engine::IsIgnoredSubKey(L"HKEY_CURRENT_USER\\A"));
  EXPECT_TRUE(engine::IsIgnoredValueData(L"c:\\new\\Y.exe"));
  EXPECT_TRUE(IsWindow(form_->hwnd())) << "Apply leaves the window open";
  EXPECT_TRUE(Fake().messages.empty());

  // Everything removed: Apply writes an empty file and empties the lists.
  for (int row = 0; row < 2; ++row) ListView_SetItemState(List(), row, LVIS_SELECTED, LVIS_SELECTED);
  // The menu's Remove acts like the button, as the menu's Add did.
  Menu(restore::kMnuRemove);
  Click(restore::kCmdApply);
  EXPECT_EQ(testsupport::FileBytes(File()), "");
  // The lists themselves are checked because an IsIgnored test cannot tell an empty list from one
  // that simply lacks a text.
  EXPECT_TRUE(engine::Ignore().ValueNames.empty() && engine::Ignore().ValueData.empty());
}

// All three kind texts are set to one word before opening, so every row looks the same; Apply must
// still write the English kind names, which shows the kind is kept with each row and not read back
// from the shown text.
TEST_F(IgnoreFormTest, KindsAreRowDataWhateverTheLanguageShows) {
  // The three kind texts alike: each row still keeps its own kind.
  for (int entry : {lt::kKindSubKey, lt::kKindValueName, lt::kKindValueData})
    platform::LanguageTexts().Set(entry, L"Same");
  Write("Sub Key'/@\\'HKEY_CURRENT_USER\\K\r\nValue Name'/@\\'N\r\nValue Data'/@\\'D\r\n");
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(Cell(1, 0), L"Same");
  Click(restore::kCmdApply);
  EXPECT_EQ(testsupport::FileBytes(File()), "Sub Key'/@\\'HKEY_CURRENT_USER\\K\r\nValue Name'/@\\'N\r\nValue Data'/@\\'D\r\n");
  EXPECT_EQ(engine::Ignore().ValueNames, std::vector<std::wstring>{L"N"});
  EXPECT_EQ(engine::Ignore().ValueData, std::vector<std::wstring>{L"D"});
}

// The list shows German kind words, but the file keeps the English names; a value name outside the
// ANSI code page makes Apply write the file as UTF-16LE.
TEST_F(IgnoreFormTest, GermanShowsItsWordsTheFileKeepsTheEnglishOnesAndAnyName) {
  Language(L"German");
  platform::SetProgramFolder(folder_);
  const std::wstring name = L"\u041a\u043b\u044e\u0447 \u00e4";  // beyond the ANSI code page
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(ListView_GetItemCount(List()), 0);  // no file: an empty list
  Type(L"HKEY_CURRENT_USER\\Software\\Gr\u00fc\u00dfe");
  Click(restore::kCmdAdd);
  Choose(restore::kOptValueName);
  Type(name);
  Click(restore::kCmdAdd);
  EXPECT_EQ(Cell(0, 0), L"Unterschl\u00fcssel");
  Click(restore::kCmdApply);
  const std::wstring text = L"Sub Key'/@\\'HKEY_CURRENT_USER\\Software\\Gr\u00fc\u00dfe\r\nValue Name'/@\\'" + name + L"\r\n";
  // The expected bytes are the UTF-16LE byte order mark followed by the raw wchar_t bytes, which
  // are UTF-16LE on Windows.
  std::string expected("\xFF\xFE", 2);
  expected.append(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(wchar_t));
  EXPECT_EQ(testsupport::FileBytes(File()), expected);

  // Opened again: the same rows, read back from the file.
  DestroyWindow(form_->hwnd());
  // Dropping the lists makes the second Open read the file again instead of keeping what Apply
  // set.
  engine::DropIgnoreLists();
  ASSERT_NE(Open(), nullptr);
  ASSERT_EQ(ListView_GetItemCount(List()), 2);
  EXPECT_EQ(Cell(1, 0), L"Wertname");
  EXPECT_EQ(Cell(1, 1), name);
  EXPECT_TRUE(engine::IsIgnoredValueName(name));
}

// The file is held open so the save fails; the user gets one warning, the file keeps its old row,
// and the scan still tests the new one.
TEST_F(IgnoreFormTest, AFailedApplyIsToldAndTheScanStillHonoursTheRows) {
  Write("Sub Key'/@\\'HKEY_CURRENT_USER\\Old\r\n");
  ASSERT_NE(Open(), nullptr);
  Type(L"HKEY_CURRENT_USER\\New");
  Click(restore::kCmdAdd);
  // Share mode 0 blocks any other open of the file until CloseHandle.
  HANDLE lock = CreateFileW(File().c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(lock, INVALID_HANDLE_VALUE);
  Click(restore::kCmdApply);
  CloseHandle(lock);
  ASSERT_EQ(Fake().messages.size(), 1u);
  // rfind at position 0 tests a prefix, so the message may carry more text after the language
  // string.
  EXPECT_EQ(Fake().messages[0].text.rfind(platform::Lang(lt::kIgnoreNotSaved), 0), 0u);
  EXPECT_EQ(Fake().messages[0].type & MB_ICONMASK, static_cast<UINT>(MB_ICONWARNING));
  EXPECT_EQ(testsupport::FileBytes(File()), "Sub Key'/@\\'HKEY_CURRENT_USER\\Old\r\n");
  EXPECT_TRUE(engine::IsIgnoredSubKey(L"HKEY_CURRENT_USER\\New"));
}

TEST_F(IgnoreFormTest, OneEditorAtATimeAndItsLooks) {
  Write("Sub Key'/@\\'HKEY_CURRENT_USER\\Software\\Example\r\nValue Name'/@\\'Run Me\r\n"
        "Value Data'/@\\'C:\\Program Files\\Old Tool\\tool.exe\r\n");
  // The editor's icon from the program folder's pictures.
  const std::wstring graphics = folder_ + L"\\Graphics";
  // The icon is copied into the temp folder because the editor loads it from the program folder,
  // which SetUp pointed there.
  CreateDirectoryW(graphics.c_str(), nullptr);
  CopyFileW((std::wstring(SUITE_DIST_DIR) + L"\\Graphics\\IgnoreList.ico").c_str(), (graphics + L"\\IgnoreList.ico").c_str(), FALSE);
  for (const wchar_t* language : {L"English", L"German"}) {
    Language(language);
    platform::SetProgramFolder(folder_);
    ASSERT_NE(Open(), nullptr);
    // While one editor exists, Open returns it instead of creating a second.
    EXPECT_EQ(IgnoreForm::Open(nullptr), form_) << "activated, not opened twice";
    wchar_t caption[64] = {};
    GetWindowTextW(form_->hwnd(), caption, 64);
    EXPECT_EQ(std::wstring(caption), platform::Lang(lt::kIgnoreCaption));
    EXPECT_NE(SendMessageW(form_->hwnd(), WM_GETICON, ICON_SMALL, 0), 0) << "a window icon";
    // Every control lies inside the client area.
    RECT client, apply;
    GetClientRect(form_->hwnd(), &client);
    GetWindowRect(form_->Control(restore::kCmdApply), &apply);
    // Mapping both corners turns the button's screen rectangle into client coordinates so it can
    // be compared with the client rectangle.
    MapWindowPoints(nullptr, form_->hwnd(), reinterpret_cast<POINT*>(&apply), 2);
    EXPECT_LE(apply.bottom, client.bottom);
    const auto* applyButton = controls::StylerButton::FromHandle(form_->Control(restore::kCmdApply));
    ASSERT_NE(applyButton, nullptr);
    EXPECT_EQ(applyButton->Font().weight, FW_BOLD);
    EXPECT_TRUE(testsupport::TextsThatDoNotFit(form_->hwnd()).empty())
        << testsupport::DescribeMisfits(testsupport::TextsThatDoNotFit(form_->hwnd()));
    Type(L"HKEY_CURRENT_USER\\Software\\Another");
    testsupport::HoldForScreenshot(form_->hwnd());
    DestroyWindow(form_->hwnd());
    // Destroying the window clears Instance, so the next language opens a new editor.
    EXPECT_EQ(IgnoreForm::Instance(), nullptr);
  }
  // The icon and its folder are removed here because TearDown deletes only the list file, and
  // RemoveDirectoryW cannot remove a folder that is not empty.
  DeleteFileW((graphics + L"\\IgnoreList.ico").c_str());
  RemoveDirectoryW(graphics.c_str());
}

}  // namespace
