// The backup list: its listing, the restore of checked backups through the Restore Manager's
// model with its colours and boxes, the delete of checked pairs, and the hand-over of one backup
// to the Restore Manager.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/app_paths.h"
#include "engine/backup_writer.h"
#include "engine/product_info.h"
#include "engine/scan_risk_levels.h"
#include "platform/busy_guard.h"
#include "platform/language.h"
#include "platform/program_folder.h"
#include "restore/backup_list_model.h"
#include "restore/backup_list_texts.h"
#include "restore/backup_list_form.h"
#include "restore/backup_selection.h"
#include "restore_fixture.h"
#include "support/fake_services.h"
#include "support/host_window.h"
#include "support/scratch_key.h"
#include "support/text_fit.h"
#include "ui/twips.h"

using restore::BackupListModel;
using restore::BackupState;
using restore::RestoreForm;
using restoretest::BackupFolder;
using testsupport::Fake;
using testsupport::ScratchKey;
namespace lt = restore::listtexts;

namespace {

// Separator written between the fields of a format-2 entry line, as WriteFailingPair builds it.
const std::wstring S = L"^_P@T_^";
// Three dated names whose order by name is also their order by date, so they fill the rows in this
// order.
const std::wstring kFirst = L"Backup (2012-07-29 10,20,30).reg";
const std::wstring kSecond = L"Backup (2012-08-01 09,05,00).reg";
const std::wstring kThird = L"Backup (2012-08-02 11,00,00).reg";

// The date text is taken from the file name: the part after the first "(", with - turned into /
// and , into : as the first case shows; a name without "(" gives empty text, and the extension is
// matched whatever its case.
TEST(BackupDate, FromTheFileName) {
  struct Case {
    const wchar_t *name, *date;
  };
  const Case cases[] = {
      {L"Backup (2012-07-29 10,20,30).reg", L"2012/07/29 10:20:30"},
      {L"Backup (copy).reg", L"copy"},
      {L"Backup (a(b).reg", L"a"},  // up to the next "("
      {L"no date.reg", L""},
      {L"(x).REG", L"x"},
      {L".reg", L""},  // shorter than what is dropped
      {L"a.reg", L""},
  };
  for (const Case& c : cases) EXPECT_EQ(restore::BackupDateText(c.name), c.date) << testing::PrintToString(std::wstring(c.name));
}

class RestoreFormTest : public testing::Test {
 protected:
  // Loads English texts, points the backup folder at this test's own folder, empties the fake, and
  // replaces the Restore Manager opener with a recorder of the owner and of whether the list form
  // was already gone.
  void SetUp() override {
    Language(L"English");
    engine::SetProductConstants();
    engine::Paths().RegBackupsPath = folder_.Path();
    Fake().Reset();
    RestoreForm::OpenManager() = [this](HWND owner) {
      managerOpens_.push_back(owner);
      listGoneAtOpen_ = RestoreForm::Instance() == nullptr;
    };
  }
  // Destroys any list form still open, pumps so its closing messages are handled, and puts the box
  // answer back to IDOK for the next test.
  void TearDown() override {
    if (RestoreForm* form = RestoreForm::Instance()) DestroyWindow(form->hwnd());
    testsupport::PumpFor(10);
    Fake().messageAnswer = IDOK;
  }
  static void Language(const std::wstring& name) {
    // The risk-level texts are loaded after the language file so they follow the language just
    // chosen.
    platform::LoadLanguageFile(platform::ProgramFolder() + L"\\Lang\\" + name + L".lng");
    engine::LoadRiskLevelTexts();
  }
  // A pair of the scratch key's values a (string) and b (DWORD), removed from the registry.
  void WriteGoodPair(const std::wstring& regName) {
    key_.SetString(L"", L"a", L"1", REG_EXPAND_SZ);
    key_.SetDword(L"", L"b", 2);
    engine::RegBackUPCM writer;
    // The writer is given the name without its four-character ".reg"; the delete test shows it
    // then writes both the .reg and the .rvreg file of the pair.
    writer.FilePath(folder_.File(regName.substr(0, regName.size() - 4)));
    for (const wchar_t* value : {L"a", L"b"}) {
      writer.AddEntry(restoretest::RecordedEntry(key_.SubKey(), value, engine::RiskLevels().High, L"Fonts"));
    }
    ASSERT_TRUE(writer.DoBackUP());
    // The values are removed after the backup, so finding them again later proves a restore put
    // them back.
    for (const wchar_t* value : {L"a", L"b"}) RegDeleteKeyValueW(HKEY_CURRENT_USER, key_.SubKey().c_str(), value);
  }
  // A pair whose one entry names a root that does not exist, so it cannot be put back.
  void WriteFailingPair(const std::wstring& regName) {
    folder_.Write(regName, L"REGEDIT4\r\n");
    const std::wstring base = regName.substr(0, regName.size() - 4);
    // A format-2 file with one entry whose root is HKEY_NOPE, and a count line of 1 to match.
    folder_.Write(base + L".rvreg", restoretest::CurrentFile(L"HKEY_NOPE" + S + L"Software\\X" + S + L"v" + S + L"d" + S + L"Low" +
                                                             S + L"Fonts\r\n", L"//KeysCount = 1"));
  }
  RestoreForm* Open() {
    // Open gives the list form, or nullptr when it cannot be made, and the fixture keeps it for
    // the helpers below.
    form_ = RestoreForm::Open(nullptr, owner_);
    return form_;
  }
  HWND List() const { return form_->Control(restore::kLvwRegBackups); }
  std::wstring Cell(int row, int column) const {
    wchar_t text[256] = {};
    ListView_GetItemText(List(), row, column, text, 256);
    return text;
  }
  // Reads a File menu item's state by command id.
  bool Grayed(int id) const { return (GetMenuState(form_->FileMenu(), id, MF_BYCOMMAND) & MF_GRAYED) != 0; }
  void Check(int row) const { ListView_SetCheckState(List(), row, TRUE); }
  void Select(int row) const { ListView_SetItemState(List(), row, LVIS_SELECTED, LVIS_SELECTED); }
  void Command(int id) const { SendMessageW(form_->hwnd(), WM_COMMAND, MAKEWPARAM(id, 0), 0); }
  // Names of the plain files in the backup folder, directories skipped, sorted so whole lists can
  // be compared.
  std::vector<std::wstring> Files() const {
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW found{};
    HANDLE h = FindFirstFileW(folder_.File(L"*").c_str(), &found);
    if (h == INVALID_HANDLE_VALUE) return names;
    do {
      if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names.emplace_back(found.cFileName);
    } while (FindNextFileW(h, &found));
    FindClose(h);
    std::sort(names.begin(), names.end());
    return names;
  }

  BackupFolder folder_;
  ScratchKey key_;
  RestoreForm* form_ = nullptr;
  // 0x1234 is no window handle; the hand-over test checks that such an owner is not passed on.
  HWND owner_ = reinterpret_cast<HWND>(0x1234);  // the main window the Restore Manager opens over
  std::vector<HWND> managerOpens_;
  bool listGoneAtOpen_ = false;
};

TEST_F(RestoreFormTest, ListsRegFilesByNameWithDatesAndSizes) {
  // Only names ending in .reg, in any case, are listed, 7 of these 10; a.regx, b.rvreg and
  // c.reg.txt are not, nor the folder.reg directory.
  for (const wchar_t* name : {L"x.REG", L"nodate.reg", kSecond.c_str(), L"a.regx.reg", L".REG", kFirst.c_str(),
                              L"Backup (copy).reg", L"a.regx", L"b.rvreg", L"c.reg.txt"})
    folder_.Write(name, std::wstring(700, L'x'));
  CreateDirectoryW(folder_.File(L"folder.reg").c_str(), nullptr);
  // Held open without sharing: its size cannot be measured, and the listing goes on.
  HANDLE lock = CreateFileW(folder_.File(L"nodate.reg").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(lock, INVALID_HANDLE_VALUE);
  ASSERT_NE(Open(), nullptr);
  CloseHandle(lock);

  struct Row {
    const wchar_t *file, *date, *size;
  };
  // Rows are ordered by name without regard to case, so "a.regx.reg" comes before "Backup"; 700
  // wide characters in the ANSI code page make 700 bytes, and the locked file gets an empty size.
  const Row rows[] = {
      {L".REG", L"", L"700 Byte"},
      {L"a.regx.reg", L"", L"700 Byte"},
      {kFirst.c_str(), L"2012/07/29 10:20:30", L"700 Byte"},
      {kSecond.c_str(), L"2012/08/01 09:05:00", L"700 Byte"},
      {L"Backup (copy).reg", L"copy", L"700 Byte"},
      {L"nodate.reg", L"", L""},
      {L"x.REG", L"", L"700 Byte"},
  };
  const BackupListModel& model = form_->Model();
  ASSERT_EQ(model.RowCount(), 7);
  ASSERT_EQ(ListView_GetItemCount(List()), 7);
  EXPECT_EQ(Header_GetItemCount(ListView_GetHeader(List())), 3);
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(model.Row(i).file, rows[i].file) << i;
    // Row names number the rows from 1 in list order, independent of the file names.
    EXPECT_EQ(Cell(i, 0), L"Backup #" + std::to_wstring(i + 1)) << i;
    EXPECT_EQ(Cell(i, 1), rows[i].date) << i;
    EXPECT_EQ(Cell(i, 2), rows[i].size) << i;
  }
  // With rows listed, no File menu item is grayed.
  for (int id = restore::kCheckItemRF; id <= restore::kCloseRF; ++id) EXPECT_FALSE(Grayed(id)) << id;
  RemoveDirectoryW(folder_.File(L"folder.reg").c_str());
}

TEST_F(RestoreFormTest, EmptyOrMissingFolderLeavesOnlyClose) {
  const std::wstring missing = folder_.File(L"RegBackups");
  engine::Paths().RegBackupsPath = missing;
  ASSERT_NE(Open(), nullptr);
  // A missing backup folder is created when the list opens.
  EXPECT_NE(GetFileAttributesW(missing.c_str()), INVALID_FILE_ATTRIBUTES) << "the folder is made";
  EXPECT_EQ(ListView_GetItemCount(List()), 0);
  EXPECT_EQ(Header_GetItemCount(ListView_GetHeader(List())), 0) << "no columns";
  // Every command from check item up to, but not including, close is grayed on an empty list.
  for (int id = restore::kCheckItemRF; id < restore::kCloseRF; ++id) EXPECT_TRUE(Grayed(id)) << id;
  EXPECT_FALSE(Grayed(restore::kCloseRF));
  // Commands on the empty list do nothing, Delete says nothing is checked.
  for (int id : {restore::kRestoreRF, restore::kRestoreManRF, restore::kCheckAllRF}) Command(id);
  EXPECT_TRUE(Fake().messages.empty());
  Command(restore::kDeleteRF);
  ASSERT_EQ(Fake().messages.size(), 1u);
  EXPECT_EQ(Fake().messages[0].text, platform::Lang(lt::kNoBackupChecked));
  Command(restore::kCloseRF);
  testsupport::PumpFor(30);
  // Close destroys the form once its messages are pumped, so no instance remains.
  EXPECT_EQ(RestoreForm::Instance(), nullptr);
  RemoveDirectoryW(missing.c_str());
}

// Records, at each box, whether the bar shows and how the list and the client area stand then.
class ProbeServices : public testsupport::FakeServices {
 public:
  int ShowMessage(HWND owner, const std::wstring& text, const std::wstring& title, UINT type) override {
    if (RestoreForm* form = RestoreForm::Instance()) {
      RECT list, client;
      GetWindowRect(form->Control(restore::kLvwRegBackups), &list);
      GetClientRect(form->hwnd(), &client);
      room.push_back(client.bottom - (list.bottom - list.top));
      barShown.push_back(IsWindowVisible(form->Control(restore::kRestoreProgBar)) != FALSE);
      busy.push_back(platform::IsBusy());
    }
    return FakeServices::ShowMessage(owner, text, title, type);
  }
  std::vector<int> room;
  std::vector<bool> barShown, busy;
};

TEST_F(RestoreFormTest, RestoresCheckedBackupsAndTellsWhichFailed) {
  // With the list ordered by name the rows are: kFirst without partner, the failing pair, the good
  // pair, and an unchecked fourth.
  folder_.Write(kFirst, L"REGEDIT4\r\n");  // no .rvreg partner
  WriteFailingPair(kSecond);
  WriteGoodPair(kThird);
  folder_.Write(L"Backup (2012-08-03 08,00,00).reg", L"REGEDIT4\r\n");  // left unchecked
  ProbeServices probe;
  platform::SetServices(&probe);
  ASSERT_NE(Open(), nullptr);
  ShowWindow(form_->hwnd(), SW_SHOWNOACTIVATE);
  for (int row : {0, 1, 2}) Check(row);
  Command(restore::kRestoreRF);
  platform::SetServices(&Fake());

  // 144 once, for the backup without its partner; then the warning that counts the two failed.
  ASSERT_EQ(probe.messages.size(), 2u);
  EXPECT_EQ(probe.messages[0].text, platform::Lang(lt::kBackupUnreadable));
  EXPECT_EQ(probe.messages[0].type & MB_ICONMASK, static_cast<UINT>(MB_ICONERROR));
  // The warning appends the count of failed backups: kFirst and the failing pair give 2.
  EXPECT_EQ(probe.messages[1].text, platform::Lang(lt::kBackupsNotRestored) + L" 2");
  EXPECT_EQ(probe.messages[1].type & MB_ICONMASK, static_cast<UINT>(MB_ICONWARNING));
  EXPECT_EQ(probe.messages[1].title, engine::Product().AppTitle);
  // While it ran: the bar showed under the list, and the busy guard held; the closing box comes
  // once the work is over.
  const int barHeight = ui::TwipsToPixelsY(260);
  for (size_t k = 0; k < 2; ++k) {
    EXPECT_TRUE(probe.barShown[k]);
    EXPECT_EQ(probe.room[k], barHeight) << k;
  }
  // The busy guard holds while the work shows its first box and is released before the closing
  // box.
  EXPECT_TRUE(probe.busy[0]);
  EXPECT_FALSE(probe.busy[1]);
  EXPECT_FALSE(IsWindowVisible(form_->Control(restore::kRestoreProgBar)));
  RECT list, client;
  GetWindowRect(List(), &list);
  GetClientRect(form_->hwnd(), &client);
  // Once the work is over the bar is hidden and the list again fills the whole client height.
  EXPECT_EQ(list.bottom - list.top, client.bottom);
  EXPECT_FALSE(platform::IsBusy());
  EXPECT_FALSE(Grayed(restore::kRestoreRF));

  // The good backup's entries came back, type and all.
  DWORD type = 0;
  std::string bytes;
  ASSERT_TRUE(key_.GetRaw(L"", L"a", &type, &bytes));
  EXPECT_EQ(type, static_cast<DWORD>(REG_EXPAND_SZ));
  ASSERT_TRUE(key_.GetRaw(L"", L"b", &type, &bytes));
  EXPECT_EQ(type, static_cast<DWORD>(REG_DWORD));

  struct Look {
    BackupState state;
    COLORREF colour;
    bool bold;
  };
  const Look looks[] = {
      {BackupState::Unreadable, RGB(0, 0, 255), true},   // stays as it was in progress
      {BackupState::PartlyFailed, RGB(204, 102, 0), true},
      {BackupState::Restored, RGB(23, 164, 31), false},  // green only when whole
      {BackupState::NotRestored, RGB(255, 0, 0), false},
  };
  for (int i = 0; i < 4; ++i) {
    const restore::BackupRowData& row = form_->Model().Row(i);
    const restore::BackupLook look = BackupListModel::LookOf(row);
    EXPECT_EQ(row.state, looks[i].state) << i;
    EXPECT_EQ(look.colour, looks[i].colour) << i;
    EXPECT_EQ(look.bold, looks[i].bold) << i;
  }
  // The failing pair had one entry, and that entry is the one counted as failed.
  EXPECT_EQ(form_->Model().Row(1).failedEntries, 1);
  // Restoring from the list opens no Restore Manager window of its own.
  EXPECT_EQ(testsupport::OwnWindowOfClass(L"ClerovanResListForm"), nullptr) << "no Restore Manager window";
  testsupport::HoldForScreenshot(form_->hwnd());

  // Again with only the good one checked: all of it came back, so the plain message.
  Fake().messages.clear();
  // Unchecking rows 0 and 1 leaves only the good backup checked for the second run.
  for (int row : {0, 1}) ListView_SetCheckState(List(), row, FALSE);
  Command(restore::kRestoreRF);
  ASSERT_EQ(Fake().messages.size(), 1u);
  EXPECT_EQ(Fake().messages[0].text, platform::Lang(lt::kBackupsRestored));
  EXPECT_EQ(Fake().messages[0].type & MB_ICONMASK, static_cast<UINT>(MB_ICONINFORMATION));
  // After the second run row 0 reads NotRestored, and its look stays bold from before.
  EXPECT_EQ(form_->Model().Row(0).state, BackupState::NotRestored);
  EXPECT_TRUE(BackupListModel::LookOf(form_->Model().Row(0)).bold) << "red keeps the weight it had";

  // Nothing checked: 125, nothing else.
  Fake().messages.clear();
  Command(restore::kUnCheckAllRF);
  Command(restore::kRestoreRF);
  ASSERT_EQ(Fake().messages.size(), 1u);
  EXPECT_EQ(Fake().messages[0].text, platform::Lang(lt::kNoBackupChecked));
}

TEST_F(RestoreFormTest, DeleteAsksAndRemovesWholePairsOnly) {
  WriteGoodPair(kFirst);
  folder_.Write(kSecond, L"REGEDIT4\r\n");  // its partner is missing
  WriteGoodPair(kThird);
  folder_.Write(L"a.regx.reg", L"x");  // partner: a.regx.rvreg, not a.rvregx.rvreg
  folder_.Write(L"a.regx.rvreg", L"x");
  folder_.Write(L"a.rvregx.rvreg", L"x");
  ASSERT_NE(Open(), nullptr);
  // Four rows: a.regx.reg sorts first without regard to case, then kFirst, kSecond and kThird.
  ASSERT_EQ(form_->Model().RowCount(), 4);
  for (int row = 0; row < 4; ++row) Check(row);

  Fake().messageAnswer = IDNO;
  Command(restore::kDeleteRF);
  ASSERT_EQ(Fake().messages.size(), 1u);
  EXPECT_EQ(Fake().messages[0].text, platform::Lang(lt::kDeleteWarning) + L"\r\n" + platform::Lang(lt::kDeleteQuestion));
  // The question is a plain yes/no box with no icon, and answering no deletes nothing: all 8 files
  // stay.
  EXPECT_EQ(Fake().messages[0].type, static_cast<UINT>(MB_YESNO));
  EXPECT_EQ(form_->Model().RowCount(), 4);
  EXPECT_EQ(Files().size(), 8u);

  // Yes, with the third pair's .reg file held open so it cannot go; the second left unchecked.
  Fake().messages.clear();
  Fake().messageAnswer = IDYES;
  ListView_SetCheckState(List(), 2, FALSE);
  // Opened with read sharing only, the file cannot be deleted while this handle is open.
  HANDLE lock = CreateFileW(folder_.File(kThird).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(lock, INVALID_HANDLE_VALUE);
  Command(restore::kDeleteRF);
  CloseHandle(lock);
  const std::wstring third = kThird.substr(0, kThird.size() - 4);
  // a.regx.reg went with a.regx.rvreg, its partner formed by replacing the last ".reg"; kFirst's
  // pair went; the locked third pair stays whole, its .rvreg too; a.rvregx.rvreg is no partner and
  // stays.
  EXPECT_EQ(Files(), (std::vector<std::wstring>{kSecond, third + L".reg", third + L".rvreg", L"a.rvregx.rvreg"}));
  // The kept pair keeps its row; the rows keep their numbers.
  ASSERT_EQ(form_->Model().RowCount(), 2);
  EXPECT_EQ(Cell(0, 0), L"Backup #3");
  EXPECT_EQ(Cell(1, 0), L"Backup #4");
  ASSERT_EQ(Fake().messages.size(), 2u);
  // The warning counts the one checked pair that could not be deleted.
  EXPECT_EQ(Fake().messages[1].text, platform::Lang(lt::kBackupsNotDeleted) + L" 1");
  EXPECT_EQ(Fake().messages[1].type & MB_ICONMASK, static_cast<UINT>(MB_ICONWARNING));

  // The missing partner: the .reg file goes alone.
  Fake().messages.clear();
  Command(restore::kCheckAllRF);
  ListView_SetCheckState(List(), 1, FALSE);
  Command(restore::kDeleteRF);
  // With its partner missing, kSecond's .reg file is deleted alone and no warning follows.
  EXPECT_EQ(Files(), (std::vector<std::wstring>{third + L".reg", third + L".rvreg", L"a.rvregx.rvreg"}));
  EXPECT_EQ(Cell(0, 0), L"Backup #4");
  EXPECT_EQ(Fake().messages.size(), 1u);  // only the question
}

TEST_F(RestoreFormTest, OpenInRestoreManagerHandsOverOnceTheListIsGone) {
  WriteGoodPair(kFirst);
  WriteGoodPair(kSecond);
  ASSERT_NE(Open(), nullptr);
  // Without a selected row the command neither closes the list nor opens the manager.
  Command(restore::kRestoreManRF);  // no row selected: nothing
  testsupport::PumpFor(30);
  EXPECT_TRUE(managerOpens_.empty());
  ASSERT_NE(RestoreForm::Instance(), nullptr);

  EXPECT_EQ(RestoreForm::Open(nullptr, owner_), form_) << "activated, not opened twice";
  Select(1);
  Command(restore::kRestoreManRF);
  // The selected row's file name is stored for the Restore Manager before the list closes.
  EXPECT_EQ(restore::Selection().SelectedBackupFile, kSecond);
  testsupport::PumpFor(60);
  EXPECT_EQ(RestoreForm::Instance(), nullptr);
  ASSERT_EQ(managerOpens_.size(), 1u);
  EXPECT_TRUE(listGoneAtOpen_);
  // The owner passed on is nullptr, because the fixture's owner value is not a window.
  EXPECT_EQ(managerOpens_[0], nullptr) << "an owner that is no window is not used";
}

TEST_F(RestoreFormTest, CheckCommandsAndLooksInBothLanguages) {
  WriteGoodPair(kFirst);
  WriteGoodPair(kSecond);
  folder_.Write(L"Backup (copy).reg", L"REGEDIT4\r\n");
  for (const wchar_t* language : {L"English", L"German"}) {
    // Each language loads its texts and risk levels, and a new form is opened, so caption and
    // menus come from that language.
    Language(language);
    ASSERT_NE(Open(), nullptr);
    ShowWindow(form_->hwnd(), SW_SHOWNOACTIVATE);
    wchar_t caption[64] = {};
    GetWindowTextW(form_->hwnd(), caption, 64);
    EXPECT_EQ(std::wstring(caption), platform::Lang(lt::kBackupListCaption));
    EXPECT_NE(SendMessageW(form_->hwnd(), WM_GETICON, ICON_SMALL, 0), 0) << "a window icon";
    Command(restore::kCheckItemRF);  // no selected row: nothing
    // CheckSel reads false while no row is checked.
    EXPECT_FALSE(form_->CheckSel());
    Select(2);
    Command(restore::kCheckItemRF);
    EXPECT_TRUE(form_->Model().Row(2).checked);
    EXPECT_TRUE(ListView_GetCheckState(List(), 2));
    Command(restore::kCheckAllRF);
    // After checking all, unchecking the selected row clears only row 2; rows 0 and 1 stay
    // checked.
    Command(restore::kUnCheckItemRF);
    EXPECT_FALSE(ListView_GetCheckState(List(), 2));
    EXPECT_TRUE(form_->Model().Row(0).checked && form_->Model().Row(1).checked);
    // A click on a row's box checks it and makes it the selected row.
    ListView_SetCheckState(List(), 2, TRUE);
    EXPECT_TRUE(form_->Model().Row(2).checked);
    Command(restore::kUnCheckAllRF);
    EXPECT_FALSE(form_->CheckSel());
    EXPECT_FALSE(ListView_GetCheckState(List(), 0));
    testsupport::HoldForScreenshot(form_->hwnd());
    // The form is destroyed each round so the next language opens a new one.
    DestroyWindow(form_->hwnd());
  }
}

}  // namespace
