/*
 * Tests the restore manager window against backups written into a scratch folder from a scratch
 * registry key, checking its controls, the registry and the boxes caught by the fake services. The
 * fixture loads a language, sets the product constants and points the backups path at the scratch
 * folder, so every file the form reads comes from there. WriteBackup records three values, deletes
 * them from the key and puts the file's name into the shared selection, which must be set before
 * Open because the form reads the selected file. Each test opens the form with Load and then
 * either calls ShowRestore to read the backup or pumps messages so the deferred start reads it.
 * After that it drives commands, keys, notifications and clicks.
 */
#include <gtest/gtest.h>

#include "controls/link_label.h"
#include "engine/app_paths.h"
#include "engine/backup_writer.h"
#include "engine/product_info.h"
#include "engine/scan_risk_levels.h"
#include "platform/busy_guard.h"
#include "platform/language.h"
#include "platform/program_folder.h"
#include "restore/backup_selection.h"
#include "restore/restore_manager_form.h"
#include "restore/restore_texts.h"
#include "restore_fixture.h"
#include "support/fake_services.h"
#include "support/host_window.h"
#include "support/list_clicks.h"
#include "support/offscreen_canvas.h"
#include "support/scratch_key.h"
#include "support/text_fit.h"
#include "platform/worker_thread.h"
#include "ui/twips.h"

using restore::ResListForm;
using restoretest::BackupFolder;
using testsupport::Fake;
using testsupport::ScratchKey;
namespace texts = restore::texts;

namespace {

// Joined between the fields when a current-format backup line is built by hand, as in
// GuardsOfTheCommands and FailedRowsAreToldWithAWarning.
const std::wstring S = L"^_P@T_^";

class ResListFormTest : public testing::Test {
 protected:
  // Each test starts in English with the product constants set and backups read from this test's
  // own folder.
  void SetUp() override {
    Language(L"English");
    engine::SetProductConstants();
    engine::Paths().RegBackupsPath = folder_.Path();
  }
  // Only a window the test has not closed itself is destroyed; the short pump lets messages left
  // by the destruction run before the next test starts.
  void TearDown() override {
    if (form_ && IsWindow(window_)) DestroyWindow(window_);
    testsupport::PumpFor(10);
  }
  // The risk-level texts are loaded again after each language file, so LooksInBothLanguages can
  // switch languages between passes by calling this.
  static void Language(const std::wstring& name) {
    platform::LoadLanguageFile(platform::ProgramFolder() + L"\\Lang\\" + name + L".lng");
    engine::LoadRiskLevelTexts();
  }
  // A six-field backup of the scratch key's values a, b, c (b of risk "Medium").
  void WriteBackup(const std::wstring& name = L"pair") {
    // All three values go straight under the scratch key (empty subkey), so the backup rows share
    // one key path; c is REG_EXPAND_SZ, b a DWORD.
    key_.SetString(L"", L"a", L"1");
    key_.SetDword(L"", L"b", 2);
    key_.SetString(L"", L"c", L"3", REG_EXPAND_SZ);
    engine::RegBackUPCM writer;
    writer.FilePath(folder_.File(name));
    for (const wchar_t* value : {L"a", L"b", L"c"}) {
      // b is the only Medium row, row 1 in the list, which is why ReadsOnceAndShowsTheFirstLinks
      // expects image 1 there; a and c are High.
      writer.AddEntry(restoretest::RecordedEntry(
          key_.SubKey(), value, value[0] == L'b' ? engine::RiskLevels().Medium : engine::RiskLevels().High, L"Fonts"));
    }
    ASSERT_TRUE(writer.DoBackUP());
    // With the values gone, a restored row shows up as a value that exists again, and a row left
    // out stays missing.
    for (const wchar_t* value : {L"a", L"b", L"c"}) RegDeleteKeyValueW(HKEY_CURRENT_USER, key_.SubKey().c_str(), value);
    // The selection names the backup with ".reg", even though the scratch files written by hand
    // end in ".rvreg".
    restore::Selection().SelectedBackupFile = name + L".reg";
  }
  // When Load fails, window_ is cleared too, so TearDown and the tests never act on a stale
  // handle.
  ResListForm* Open() {
    form_ = ResListForm::Load(nullptr);
    window_ = form_ ? form_->hwnd() : nullptr;
    return form_;
  }
  // Shown within the window, whether or not the window itself is on screen.
  bool Shown(int id) const { return (GetWindowLongW(form_->Control(id), GWL_STYLE) & WS_VISIBLE) != 0; }
  // Both helpers give an empty text or 0 when no box has been shown, so a check against an
  // expected text fails instead of reading past the end.
  std::wstring LastMessage() const { return Fake().messages.empty() ? L"" : Fake().messages.back().text; }
  UINT LastIcon() const { return Fake().messages.empty() ? 0 : Fake().messages.back().type & MB_ICONMASK; }
  // The report numbers are children of the report frame, not of the window, so they are looked up
  // inside the frame.
  std::wstring Label(int id) const {
    wchar_t text[64] = {};
    GetWindowTextW(GetDlgItem(form_->Control(restore::kFinalReportFrame), id), text, 64);
    return text;
  }

  BackupFolder folder_;
  ScratchKey key_;
  ResListForm* form_ = nullptr;
  HWND window_ = nullptr;
};

}  // namespace

TEST_F(ResListFormTest, ReadsOnceAndShowsTheFirstLinks) {
  WriteBackup();
  ASSERT_NE(Open(), nullptr);
  wchar_t caption[128] = {};
  GetWindowTextW(window_, caption, 128);
  // The caption is built from the product constants set in SetUp and the manager's name.
  EXPECT_EQ(std::wstring(caption), L"Registry Velmora 2012 - Restore Manager 2.0");
  for (int id : {restore::kCheckAllLCB, restore::kUnCheckAllLCB, restore::kRestoreLCB, restore::kFinishLCB, restore::kExitLCB})
    EXPECT_FALSE(Shown(id)) << id;
  // The caller reads first; the deferred start must not read again.
  ASSERT_TRUE(form_->ShowRestore());
  // The pump gives the deferred start its chance to run; three rows, not six, show that the backup
  // was not read a second time.
  testsupport::PumpFor(300);
  EXPECT_EQ(form_->Model().RowCount(), 3);
  EXPECT_EQ(ListView_GetItemCount(form_->Control(restore::kRestoreLV)), 3);
  // A current-format backup gives six columns; the older format in OlderFormatHasNoRewrite gives
  // four.
  EXPECT_EQ(Header_GetItemCount(ListView_GetHeader(form_->Control(restore::kRestoreLV))), 6);
  EXPECT_TRUE(Shown(restore::kCheckAllLCB) && Shown(restore::kUnCheckAllLCB) && Shown(restore::kRestoreLCB));
  EXPECT_FALSE(Shown(restore::kFinishLCB));
  EXPECT_TRUE(Shown(restore::kProgBar));  // the count line gave 3
  EXPECT_TRUE(Fake().messages.empty());

  // A row's icon follows its risk text exactly.
  LVITEMW item{};
  // Row 1 is value b, the Medium one, so its image index is 1.
  item.mask = LVIF_IMAGE;
  item.iItem = 1;
  ListView_GetItem(form_->Control(restore::kRestoreLV), &item);
  EXPECT_EQ(item.iImage, 1);  // Medium
}

// Shown while it reads, the window is drawn once all the rows are in: it stays shown, nothing is
// left to draw, and the rows' texts are on the screen.
TEST_F(ResListFormTest, ShownWhileReadingIsDrawnWhenTheRowsAreIn) {
  WriteBackup();
  ASSERT_NE(Open(), nullptr);
  // The window is visible before the reading starts, so the rows arrive in a window that is
  // already on screen.
  ShowWindow(window_, SW_SHOW);
  ASSERT_TRUE(form_->ShowRestore());
  EXPECT_TRUE(IsWindowVisible(window_));
  HWND list = form_->Control(restore::kRestoreLV);
  // GetUpdateRect returning FALSE means no invalid region is waiting, for either the window or the
  // list.
  for (HWND w : {window_, list}) EXPECT_FALSE(GetUpdateRect(w, nullptr, FALSE)) << "left to draw";
  RECT row{}, client{};
  ASSERT_TRUE(ListView_GetItemRect(list, 0, &row, LVIR_BOUNDS));
  GetClientRect(list, &client);
  IntersectRect(&row, &row, &client);  // what of the row is on screen
  testsupport::OffscreenCanvas canvas(row.right - row.left, row.bottom - row.top);
  HDC screen = GetDC(list);
  // Copies what is really on the screen under the row into the canvas, not what the list would
  // draw on request.
  BitBlt(canvas.Dc(), 0, 0, canvas.Width(), canvas.Height(), screen, row.left, row.top, SRCCOPY);
  ReleaseDC(list, screen);
  // A drawn row is mostly its white background, with its texts.
  int dark = 0, light = 0;
  for (int y = 0; y < canvas.Height(); ++y)
    for (int x = 0; x < canvas.Width(); ++x) {
      const COLORREF p = canvas.At(x, y);
      // A pixel within 90 of black counts as text and one within 30 of white counts as background;
      // mid tones count as neither.
      if (testsupport::OffscreenCanvas::Distance(p, RGB(0, 0, 0)) < 90) ++dark;
      if (testsupport::OffscreenCanvas::Distance(p, RGB(255, 255, 255)) < 30) ++light;
    }
  EXPECT_GT(light, canvas.Width() * canvas.Height() / 2) << "the first row's background is drawn";
  EXPECT_GT(dark, 20) << "the first row's texts are drawn";
}

TEST_F(ResListFormTest, UnreadableBackupSaysSoAndCloses) {
  folder_.Write(L"x.rvreg", L"REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\A]\r\n");
  // A missing file, a file with a key line but no entries, and an empty name must each end the
  // same way: one error box, the window gone, the thread joined, the guard released.
  for (const wchar_t* file : {L"missing.reg", L"x.reg", L""}) {
    restore::Selection().SelectedBackupFile = file;
    // Cleared on each pass, so the size check counts only this pass's box.
    Fake().messages.clear();
    ASSERT_NE(Open(), nullptr);
    testsupport::PumpFor(400);  // the deferred start reads
    EXPECT_FALSE(IsWindow(window_)) << file;
    ASSERT_EQ(Fake().messages.size(), 1u);
    EXPECT_EQ(LastMessage(), platform::Lang(texts::kBackupUnreadable));
    EXPECT_EQ(LastIcon(), static_cast<UINT>(MB_ICONERROR));
    EXPECT_EQ(platform::WorkerThread::Unjoined(), 0) << file;
    EXPECT_FALSE(platform::IsBusy()) << file;
  }
}

namespace {
// The window the thread timer destroys while ShowRestore is waiting on the large backup.
HWND g_destroyed = nullptr;
void CALLBACK DestroyTheWindow(HWND, UINT, UINT_PTR id, DWORD) {
  // The timer is killed first so the callback runs once even if the wait keeps pumping messages.
  KillTimer(nullptr, id);
  DestroyWindow(g_destroyed);
}
}  // namespace

// The columns are as wide as their longest texts, which lie in different rows (found while the
// backup is read).
TEST_F(ResListFormTest, ColumnsFitTheirLongestTexts) {
  const std::wstring risk = engine::RiskLevels().High;
  const std::wstring longName = L"a value name much longer than the others", longData = std::wstring(60, L'W');
  const std::wstring longDescription = L"the longest description of the three rows";
  engine::RegBackUPCM writer;
  writer.FilePath(folder_.File(L"wide"));
  // Each entry holds the longest text of a different column, in the order hive, key, name, data,
  // risk, description, so no single row holds every maximum.
  writer.AddEntry({L"HKEY_CURRENT_USER", key_.SubKey(), L"n", L"d", risk, longDescription, {}});
  writer.AddEntry({L"HKEY_CURRENT_USER", key_.SubKey(), longName, L"d", risk, L"x", {}});
  writer.AddEntry({L"HKEY_CURRENT_USER", key_.SubKey() + L"\\deeper\\still", L"n", longData, risk, L"x", {}});
  ASSERT_TRUE(writer.DoBackUP());
  restore::Selection().SelectedBackupFile = L"wide.reg";
  ASSERT_NE(Open(), nullptr);
  ASSERT_TRUE(form_->ShowRestore());
  HWND list = form_->Control(restore::kRestoreLV);
  // The risk and hive are the same in every row; the key path, name, data and description each
  // come from the entry that holds the long text for that column.
  const std::wstring longest[] = {risk, L"HKEY_CURRENT_USER", key_.SubKey() + L"\\deeper\\still", longName, longData, longDescription};
  for (int column = 0; column < 6; ++column)
    EXPECT_GE(ListView_GetColumnWidth(list, column), ListView_GetStringWidth(list, longest[column].c_str())) << column;
}

// The backup is read from the moment the window is asked for, with the busy guard held. However
// the window goes during the reading, it goes whole: the reading thread joined, the guard let go,
// no box shown.
TEST_F(ResListFormTest, ClosedWhileReading) {
  WriteBackup();
  // Long enough to read that a timer of the wait's own takes the window away meanwhile.
  engine::RegBackUPCM large;
  large.FilePath(folder_.File(L"large"));
  // Twenty thousand entries make the reading take long enough for the 1 ms timer to fire while
  // ShowRestore is still waiting.
  for (int k = 0; k < 20000; ++k)
    large.AddEntry({L"HKEY_CURRENT_USER", key_.SubKey(), L"v" + std::to_wstring(k), L"data", L"High", L"Fonts", {}});
  ASSERT_TRUE(large.DoBackUP());
  enum class Close { CloseBoxBeforeTheRows, CloseBoxWhileWaiting, DestroyedBeforeTheRows, DestroyedWhileWaiting };
  for (Close how : {Close::CloseBoxBeforeTheRows, Close::CloseBoxWhileWaiting, Close::DestroyedBeforeTheRows,
                    Close::DestroyedWhileWaiting}) {
    const int k = static_cast<int>(how);
    Fake().messages.clear();
    // Only the last case needs the slow read; the others use the three-row file from WriteBackup.
    restore::Selection().SelectedBackupFile = how == Close::DestroyedWhileWaiting ? L"large.reg" : L"pair.reg";
    ASSERT_NE(Open(), nullptr) << k;
    // The busy guard is taken by Open itself, before any ShowRestore call.
    EXPECT_EQ(platform::CurrentWork(), platform::BusyWork::Restore) << k;
    switch (how) {
      case Close::CloseBoxBeforeTheRows:
        // Sent, so it is handled at once, while the reading is still running.
        SendMessageW(window_, WM_CLOSE, 0, 0);
        EXPECT_TRUE(IsWindow(window_)) << "the close waits for the reading";
        EXPECT_TRUE(form_->ShowRestore());
        break;
      case Close::CloseBoxWhileWaiting:
        // Posted, so the close is only handled when messages are next dispatched.
        PostMessageW(window_, WM_CLOSE, 0, 0);
        EXPECT_TRUE(form_->ShowRestore());
        break;
      case Close::DestroyedBeforeTheRows:
        // The window is destroyed without ShowRestore being called, so the pump below is the only
        // thing that lets the reading finish.
        DestroyWindow(window_);
        break;
      case Close::DestroyedWhileWaiting:
        g_destroyed = window_;
        SetTimer(nullptr, 0, 1, DestroyTheWindow);
        form_->ShowRestore();  // the form may be gone when it returns
        break;
    }
    // However the window went, after the pump it must be gone with no thread left unjoined, no
    // busy guard held and no box shown.
    testsupport::PumpFor(300);
    EXPECT_FALSE(IsWindow(window_)) << k;
    EXPECT_EQ(platform::WorkerThread::Unjoined(), 0) << k;
    EXPECT_FALSE(platform::IsBusy()) << k;
    EXPECT_TRUE(Fake().messages.empty()) << k;
  }
}

TEST_F(ResListFormTest, GuardsOfTheCommands) {
  // An empty backup: header and one line without entries is not recognised, so use an entry-less
  // list through a format-2 line that names no key.
  folder_.Write(L"empty.rvreg", restoretest::CurrentFile(L"", L"//KeysCount = 0") + L"xHKEY" + S + L"\r\n");
  restore::Selection().SelectedBackupFile = L"empty.reg";
  ASSERT_NE(Open(), nullptr);
  ASSERT_TRUE(form_->ShowRestore());
  ASSERT_EQ(form_->Model().RowCount(), 0);
  // Pairs a command with the text entry its error box must show.
  struct Guard {
    int command, entry;
  } guards[] = {{restore::kRestoreLCB, texts::kNothingToRestore}, {restore::kRestoreMC, texts::kNothingToRestore}};
  for (const Guard& g : guards) {
    form_->OnCommand(g.command);
    EXPECT_EQ(LastMessage(), platform::Lang(g.entry));
    EXPECT_EQ(LastIcon(), static_cast<UINT>(MB_ICONERROR));
  }
  // The delete commands exist only in the hidden mode.
  Fake().messages.clear();
  // Before the hidden-mode keys, the delete command does nothing at all, not even an error box.
  form_->OnCommand(restore::kDeleteMC);
  EXPECT_TRUE(Fake().messages.empty());
  // Pressing every hidden-mode key in order turns the mode on.
  for (UINT vk : restore::kHiddenModeKeys) form_->OnKey(vk);
  form_->OnCommand(restore::kDeleteMC);
  EXPECT_EQ(LastMessage(), platform::Lang(texts::kNothingToDelete));
  form_->OnCommand(restore::kDelUpdateMC);
  EXPECT_EQ(LastMessage(), platform::Lang(texts::kNothingToDelete));
  // Closed here because the second Open replaces form_ and window_, and TearDown only handles the
  // last window.
  DestroyWindow(window_);

  // Rows, none checked: 132 for all three, and nothing changes.
  WriteBackup();
  ASSERT_NE(Open(), nullptr);
  ASSERT_TRUE(form_->ShowRestore());
  // Nothing is checked after reading, so restore, delete and delete-and-update all stop with the
  // same nothing-checked box.
  for (UINT vk : restore::kHiddenModeKeys) form_->OnKey(vk);
  for (int command : {static_cast<int>(restore::kRestoreLCB), static_cast<int>(restore::kDeleteMC), static_cast<int>(restore::kDelUpdateMC)}) {
    Fake().messages.clear();
    form_->OnCommand(command);
    EXPECT_EQ(LastMessage(), platform::Lang(texts::kNothingChecked)) << command;
  }
  // No row was counted as ignored and value a is still missing, so the guard stopped the command
  // before any work was done.
  EXPECT_EQ(form_->Model().Counters().ignored, 0);
  EXPECT_FALSE(key_.ValueExists(L"", L"a"));
}

TEST_F(ResListFormTest, RestoreThenReport) {
  WriteBackup();
  ASSERT_NE(Open(), nullptr);
  ShowWindow(window_, SW_SHOWNOACTIVATE);
  ASSERT_TRUE(form_->ShowRestore());
  // CheckAll then unchecking row 2 leaves a and b to restore and c to be ignored.
  form_->OnCommand(restore::kCheckAllLCB);
  form_->Model().SetChecked(2, false);
  form_->OnCommand(restore::kRestoreLCB);
  EXPECT_EQ(LastMessage(), platform::Lang(texts::kActionDone));
  EXPECT_EQ(LastIcon(), static_cast<UINT>(MB_ICONINFORMATION));
  DWORD type = 0;
  std::string bytes;
  // b comes back with its original DWORD type, not as a string.
  ASSERT_TRUE(key_.GetRaw(L"", L"b", &type, &bytes));
  EXPECT_EQ(type, static_cast<DWORD>(REG_DWORD));
  EXPECT_FALSE(key_.ValueExists(L"", L"c"));
  // After a restore, the Restore link gives way to Finish.
  EXPECT_FALSE(Shown(restore::kRestoreLCB));
  EXPECT_TRUE(Shown(restore::kFinishLCB));
  testsupport::HoldForScreenshot(window_);

  form_->OnCommand(restore::kFinishLCB);
  EXPECT_FALSE(Shown(restore::kRestoreLV));
  EXPECT_TRUE(Shown(restore::kFinalReportFrame));
  EXPECT_TRUE(Shown(restore::kExitLCB));
  // Three rows in all: c ignored, none failed, a and b restored, and the one ignored row also
  // counted as not restored.
  const std::pair<int, const wchar_t*> numbers[] = {{restore::kTotalItemsRL, L"3"},
                                                    {restore::kIgnoredItemsRL, L"1"},
                                                    {restore::kItemsFailedRL, L"0"},
                                                    {restore::kRestoredItemsRL, L"2"},
                                                    {restore::kItemsNotRestoredRL, L"1"}};
  for (const auto& [id, text] : numbers) EXPECT_EQ(Label(id), text) << id;
  EXPECT_TRUE(testsupport::TextsThatDoNotFit(window_).empty())
      << testsupport::DescribeMisfits(testsupport::TextsThatDoNotFit(window_));
  testsupport::HoldForScreenshot(window_);
  // Exit takes the window away once the posted work has run, hence the pump.
  form_->OnCommand(restore::kExitLCB);
  testsupport::PumpFor(50);
  EXPECT_FALSE(IsWindow(window_));
}

TEST_F(ResListFormTest, OnlyTheTickedRowIsRestoredAfterAClickOnAnotherRowsText) {
  WriteBackup();
  ASSERT_NE(Open(), nullptr);
  ShowWindow(window_, SW_SHOWNOACTIVATE);
  ASSERT_TRUE(form_->ShowRestore());
  testsupport::PumpFor(50);
  HWND list = form_->Control(restore::kRestoreLV);
  // Two state images, one for an unticked box and one for a ticked box, are what make the check
  // boxes visible.
  EXPECT_EQ(ImageList_GetImageCount(ListView_GetImageList(list, LVSIL_STATE)), 2) << "the boxes can be seen";
  form_->OnCommand(restore::kUnCheckAllLCB);
  // After all boxes are unticked, a click on row 0's box ticks it, while clicks on the texts of
  // rows 1 and 2 only move the selection.
  testsupport::ClickAt(list, testsupport::CheckBoxPoint(list, 0));
  testsupport::ClickAt(list, testsupport::TextPoint(list, 1, 3));
  testsupport::ClickAt(list, testsupport::TextPoint(list, 2, 0));
  EXPECT_EQ(ListView_GetNextItem(list, -1, LVNI_SELECTED), 2);
  // State image 2 is a ticked box and 1 an unticked one: only row 0 is ticked, though row 2 is the
  // selected row.
  EXPECT_EQ(testsupport::StateImage(list, 0), 2u);
  EXPECT_EQ(testsupport::StateImage(list, 1), 1u);
  EXPECT_EQ(testsupport::StateImage(list, 2), 1u);
  testsupport::HoldForScreenshot(window_);
  form_->OnCommand(restore::kRestoreLCB);
  EXPECT_EQ(LastMessage(), platform::Lang(texts::kActionDone));
  EXPECT_TRUE(key_.ValueExists(L"", L"a"));
  EXPECT_FALSE(key_.ValueExists(L"", L"b"));
  EXPECT_FALSE(key_.ValueExists(L"", L"c"));
  testsupport::HoldForScreenshot(window_);
}

TEST_F(ResListFormTest, FailedRowsAreToldWithAWarning) {
  WriteBackup();
  // A one-row current-format backup whose row must fail to restore.
  folder_.Write(L"bad.rvreg", restoretest::CurrentFile(L"HKEY_CURRENT_USER" + S + key_.SubKey() + S + L"v" + S + L"d" + S +
                                                        L"Low" + S + L"Fonts" + S + L"4:zz\r\n"));
  restore::Selection().SelectedBackupFile = L"bad.reg";
  ASSERT_NE(Open(), nullptr);
  ASSERT_TRUE(form_->ShowRestore());
  form_->CheckAll();
  form_->OnCommand(restore::kRestoreMC);
  // The warning gives the failed count after its text, and the failed row's first column changes
  // to the not-restored text.
  EXPECT_EQ(LastMessage(), platform::Lang(texts::kSomeNotRestored) + L" 1");
  EXPECT_EQ(LastIcon(), static_cast<UINT>(MB_ICONWARNING));
  EXPECT_EQ(form_->Model().FirstColumn(0), platform::Lang(texts::kNotRestored));
}

TEST_F(ResListFormTest, HiddenModeSequence) {
  WriteBackup();
  ASSERT_NE(Open(), nullptr);
  ASSERT_TRUE(form_->ShowRestore());
  const UINT f1 = restore::kHiddenModeKeys[0], f2 = restore::kHiddenModeKeys[1], f3 = restore::kHiddenModeKeys[2];
  // Another key between the keys does nothing; the first key again starts over.
  for (UINT vk : {f1, f2, static_cast<UINT>(VK_SHIFT), f3, f2, f3, f1, f1, f2}) form_->OnKey(vk);
  // GetMenuState returns -1 when the command is not in the menu at all.
  EXPECT_EQ(GetMenuState(form_->OptionsMenu(), restore::kDeleteMC, MF_BYCOMMAND), static_cast<UINT>(-1));
  form_->OnKey(f3);
  EXPECT_NE(GetMenuState(form_->OptionsMenu(), restore::kDeleteMC, MF_BYCOMMAND), static_cast<UINT>(-1));
  // A current-format backup can be rewritten, so delete-and-update is enabled, unlike in
  // OlderFormatHasNoRewrite.
  EXPECT_FALSE(GetMenuState(form_->OptionsMenu(), restore::kDelUpdateMC, MF_BYCOMMAND) & MF_GRAYED);
  const int links[] = {restore::kCheckAllLCB, restore::kUnCheckAllLCB, restore::kRestoreLCB, restore::kFinishLCB,
                       restore::kExitLCB};
  // In the hidden mode all five links are shown, each ending left of the next.
  for (size_t k = 0; k < 5; ++k) {
    EXPECT_TRUE(Shown(links[k])) << links[k];
    // All five side by side, none over another.
    RECT a, b;
    GetWindowRect(form_->Control(links[k]), &a);
    if (k + 1 < 5) {
      GetWindowRect(form_->Control(links[k + 1]), &b);
      EXPECT_LT(a.right, b.left) << links[k];
    }
  }
  ShowWindow(window_, SW_SHOWNOACTIVATE);
  testsupport::HoldForScreenshot(window_);
  // Through the list, which has the keyboard in the window.
  NMLVKEYDOWN down{};
  // A hand-built LVN_KEYDOWN with space, sent to the window as the list would send it, ticks the
  // selected row 0.
  down.hdr = {form_->Control(restore::kRestoreLV), static_cast<UINT_PTR>(restore::kRestoreLV), static_cast<UINT>(LVN_KEYDOWN)};
  down.wVKey = VK_SPACE;
  ListView_SetItemState(form_->Control(restore::kRestoreLV), 0, LVIS_SELECTED, LVIS_SELECTED);
  SendMessageW(window_, WM_NOTIFY, down.hdr.idFrom, reinterpret_cast<LPARAM>(&down));
  EXPECT_TRUE(form_->Model().Checked(0));

  // Delete & Update: deleted, rewritten with the marks.
  form_->OnCommand(restore::kDelUpdateMC);
  EXPECT_EQ(LastMessage(), platform::Lang(texts::kActionDone));
  // A fresh model reads the rewritten file back, proving the marks were saved and not only shown.
  restore::RestoreManagerModel reread;
  ASSERT_TRUE(reread.Load(folder_.Path(), L"pair.reg"));
  EXPECT_EQ(reread.Row(0).risk, L"Deleted");  // gone already counts as deleted
  // The unticked row b is marked Ignored and keeps its typed REG_DWORD value.
  EXPECT_EQ(reread.Row(1).risk, L"Ignored");
  ASSERT_TRUE(reread.Row(1).typed.has_value());
  EXPECT_EQ(reread.Row(1).typed->values.front().type, static_cast<DWORD>(REG_DWORD));
}

TEST_F(ResListFormTest, OlderFormatHasNoRewrite) {
  // An older-format line joins its fields with a different marker and puts the hive and key in one
  // field.
  folder_.Write(L"old.rvreg", L"HKEY_CURRENT_USER\\" + key_.SubKey() + L"*_P@T_*v*_P@T_*d\r\n");
  restore::Selection().SelectedBackupFile = L"old.reg";
  ASSERT_NE(Open(), nullptr);
  ASSERT_TRUE(form_->ShowRestore());
  // Four columns, no progress bar, and delete-and-update stays greyed even in the hidden mode.
  EXPECT_EQ(Header_GetItemCount(ListView_GetHeader(form_->Control(restore::kRestoreLV))), 4);
  EXPECT_FALSE(Shown(restore::kProgBar));
  for (UINT vk : restore::kHiddenModeKeys) form_->OnKey(vk);
  EXPECT_TRUE(GetMenuState(form_->OptionsMenu(), restore::kDelUpdateMC, MF_BYCOMMAND) & MF_GRAYED);
}

TEST_F(ResListFormTest, LooksInBothLanguages) {
  WriteBackup();
  for (const wchar_t* language : {L"English", L"German"}) {
    // Switching the language reloads the risk-level texts as well, before the form is opened.
    Language(language);
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(form_->ShowRestore());
    ShowWindow(window_, SW_SHOWNOACTIVATE);
    EXPECT_TRUE(testsupport::TextsThatDoNotFit(window_).empty())
        << testsupport::DescribeMisfits(testsupport::TextsThatDoNotFit(window_));
    // The three links of the first stage do not overlap.
    RECT r[3];
    int k = 0;
    for (int id : {restore::kCheckAllLCB, restore::kUnCheckAllLCB, restore::kRestoreLCB}) GetWindowRect(form_->Control(id), &r[k++]);
    EXPECT_LT(r[0].right, r[1].left);
    EXPECT_LT(r[1].right, r[2].left);
    // A checked and an unchecked box, and a selected row, in the picture.
    form_->OnCommand(restore::kUnCheckAllLCB);
    form_->Model().SetChecked(0, true);
    ListView_SetItemState(form_->Control(restore::kRestoreLV), 1, LVIS_SELECTED, LVIS_SELECTED);
    testsupport::HoldForScreenshot(window_);
    // The report's captions end before their numbers.
    form_->OnCommand(restore::kFinishLCB);
    HWND report = form_->Control(restore::kFinalReportFrame);
    // Each report caption and its number sit at the same offset from the first caption id and the
    // first number id.
    for (int k = 0; k < 5; ++k) {
      RECT caption, number;
      GetWindowRect(GetDlgItem(report, restore::kTotalItemsL + k), &caption);
      GetWindowRect(GetDlgItem(report, restore::kTotalItemsRL + k), &number);
      EXPECT_LT(caption.right, number.left) << k;
    }
    // Nothing on screen runs into another (the report into the bar), and the report ends above the
    // strip along the bottom.
    std::vector<HWND> shown;
    // Only visible children are compared, since hidden ones may lie under the report.
    for (HWND child = GetWindow(window_, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
      if (GetWindowLongW(child, GWL_STYLE) & WS_VISIBLE) shown.push_back(child);
    for (std::size_t a = 0; a < shown.size(); ++a)
      for (std::size_t b = a + 1; b < shown.size(); ++b) {
        RECT ra, rb, both;
        GetWindowRect(shown[a], &ra);
        GetWindowRect(shown[b], &rb);
        EXPECT_FALSE(IntersectRect(&both, &ra, &rb)) << GetDlgCtrlID(shown[a]) << " and " << GetDlgCtrlID(shown[b]);
      }
    RECT client, frame;
    GetClientRect(window_, &client);
    // Client coordinates are mapped to the screen so they can be compared with the frame's window
    // rectangle.
    MapWindowPoints(window_, nullptr, reinterpret_cast<POINT*>(&client), 2);
    GetWindowRect(report, &frame);
    // The frame must end at least 375 twips above the bottom of the client area.
    EXPECT_LE(frame.bottom, client.bottom - ui::TwipsToPixelsY(375));
    testsupport::HoldForScreenshot(window_);
    // Destroyed here so the next language opens a fresh window.
    DestroyWindow(window_);
  }
}
