// The scan window under Xvfb: it loads with its captions and layout, shows rows and progress fed
// through its interface, offers its menus, and goes only after a running scan has unwound.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <utility>

#include "engine/app_paths.h"
#include "engine/auto_mode.h"
#include "engine/product_info.h"
#include "engine/scan_counters.h"
#include "engine/scan_state.h"
#include "platform/language.h"
#include "platform/program_folder.h"
#include "support/fake_services.h"
#include "support/list_clicks.h"
#include "support/move_starts.h"
#include "support/scratch_key.h"
#include "support/text_fit.h"
#include "ui/program_icon.h"
#include "ui/pump.h"
#include "ui/twips.h"
#include "wizard/hit_classifier.h"
#include "wizard/qscan_form.h"
#include "wizard/scan_categories.h"
#include "wizard/scan_results.h"
#include "wizard/scan_run.h"
#include "wizard/wizard_texts.h"

using namespace wizard;

namespace {

// Builds an HKEY_CURRENT_USER row whose data names a missing exe called after the value. Its
// description is the category's title text, or language entry 1024 when FindCategory finds no such
// category.
engine::DetectedError Row(const std::wstring& risk, const std::wstring& sub, const std::wstring& name,
                          std::int32_t category = kCatStartup) {
  engine::DetectedError e;
  e.Risk_Level = risk;
  e.HKEY_Root = L"HKEY_CURRENT_USER";
  e.Sub_Key = sub;
  e.Value_Name = name;
  e.Value_Data = L"C:\\missing\\" + name + L".exe";
  const ScanCategoryInfo* info = FindCategory(category);
  e.Error_Description = platform::Lang(info ? info->titleEntry : 1024);
  e.Category = category;
  return e;
}

// Reads at most 511 characters. The zeroed buffer makes a failed read come back as an empty
// string.
std::wstring ItemText(HWND list, int item, int sub = 0) {
  wchar_t buffer[512] = {};
  ListView_GetItemText(list, item, sub, buffer, 512);
  return buffer;
}

// With SUITE_HOLD_MS set the window stays up that long, for a screenshot.
void HoldForScreenshot() {
  // strtoul turns text that is not a number into 0, so only a set number holds the window. Waiting
  // in 20 ms slices and pumping between them keeps the window painting while it waits.
  const char* hold = getenv("SUITE_HOLD_MS");
  if (!hold) return;
  const ULONGLONG end = GetTickCount64() + strtoul(hold, nullptr, 10);
  while (GetTickCount64() < end) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    ui::DoEvents();
  }
}

// Screen coordinates. The zeroed rect is returned if the window is gone.
RECT Rect(HWND w) {
  RECT r{};
  GetWindowRect(w, &r);
  return r;
}

class QScanFormTest : public testing::Test {
 protected:
  // Backups of this test go to a folder of its own in the temp folder.
  static void UseBackupFolder(const wchar_t* name) {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    // The process id keeps parallel runs apart. The tests that call this remove the folder
    // themselves when they finish.
    engine::Paths().RegBackupsPath = std::wstring(temp) + name + std::to_wstring(GetCurrentProcessId());
  }

  // The language file is loaded before the product constants and the risk texts, which read from
  // it. The scan state is reset before the window loads. OpenRegEdit is replaced so the menu
  // commands record keys in opened_ instead of opening an editor.
  void SetUp() override {
    platform::LoadLanguageFile(platform::ProgramFolder() + L"\\Lang\\English.lng");
    engine::SetProductConstants();
    LoadRiskLevelTexts();
    engine::Scan() = engine::ScanState{};
    form_ = QScanForm::Load();
    ASSERT_NE(form_, nullptr);
    form_->Show();
    opened_.clear();
    form_->Lists().OpenRegEdit = [this](const std::wstring& key) { opened_.push_back(key); };
    ui::DoEvents();
  }
  void TearDown() override {
    // Goes through Instance because a test may already have destroyed the window or loaded a new
    // one. DoEvents lets the destruction finish before the next test.
    if (QScanForm::Instance()) DestroyWindow(QScanForm::Instance()->hWnd());
    ui::DoEvents();
  }
  // Rows found as a run finds them: into the results, which the window then shows in place.
  void AddRows(std::initializer_list<engine::DetectedError> rows) {
    // Each call adds to the rows already in results_, and then the window is told the whole set is
    // complete.
    for (const auto& row : rows) results_.AddError(row);
    form_->ShowRows(results_, true);
  }
  void AddThreeRows() {
    // Rows 0, 1 and 2 are high under Software\A, low under Software\B and medium under Software\C.
    // The sort tests depend on this order.
    AddRows({Row(platform::Lang(196), L"Software\\A", L"high"), Row(platform::Lang(198), L"Software\\B", L"low"),
             Row(platform::Lang(197), L"Software\\C", L"medium")});
  }

  ScanResults results_;  // the rows the window shows; it goes in TearDown, before them
  QScanForm* form_ = nullptr;
  // Every key the registry-editor commands were asked to open, in order.
  std::vector<std::wstring> opened_;
};

TEST_F(QScanFormTest, LoadsWithLanguageCaptionsPicturesAndLayout) {
  EXPECT_EQ(form_->Caption(), engine::Product().AppName);
  // Each control paired with the language entry its caption must show.
  const std::pair<QCtl, int> captions[] = {{QCtl::HomeCB, 52},       {QCtl::NextCB, 67},
                                           {QCtl::StopScanCB, 93},   {QCtl::FixProblemCB, 1821},
                                           {QCtl::ScannedItemsL, 77}, {QCtl::ShutDownCh, 88},
                                           {QCtl::PMLPlsWaitMain, 804}, {QCtl::lblStatus, 186}};
  for (const auto& [id, entry] : captions) {
    EXPECT_FALSE(platform::Lang(entry).empty()) << entry;
    EXPECT_EQ(form_->Text(id), platform::Lang(entry)) << entry;
  }
  // The current-process label is the only one whose language text gets a colon added.
  EXPECT_EQ(form_->Text(QCtl::CurrentProcessL), platform::Lang(25) + L":");
  const auto categories = ScanCategories();
  // The window has 13 category rows, titled in the same order as ScanCategories.
  for (int row = 0; row < 13; ++row) {
    wchar_t title[128];
    GetWindowTextW(form_->Categories().PartOf(row, CategoryRows::Part::Title), title, 128);
    EXPECT_EQ(title, platform::Lang(categories[row].titleEntry));
  }
  HWND header = ListView_GetHeader(form_->Ctl(QCtl::FixLV));
  // The fix list has six columns, titled by language entries 110 to 115 from left to right.
  ASSERT_EQ(Header_GetItemCount(header), 6);
  for (int i = 0; i < 6; ++i) {
    wchar_t text[64] = {};
    HDITEMW item{};
    item.mask = HDI_TEXT;
    item.pszText = text;
    item.cchTextMax = 64;
    Header_GetItem(header, i, &item);
    EXPECT_EQ(text, platform::Lang(110 + i));
  }
  // Every picture the window names is shipped.
  for (const wchar_t* name : {L"001_04.png", L"001_07.png", L"bullet_gray.png", L"bullet_blue.png", L"bullet_nile.png",
                              L"bullet_green.png", L"bullet_red.png", L"risk_low.png", L"risk_medium.png",
                              L"risk_high.png", L"logo.png", L"next.png", L"stop.png", L"previous.png",
                              L"radio-button_on.png", L"options.png", L"loading.gif", L"scan.gif",
                              L"CounterLoading.gif"})
    EXPECT_NE(GetFileAttributesW((platform::ProgramFolder() + L"\\Graphics\\" + name).c_str()), INVALID_FILE_ATTRIBUTES)
        << std::string(name, name + wcslen(name));
  // Bottom up: strip, main bar, sub bar, then the results box 20 twips above the sub bar.
  RECT client;
  GetClientRect(form_->hWnd(), &client);
  // The client width is 13830 twips, converted with the screen's horizontal scale.
  EXPECT_EQ(client.right, ui::TwipsToPixelsX(13830));
  const RECT main = Rect(form_->Ctl(QCtl::XPProgressBar1)), sub = Rect(form_->Ctl(QCtl::hh));
  const RECT list = Rect(form_->Ctl(QCtl::lvwRegErrors));
  // The sub bar sits directly on top of the main bar. The results box ends somewhere above the sub
  // bar.
  EXPECT_EQ(sub.bottom, main.top);
  EXPECT_LT(list.bottom, sub.top);
  // While a scan runs, Stop shows, and Next and the fix list wait for its end.
  EXPECT_TRUE(form_->Visible(QCtl::StopScanCB));
  EXPECT_FALSE(form_->Visible(QCtl::NextCB));
  EXPECT_FALSE(form_->Visible(QCtl::FixLV));
}

// The caption shows the program's own icon at both sizes, as the cleaner's other windows do (the
// class's small icon is not left for the system to derive from another picture).
TEST_F(QScanFormTest, CaptionShowsTheProgramsIcon) {
  HWND w = form_->hWnd();
  EXPECT_EQ(reinterpret_cast<HICON>(GetClassLongPtrW(w, GCLP_HICON)), ui::ProgramIcon(false));
  EXPECT_EQ(reinterpret_cast<HICON>(GetClassLongPtrW(w, GCLP_HICONSM)), ui::ProgramIcon(true));
  // What the caption draws: no icon of the window's own stands in front of the class's.
  EXPECT_EQ(SendMessageW(w, WM_GETICON, ICON_SMALL, 0), 0);
  EXPECT_EQ(SendMessageW(w, WM_GETICON, ICON_BIG, 0), 0);
}

TEST_F(QScanFormTest, ProgressFollowsItsSourceThroughTheHiddenHoldersToTheVisibleBars) {
  // Main bar from 1 to 10, sub bar from 0 to 4. With source 1 only TotalValues events move the
  // bars, so the key events leave the main bar at 0.
  ScanProgress& p = form_->Progress();
  p.ScanProgBar.SetMin(1);
  p.ScanProgBar.SetMax(10);
  p.SubScanProgBar.SetMin(0);
  p.SubScanProgBar.SetMax(4);
  p.SubScanProgBar.SetValue(0);
  p.ProgressSource = 1;
  form_->CountEvent(CountEvent::WalkerMainKeys);
  form_->CountEvent(CountEvent::TotalKeys);
  EXPECT_EQ(p.ScanProgBar.Value(), 0);
  // Five TotalValues events move the main bar to 5 of 10, which gives 50 %. The sub bar would
  // reach 5 but stops at its maximum of 4.
  for (int i = 0; i < 5; ++i) form_->CountEvent(CountEvent::TotalValues);
  EXPECT_EQ(p.ScanProgBar.Value(), 5);
  EXPECT_EQ(p.SubScanProgBar.Value(), 4) << "a bar never passes its maximum";
  // Wrappers over the visible bars, each read back to check that the visible bar and its copy
  // mirror the hidden holder.
  controls::XPProgressBar main(form_->Ctl(QCtl::XPProgressBar1)), copy(form_->Ctl(QCtl::XPProgressBar2));
  controls::XPProgressBar sub(form_->Ctl(QCtl::hh)), subCopy(form_->Ctl(QCtl::XPProgressBar3));
  EXPECT_EQ(main.Max(), 10);
  EXPECT_EQ(main.Value(), 5);
  EXPECT_EQ(copy.Value(), 5);
  EXPECT_EQ(sub.Max(), 4);
  EXPECT_EQ(sub.Value(), 4);
  EXPECT_EQ(subCopy.Value(), 4);
  EXPECT_EQ(engine::Scan().ScanPercent, 50);
  EXPECT_NE(form_->Caption().find(L"[ 50 % ]"), std::wstring::npos) << "caption shows the percentage";

  // A maximum of 0 shows 0 %.
  p.ScanProgBar.SetMax(0);
  // With source 0, a FileExtMainKeys event makes the window recompute the percentage against the
  // zero maximum.
  p.ScanProgBar.SetValue(0);
  p.ProgressSource = 0;
  form_->CountEvent(CountEvent::FileExtMainKeys);
  EXPECT_EQ(engine::Scan().ScanPercent, 0);
  EXPECT_NE(form_->Caption().find(L"[ 0 % ]"), std::wstring::npos);
}

TEST_F(QScanFormTest, RowsGoIntoBothListsWithRiskIconsAndTheFixListSorts) {
  AddThreeRows();
  HWND errors = form_->Ctl(QCtl::lvwRegErrors), fix = form_->Ctl(QCtl::FixLV);
  ASSERT_EQ(ListView_GetItemCount(errors), 3);
  ASSERT_EQ(ListView_GetItemCount(fix), 3);
  // A line in the error list reads "[ category title ] *** value name".
  EXPECT_EQ(ItemText(errors, 1), L"[ " + platform::Lang(1024) + L" ] *** low");
  EXPECT_EQ(ItemText(fix, 0, 0), platform::Lang(196));
  EXPECT_EQ(ItemText(fix, 0, 2), L"Software\\A");
  EXPECT_EQ(ItemText(fix, 0, 3), L"high");
  EXPECT_EQ(ItemText(fix, 0, 5), platform::Lang(1024));
  LVITEMW item{};
  item.mask = LVIF_IMAGE;
  for (int i = 0; i < 3; ++i) {
    item.iItem = i;
    ListView_GetItem(fix, &item);
    // The fix list's image index is the row's severity index minus one, so the icons are counted
    // from zero.
    EXPECT_EQ(item.iImage, SeverityIndex(form_->Lists().Rows()[i].Risk_Level) - 1);
  }
  EXPECT_EQ(form_->Text(QCtl::lblStatus), platform::Lang(186) + L"\r\n(3 " + platform::Lang(187) + L")");

  // While the scan runs the error list cannot be selected.
  ListView_SetItemState(errors, 1, LVIS_SELECTED, LVIS_SELECTED);
  EXPECT_EQ(ListView_GetSelectedCount(errors), 0u);

  // FixRowAt maps a line of the list to the row in Lists().Rows() that stands there.
  form_->Lists().SortFixLV(0);  // risk, low first
  EXPECT_EQ(form_->Lists().Rows()[form_->Lists().FixRowAt(0)].Value_Name, L"low");
  EXPECT_EQ(form_->Lists().Rows()[form_->Lists().FixRowAt(2)].Value_Name, L"high");
  // Sorting by the column already in use reverses the direction.
  form_->Lists().SortFixLV(0);  // the same column again: the other way round
  EXPECT_EQ(form_->Lists().Rows()[form_->Lists().FixRowAt(0)].Value_Name, L"high");
  form_->Lists().SortFixLV(2);  // sub key
  EXPECT_EQ(ItemText(fix, 0, 2), L"Software\\A");
  EXPECT_EQ(ItemText(fix, 2, 2), L"Software\\C");
  // Checks follow the row, not the position.
  form_->Lists().SetRowChecked(2, true);
  form_->Lists().SortFixLV(2);
  EXPECT_TRUE(form_->Lists().RowChecked(2));
  EXPECT_FALSE(form_->Lists().RowChecked(0));
}

// The user picks an entry by its text, then sorts by clicking column headers: the highlight and
// the focus go with the entry, so Space and the commands act on it wherever it now stands.
TEST_F(QScanFormTest, ASortByAHeaderClickKeepsTheChosenEntrySelectedAndFocused) {
  AddThreeRows();  // rows 0, 1, 2: high A, low B, medium C
  // The scan's end, then Next, brings up the fix page with its three lines in their original
  // order.
  form_->ShowScanEnded();
  form_->NextClick();
  HWND fix = form_->Ctl(QCtl::FixLV);
  testsupport::ClickAt(fix, testsupport::TextPoint(fix, 0, 2));
  ASSERT_EQ(ListView_GetNextItem(fix, -1, LVNI_SELECTED), 0);
  HWND header = ListView_GetHeader(fix);
  struct Step {
    int column;
    int line;  // where the chosen entry stands after the click
  };
  const Step steps[] = {{0, 2}, {0, 0}, {2, 0}, {2, 2}};  // risk low first, high first; sub key A-Z, Z-A
  for (const Step& step : steps) {
    RECT r{};
    Header_GetItemRect(header, step.column, &r);
    testsupport::ClickAt(header, POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
    EXPECT_EQ(form_->Lists().FixRowAt(step.line), 0u) << "sorted by column " << step.column;
    EXPECT_EQ(ListView_GetNextItem(fix, -1, LVNI_SELECTED), step.line) << "column " << step.column;
    EXPECT_EQ(ListView_GetNextItem(fix, -1, LVNI_FOCUSED), step.line) << "column " << step.column;
    EXPECT_EQ(ListView_GetSelectedCount(fix), 1u);
  }
  HoldForScreenshot();
  PostMessageW(fix, WM_KEYDOWN, VK_SPACE, 0);
  PostMessageW(fix, WM_KEYUP, VK_SPACE, 0);
  testsupport::PumpFor(60);
  EXPECT_TRUE(form_->Lists().RowChecked(0));
  EXPECT_FALSE(form_->Lists().RowChecked(1) || form_->Lists().RowChecked(2));
  // The command acts on the selected row, so it opens row 0's key even though the row has moved.
  MenuForm::Run(kRegEditKeyMC, form_->Lists());
  ASSERT_EQ(opened_.size(), 1u);
  EXPECT_EQ(opened_[0], L"HKEY_CURRENT_USER\\Software\\A");
}

TEST_F(QScanFormTest, FixListShowsTheSessionsChecksAsStateImagesAndTogglesThemByClickAndSpace) {
  AddThreeRows();
  form_->ShowScanEnded();
  form_->NextClick();
  HWND fix = form_->Ctl(QCtl::FixLV);
  EXPECT_TRUE(GetWindowLongPtrW(fix, GWL_STYLE) & LVS_OWNERDATA) << "the list copies no row";
  // The state image index sits in bits 12 to 15 of the item state: 1 is an unchecked box, 2 a
  // checked one.
  auto stateImage = [&](int position) { return ListView_GetItemState(fix, position, LVIS_STATEIMAGEMASK) >> 12; };
  form_->Lists().SetRowChecked(1, true);
  EXPECT_EQ(stateImage(0), 1u);
  EXPECT_EQ(stateImage(1), 2u);

  // A click on the box of the first line turns its check over; a click on its text does not.
  RECT icon{};
  ListView_GetItemRect(fix, 0, &icon, LVIR_ICON);
  POINT box{-1, (icon.top + icon.bottom) / 2};
  for (int x = 0; x < icon.left && box.x < 0; ++x) {
    LVHITTESTINFO hit{};
    hit.pt = {x, box.y};
    if (ListView_HitTest(fix, &hit) == 0 && (hit.flags & LVHT_ONITEMSTATEICON)) box.x = x + 2;
  }
  ASSERT_GE(box.x, 0) << "the line has a state image to click";
  const LPARAM at = MAKELPARAM(box.x, box.y);
  // Sent straight to the list, so the click is handled before the check is read.
  SendMessageW(fix, WM_LBUTTONDOWN, MK_LBUTTON, at);
  SendMessageW(fix, WM_LBUTTONUP, 0, at);
  EXPECT_TRUE(form_->Lists().RowChecked(0));
  EXPECT_EQ(stateImage(0), 2u);
  RECT label{};
  ListView_GetItemRect(fix, 0, &label, LVIR_LABEL);
  const LPARAM text = MAKELPARAM(label.left + 4, box.y);
  SendMessageW(fix, WM_LBUTTONDOWN, MK_LBUTTON, text);
  SendMessageW(fix, WM_LBUTTONUP, 0, text);
  // A click on the text leaves the check as it was, so row 0 stays checked.
  EXPECT_TRUE(form_->Lists().RowChecked(0));

  // The space bar turns over the selected line's check.
  ListView_SetItemState(fix, 2, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  // Two presses of Space turn row 2's check on and then off again.
  SendMessageW(fix, WM_KEYDOWN, VK_SPACE, 0);
  EXPECT_TRUE(form_->Lists().RowChecked(2));
  SendMessageW(fix, WM_KEYDOWN, VK_SPACE, 0);
  EXPECT_FALSE(form_->Lists().RowChecked(2));

  // Typing finds the next line by its first column, as in a list that holds its items.
  const std::wstring low = platform::Lang(198).substr(0, 2);
  LVFINDINFOW find{};
  find.flags = LVFI_STRING | LVFI_PARTIAL;
  find.psz = low.c_str();
  EXPECT_EQ(ListView_FindItem(fix, -1, &find), 1);
}

TEST_F(QScanFormTest, MenusCheckUncheckAndOpenTheRegistryEditorAtTheRowsKey) {
  AddThreeRows();
  MenuForm& menus = MenuForm::Instance();
  wchar_t text[128];
  // Menu items are looked up by command id, in whichever menu holds them.
  GetMenuStringW(menus.OptionsMC(), kCheckAllMC, text, 128, MF_BYCOMMAND);
  EXPECT_EQ(text, platform::Lang(47));
  GetMenuStringW(menus.JumpRegEditMC(), kRegEditKeySPMC, text, 128, MF_BYCOMMAND);
  EXPECT_EQ(text, platform::Lang(49));

  form_->ShowScanEnded();
  // After the scan the error list selects; its item opens the key of the same error.
  HWND errors = form_->Ctl(QCtl::lvwRegErrors);
  // Selects the error list's item 2, the Software\C row, which is why the first key opened is C.
  ListView_SetItemState(errors, 2, LVIS_SELECTED, LVIS_SELECTED);
  MenuForm::Run(kRegEditKeySPMC, form_->Lists());
  form_->NextClick();
  EXPECT_TRUE(form_->Visible(QCtl::FixLV));
  MenuForm::Run(kCheckAllMC, form_->Lists());
  for (std::size_t r = 0; r < 3; ++r) EXPECT_TRUE(form_->Lists().RowChecked(r));
  // With no line of the fix list selected, unchecking one row leaves every check in place.
  MenuForm::Run(kUnCheckKeyMC, form_->Lists());  // nothing selected: nothing changes
  EXPECT_TRUE(form_->Lists().Model().AnyChecked());
  HWND fix = form_->Ctl(QCtl::FixLV);
  ListView_SetItemState(fix, 1, LVIS_SELECTED, LVIS_SELECTED);
  MenuForm::Run(kUnCheckKeyMC, form_->Lists());
  EXPECT_FALSE(form_->Lists().RowChecked(1));
  EXPECT_TRUE(form_->Lists().RowChecked(0));
  MenuForm::Run(kRegEditKeyMC, form_->Lists());
  MenuForm::Run(kUnCheckAllMC, form_->Lists());
  EXPECT_FALSE(form_->Lists().Model().AnyChecked());
  ASSERT_EQ(opened_.size(), 2u);
  EXPECT_EQ(opened_[0], L"HKEY_CURRENT_USER\\Software\\C");
  EXPECT_EQ(opened_[1], L"HKEY_CURRENT_USER\\Software\\B");
}

TEST_F(QScanFormTest, EndDisplaysOfAScan) {
  AddThreeRows();
  form_->ShowScanEnded();
  EXPECT_TRUE(form_->Visible(QCtl::NextCB));
  EXPECT_TRUE(form_->Visible(QCtl::HomeCB));
  EXPECT_FALSE(form_->Visible(QCtl::StopScanCB));
  form_->ShowScanCompleted();
  // The finished caption names the product, the completed text, the number of rows found, and 100
  // %.
  EXPECT_EQ(form_->Caption(), engine::Product().AppName + L" - " + platform::Lang(188) + L" [ 3 " + platform::Lang(187) +
                                  L" ] - [ 100 % ]");
  EXPECT_EQ(form_->Text(QCtl::lblCurrentKey), platform::Lang(185));
  // Category rows are addressed by code. Startup is row 0, fonts row 5 and help row 6: errors show
  // red, clean shows green, and a failure stays gray.
  form_->ShowCategory(kCatStartup, CategoryStatus::Errors, 3);
  form_->ShowCategory(kCatFonts, CategoryStatus::Clean, 0);
  form_->ShowCategory(kCatHelp, CategoryStatus::Failed, 0);
  EXPECT_EQ(form_->Categories().BulletOf(0), Bullet::Red);
  EXPECT_EQ(form_->Categories().BulletOf(5), Bullet::Green);
  EXPECT_EQ(form_->Categories().BulletOf(6), Bullet::Gray) << "a failed category is not shown as clean";
  wchar_t counter[16];
  GetWindowTextW(form_->Categories().PartOf(0, CategoryRows::Part::Counter), counter, 16);
  // The counter shows the row count passed with the Errors status.
  EXPECT_STREQ(counter, L"3");
}

TEST_F(QScanFormTest, ClosingOrHomeDuringAScanStopsItAndTheWindowGoesAfterItUnwound) {
  const struct {
    bool home, afterFailure;  // a failed search hides Stop; the run goes on with the next category
  } cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "home " << c.home << ", after a failure " << c.afterFailure);
    const bool home = c.home;
    engine::Scan().StopScanRequest = false;
    // The previous pass let its window close, so each later pass loads and shows a new one.
    if (!QScanForm::Instance()) {
      form_ = QScanForm::Load();
      form_->Show();
    }
    int stops = 0;
    // StopScan is replaced so it counts calls and then shows the stopping and ended pages at once.
    // The test expects it to be called exactly once per close or Home.
    form_->StopScan = [&] {
      ++stops;
      form_->ShowStopping();
      form_->ShowScanEnded();
    };
    engine::Scan().ScanMode = engine::kScanQuick;
    HWND window = form_->hWnd();
    // BeginScanWork marks the window as in use. A close that arrives before EndScanWork keeps the
    // window and only stops the scan.
    form_->BeginScanWork();
    if (c.afterFailure) {
      form_->ShowSearchFailed(5);
      form_->ShowScanEnded();
      ASSERT_FALSE(form_->Visible(QCtl::StopScanCB));
    }
    if (home)
      form_->HomeClick();
    else
      SendMessageW(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(stops, 1);
    ASSERT_TRUE(IsWindow(window)) << "the scan still has the window on its stack";
    EXPECT_EQ(QScanForm::Instance(), form_);
    // Ending the work lets the close that was held back go ahead, and DoEvents runs the
    // destruction.
    form_->EndScanWork();
    ui::DoEvents();
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(QScanForm::Instance(), nullptr);
    // Each pass must leave the scan mode at none, so a new scan can start in the next pass.
    EXPECT_EQ(engine::Scan().ScanMode, engine::kScanNone);
  }
}

TEST_F(QScanFormTest, CloseBoxDuringARealCountStopsItAndTheWindowGoesAfterwards) {
  // The close arrives while the pre-count yields to the message loop.
  HWND window = form_->hWnd();
  // Posted rather than sent, so the close waits in the queue until LoadScanCounter yields to the
  // message loop during its count.
  PostMessageW(window, WM_CLOSE, 0, 0);
  engine::Scan().ScanMode = engine::kScanQuick;
  form_->LoadScanCounter();
  ui::DoEvents();
  EXPECT_FALSE(IsWindow(window));
  EXPECT_EQ(QScanForm::Instance(), nullptr);
  EXPECT_EQ(engine::Scan().ScanMode, engine::kScanNone);
  // The close both stopped the count and let the window go once the count returned.
  EXPECT_TRUE(engine::Scan().StopScanRequest);
}

// The window's visible controls outside the compact panel that lie (partly) in `area`.
std::vector<HWND> FullWindowControlsIn(HWND window, HWND panel, const RECT& area) {
  // Collects the matches for the EnumChildWindows callback, which receives a pointer to this
  // struct as its LPARAM.
  struct Search {
    HWND panel;
    RECT area;
    std::vector<HWND> found;
  } search{panel, area, {}};
  EnumChildWindows(
      window,
      [](HWND child, LPARAM lp) -> BOOL {
        // EnumChildWindows visits every descendant, so IsChild is what keeps out the panel's own
        // controls. Rects are in screen coordinates, and the list keeps the order of the walk.
        auto* s = reinterpret_cast<Search*>(lp);
        RECT r, overlap;
        GetWindowRect(child, &r);
        if (child != s->panel && !IsChild(s->panel, child) && IsWindowVisible(child) &&
            IntersectRect(&overlap, &r, &s->area))
          s->found.push_back(child);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

TEST_F(QScanFormTest, CompactPanelSitsBottomRightAndFollowsTheFullWindow) {
  RECT screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  // A snapshot of the full window's visible controls, compared later in the same order to check
  // that the return to full mode brings all of them back.
  const std::vector<HWND> fullWindow = FullWindowControlsIn(form_->hWnd(), form_->Ctl(QCtl::Picture1), screen);
  // The header's picture button lights up under the mouse and its click shrinks the window.
  HWND button = form_->Ctl(QCtl::AlphaImage2);
  RECT b = Rect(button);
  SetForegroundWindow(form_->hWnd());
  // The cursor is placed over the button before the mouse messages are sent, so hover tracking
  // finds the mouse inside it.
  SetCursorPos((b.left + b.right) / 2, (b.top + b.bottom) / 2);
  SendMessageW(button, WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
  // The button's intensity is 10 while the mouse is over it and drops to 0 when the mouse leaves.
  EXPECT_EQ(form_->CompactButtonIntensity(), 10);
  SendMessageW(button, WM_MOUSELEAVE, 0, 0);
  EXPECT_EQ(form_->CompactButtonIntensity(), 0);
  SendMessageW(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  SendMessageW(button, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  ASSERT_TRUE(form_->IsCompact());
  RECT r = Rect(form_->hWnd());
  // The compact window sits at the bottom right of the screen and is 7455 twips wide.
  EXPECT_EQ(r.right, GetSystemMetrics(SM_CXSCREEN));
  EXPECT_EQ(r.bottom, GetSystemMetrics(SM_CYSCREEN));
  EXPECT_EQ(r.right - r.left, ui::TwipsToPixelsX(7455));
  EXPECT_TRUE(form_->Visible(QCtl::Picture1));
  form_->ShowCurrentKey(L"HKEY_CURRENT_USER\\Software\r\nvalue");
  form_->ShowScannedItems(7);
  // In compact mode Label3 shows the current key and Label4 copies the status text.
  EXPECT_EQ(form_->Text(QCtl::Label3), L"HKEY_CURRENT_USER\\Software\r\nvalue");
  EXPECT_EQ(form_->Text(QCtl::Label4), form_->Text(QCtl::lblStatus));
  // Only the panel's own controls show: nothing of the full window paints through it.
  EXPECT_TRUE(FullWindowControlsIn(form_->hWnd(), form_->Ctl(QCtl::Picture1), Rect(form_->Ctl(QCtl::Picture1))).empty());
  HoldForScreenshot();
  form_->FullMode();
  // Measured after the first return to full size. The width and centring checks at the end use
  // this rect.
  r = Rect(form_->hWnd());
  EXPECT_FALSE(form_->Visible(QCtl::Picture1));
  EXPECT_EQ(FullWindowControlsIn(form_->hWnd(), form_->Ctl(QCtl::Picture1), screen), fullWindow)
      << "the full window comes back whole";
  // A page turn while the panel is up shows with the full window.
  form_->CompactMode();
  AddThreeRows();
  form_->ShowScanEnded();
  EXPECT_TRUE(FullWindowControlsIn(form_->hWnd(), form_->Ctl(QCtl::Picture1), Rect(form_->Ctl(QCtl::Picture1))).empty());
  form_->FullMode();
  EXPECT_TRUE(form_->Visible(QCtl::NextCB));
  EXPECT_FALSE(form_->Visible(QCtl::StopScanCB));
  // The full window is 13920 twips wide and centred on the screen to within a pixel.
  EXPECT_EQ(r.right - r.left, ui::TwipsToPixelsX(13920));
  EXPECT_NEAR((r.left + r.right) / 2, GetSystemMetrics(SM_CXSCREEN) / 2, 1);
}

TEST_F(QScanFormTest, TheCompactPanelsTitleStripMovesTheWindowOnlyWhileTheLeftButtonIsDown) {
  form_->CompactMode();
  ASSERT_TRUE(form_->IsCompact());
  HWND panel = form_->Ctl(QCtl::Picture1);
  // A point on the panel's background within its top 450 twips, the title strip.
  const POINT at = testsupport::BackgroundPoint(panel, ui::TwipsToPixelsY(450));
  ASSERT_GE(at.x, 0);
  // The last argument chooses whether the left button counts as down. Released, the drag starts no
  // move; held, it starts at least one.
  EXPECT_EQ(testsupport::MovesStartedByDrag(form_->hWnd(), panel, at, false), 0) << "a move queued before the release";
  EXPECT_GE(testsupport::MovesStartedByDrag(form_->hWnd(), panel, at, true), 1);
  form_->FullMode();
}

TEST_F(QScanFormTest, FixErrorsWritesTheBackupDeletesCheckedRowsAndRefusesASecondRepair) {
  testsupport::ScratchKey key;
  // Two values are written in the scratch key's root. The third row names a value that was never
  // written.
  key.SetString(L"", L"gone", L"C:\\missing\\gone.exe");
  key.SetString(L"", L"kept", L"C:\\missing\\kept.exe");
  UseBackupFolder(L"QScanFormBackups");
  AddRows({Row(platform::Lang(196), key.SubKey(), L"gone"), Row(platform::Lang(196), key.SubKey(), L"kept"),
           Row(platform::Lang(196), key.SubKey(), L"vanished")});  // the last is gone before the repair
  form_->ShowScanEnded();
  form_->NextClick();

  // With nothing checked, one message (entry 132) shows and nothing is deleted.
  form_->FixErrorsClick();  // nothing checked
  ASSERT_EQ(testsupport::Fake().messages.size(), 1u);
  EXPECT_EQ(testsupport::Fake().messages[0].text, platform::Lang(132));
  EXPECT_TRUE(key.ValueExists(L"", L"gone"));

  // The user ticks two boxes and clicks the kept row's text, as to select it for its menu.
  HWND fix = form_->Ctl(QCtl::FixLV);
  // The state image list has exactly two pictures, unchecked and checked.
  EXPECT_EQ(ImageList_GetImageCount(ListView_GetImageList(fix, LVSIL_STATE)), 2);
  testsupport::ClickAt(fix, testsupport::CheckBoxPoint(fix, 0));
  testsupport::ClickAt(fix, testsupport::CheckBoxPoint(fix, 2));
  testsupport::ClickAt(fix, testsupport::TextPoint(fix, 1, 2));
  EXPECT_EQ(ListView_GetNextItem(fix, -1, LVNI_SELECTED), 1);
  EXPECT_EQ(testsupport::StateImage(fix, 0), 2u);
  EXPECT_EQ(testsupport::StateImage(fix, 1), 1u);
  // Deletes gone. It leaves kept because it is unchecked, and it leaves vanished because its value
  // no longer exists. A backup pair is written first.
  form_->FixErrorsClick();
  EXPECT_FALSE(key.ValueExists(L"", L"gone"));
  EXPECT_TRUE(key.ValueExists(L"", L"kept"));
  EXPECT_EQ(form_->Lists().Outcome(0), RowOutcome::Deleted);
  EXPECT_EQ(form_->Lists().Outcome(1), RowOutcome::LeftUnchecked);
  // The first column of a repaired line now shows its outcome text in place of its risk.
  EXPECT_EQ(ItemText(form_->Ctl(QCtl::FixLV), 0), platform::Lang(116));
  EXPECT_EQ(form_->Lists().Outcome(2), RowOutcome::LeftGone);  // its row says why it stayed
  EXPECT_EQ(ItemText(form_->Ctl(QCtl::FixLV), 2), platform::Lang(1837));
  // The result message is the deleted count, two spaces, then entry 133.
  EXPECT_EQ(testsupport::Fake().messages.back().text, L"1  " + platform::Lang(133));
  EXPECT_TRUE(form_->Visible(QCtl::FinishCB));
  // The backup name comes from the backup folder and the fake clock's time, the same time the
  // repair itself used.
  const std::wstring base = BackupBaseName(engine::Paths().RegBackupsPath, testsupport::Fake().now);
  EXPECT_TRUE(BackupPairExists(base));

  form_->Lists().SetRowChecked(1, true);
  form_->FixErrorsClick();
  // Once a repair has run, a second Fix Errors deletes nothing, even with a newly checked row.
  EXPECT_TRUE(key.ValueExists(L"", L"kept")) << "a repaired run is not repaired again";
  HoldForScreenshot();

  form_->FinishClick();
  EXPECT_TRUE(form_->Visible(QCtl::FinalReport_Frame));
  // Fixed 1, ignored 1, not fixed 2. The not-fixed count takes in the unchecked row and the
  // vanished one.
  EXPECT_EQ(form_->Text(QCtl::FixedErrorsRL), L"1");
  EXPECT_EQ(form_->Text(QCtl::IrnoredErrorsRL), L"1");
  EXPECT_EQ(form_->Text(QCtl::NotFixedErrorsRL), L"2");  // the unchecked row and the one left alone
  EXPECT_FALSE(form_->Visible(QCtl::NFNoteL));
  HoldForScreenshot();
  DeleteFileW((base + L".reg").c_str());
  DeleteFileW((base + L".rvreg").c_str());
  RemoveDirectoryW(engine::Paths().RegBackupsPath.c_str());
}

// A repair whose checked rows are all gone leaves no pair and deletes nothing, yet it is no
// failed backup: the rows say why they stayed, the count says 0, no failure box shows, and the
// automatic repair goes on to its report.
TEST_F(QScanFormTest, ARepairWithNothingToBackUpMarksTheRowsAndGoesOn) {
  testsupport::ScratchKey key;
  key.SetString(L"", L"kept", L"C:\\missing\\kept.exe");
  UseBackupFolder(L"QScanFormNoPair");
  for (const bool automatic : {false, true}) {
    SCOPED_TRACE(automatic ? "automatic" : "by Fix Errors");
    testsupport::Fake().messages.clear();
    // Both the page and the results are reset between passes, so the second pass starts from two
    // new rows.
    form_->ResetScanPage();
    results_.Reset();
    AddRows({Row(platform::Lang(196), key.SubKey(), L"vanished"), Row(platform::Lang(196), key.SubKey(), L"gone too")});
    form_->ShowScanEnded();
    engine::Switches().AutoMode = automatic;
    if (automatic) {
      form_->RunAutoRepair();
    } else {
      form_->NextClick();
      form_->Lists().SetRowChecked(0, true);
      form_->Lists().SetRowChecked(1, true);
      form_->FixErrorsClick();
    }
    // AutoMode is cleared before the checks run, so a failed expectation cannot carry it into
    // later tests.
    engine::Switches().AutoMode = false;
    for (int row : {0, 1}) {
      EXPECT_EQ(form_->Lists().Outcome(row), RowOutcome::LeftGone);
      EXPECT_EQ(ItemText(form_->Ctl(QCtl::FixLV), row), platform::Lang(1837));
    }
    for (const auto& m : testsupport::Fake().messages)
      EXPECT_EQ(m.text.find(platform::Lang(texts::kBackupFailed)), std::wstring::npos);
    if (automatic) {
      EXPECT_TRUE(testsupport::Fake().messages.empty());
      EXPECT_TRUE(form_->Visible(QCtl::FinalReport_Frame));
      EXPECT_EQ(form_->Text(QCtl::FixedErrorsRL), L"0");
    } else {
      ASSERT_FALSE(testsupport::Fake().messages.empty());
      EXPECT_EQ(testsupport::Fake().messages.back().text, L"0  " + platform::Lang(texts::kRepairedCount));
      EXPECT_TRUE(form_->Visible(QCtl::FinishCB));
    }
    EXPECT_TRUE(key.ValueExists(L"", L"kept"));
    WIN32_FIND_DATAW found;
    // The pattern *.*reg catches both the .reg and the .rvreg file of a pair.
    const HANDLE find = FindFirstFileW((engine::Paths().RegBackupsPath + L"\\*.*reg").c_str(), &found);
    EXPECT_EQ(find, INVALID_HANDLE_VALUE) << "a pair was left in RegBackups";
    if (find != INVALID_HANDLE_VALUE) FindClose(find);
  }
  RemoveDirectoryW(engine::Paths().RegBackupsPath.c_str());
}

TEST_F(QScanFormTest, EveryTextFitsItsControlInEnglishAndGerman) {
  for (const wchar_t* language : {L"English.lng", L"German.lng"}) {
    SCOPED_TRACE(testing::Message() << (language[0] == L'E' ? "English" : "German"));
    // Destroys the window so the next one loads with the new language's texts.
    DestroyWindow(form_->hWnd());
    ui::DoEvents();
    platform::LoadLanguageFile(platform::ProgramFolder() + L"\\Lang\\" + language);
    LoadRiskLevelTexts();
    form_ = QScanForm::Load();
    ASSERT_NE(form_, nullptr);
    form_->Show();
    auto check = [&](const char* page) {
      const auto misfits = testsupport::TextsThatDoNotFit(form_->hWnd());
      EXPECT_TRUE(misfits.empty()) << page << testsupport::DescribeMisfits(misfits);
      testsupport::HoldForScreenshot(form_->hWnd());
    };
    check("loaded");
    form_->BeginRun();
    AddThreeRows();
    // A nine-digit count checks that the widest number still fits.
    form_->ShowScannedItems(123456789);
    form_->ShowScanCompleted();
    check("scan completed");
    form_->NextClick();
    // A checked and an unchecked box, and a selected row, in the picture.
    form_->Lists().SetRowChecked(0, true);
    ListView_SetItemState(form_->Ctl(QCtl::FixLV), 1, LVIS_SELECTED, LVIS_SELECTED);
    check("fix page");
    form_->FinishClick();
    check("final report");
  }
  // English is loaded again, so the tests that follow find the captions they expect.
  platform::LoadLanguageFile(platform::ProgramFolder() + L"\\Lang\\English.lng");
  LoadRiskLevelTexts();
}

TEST_F(QScanFormTest, ASecondScanInTheSameWindowCountsFromZero) {
  // A repair whose report was never shown, then a rescan in the same window that finds nothing.
  testsupport::ScratchKey key;
  key.SetString(L"", L"gone", L"C:\\missing\\gone.exe");
  UseBackupFolder(L"QScanFormRescan");
  AddRows({Row(platform::Lang(196), key.SubKey(), L"gone")});
  form_->ShowScanEnded();
  form_->NextClick();
  form_->Lists().SetRowChecked(0, true);
  form_->FixErrorsClick();
  // The first run's repair is counted before the window is reset for a second scan.
  ASSERT_EQ(form_->Lists().Model().Fixed(), 1);
  const std::wstring base = BackupBaseName(engine::Paths().RegBackupsPath, testsupport::Fake().now);

  form_->ResetScanPage();
  form_->BeginRun();
  form_->ShowScanCompleted();
  form_->ShowNoErrors();
  ASSERT_TRUE(form_->Visible(QCtl::FinalReport_Frame));
  // Every report count starts again from 0 on the second scan, with nothing carried over from the
  // repair that came before.
  for (QCtl id : {QCtl::TotalErrorsRL, QCtl::FixedErrorsRL, QCtl::NotFixedErrorsRL, QCtl::IrnoredErrorsRL,
                  QCtl::FailFixedRL})
    EXPECT_EQ(form_->Text(id), L"0") << static_cast<int>(id);
  DeleteFileW((base + L".reg").c_str());
  DeleteFileW((base + L".rvreg").c_str());
  RemoveDirectoryW(engine::Paths().RegBackupsPath.c_str());
}

}  // namespace

namespace {

// A scan page with rows, as a person sees it. With SUITE_HOLD_MS set the window stays up that
// long, for a screenshot.
TEST_F(QScanFormTest, ScanPageWithRowsDrawsItsBulletsAndBars) {
  form_->ShowCounting();
  HoldForScreenshot();
  form_->EndCounting();
  form_->BeginRun();
  form_->Progress().ScanProgBar.SetMin(1);
  form_->Progress().ScanProgBar.SetMax(100);
  form_->Progress().SubScanProgBar.SetMax(10);
  // With source 2 the TotalKeys events drive the bars.
  form_->Progress().ProgressSource = 2;
  for (int i = 0; i < 6; ++i) form_->CountEvent(CountEvent::TotalKeys);
  const auto categories = ScanCategories();
  // The first seven categories end: 0 and 4 with errors (2 and 1 rows), the others clean. Category
  // 7 is running, so its bullet is Nile, and category 8 has not started, so its bullet stays Blue.
  for (int i = 0; i < 7; ++i)
    form_->ShowCategory(categories[i].code, i == 0 || i == 4 ? CategoryStatus::Errors : CategoryStatus::Clean,
                        i == 0 ? 2 : i == 4 ? 1 : 0);
  form_->ShowCategory(categories[7].code, CategoryStatus::Running, 0);
  form_->ShowPhase(categories[7].code);
  AddRows({Row(platform::Lang(196), L"Software\\Microsoft\\Windows\\CurrentVersion\\Run", L"Updater"),
           Row(platform::Lang(196), L"Software\\Microsoft\\Windows\\CurrentVersion\\Run", L"OldTool"),
           Row(platform::Lang(197), L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\FileExts\\.abc\\OpenWithList",
               L"", kCatFileExt)});
  form_->ShowCurrentKey(L"HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\tool.exe\r\nPath");
  form_->ShowScannedItems(1234);
  UpdateWindow(form_->hWnd());
  EXPECT_EQ(form_->Categories().BulletOf(0), Bullet::Red);
  EXPECT_EQ(form_->Categories().BulletOf(1), Bullet::Green);
  EXPECT_EQ(form_->Categories().BulletOf(7), Bullet::Nile);
  EXPECT_EQ(form_->Categories().BulletOf(8), Bullet::Blue);
  HoldForScreenshot();
}

}  // namespace

namespace {

// The run's calls reach the window through this relay, which can stop the run as its first row
// shows, as a person's click on Stop would.
class Relay : public ScanView {
 public:
  // Forwards every ScanView call to the window unchanged. Only ShowRows adds the one-shot hook.
  explicit Relay(QScanForm& form) : form_(form) {}
  std::function<void()> onFirstRow;

  void ShowCounting() override { form_.ShowCounting(); }
  void EndCounting() override { form_.EndCounting(); }
  void ShowStopping() override { form_.ShowStopping(); }
  void BeginRun() override { form_.BeginRun(); }
  void ShowCategory(std::int32_t c, CategoryStatus s, std::int64_t n) override { form_.ShowCategory(c, s, n); }
  void ShowPhase(std::int32_t category) override { form_.ShowPhase(category); }
  void ShowRows(const ScanResults& results, bool complete) override {
    form_.ShowRows(results, complete);
    // exchange clears onFirstRow before calling it. The hook therefore runs once, even if stopping
    // the run leads back into ShowRows.
    if (results.Count() > 0 && onFirstRow) std::exchange(onFirstRow, nullptr)();
  }
  void ShowCurrentKey(const std::wstring& text) override { form_.ShowCurrentKey(text); }
  void ShowScannedItems(std::int64_t count) override { form_.ShowScannedItems(count); }
  void ShowProgress(std::int32_t percent) override { form_.ShowProgress(percent); }
  void ShowSearchStopped() override { form_.ShowSearchStopped(); }
  void ShowSearchFailed(std::int16_t code) override { form_.ShowSearchFailed(code); }
  void ShowScanEnded() override { form_.ShowScanEnded(); }
  void ShowScanCompleted() override { form_.ShowScanCompleted(); }
  void HideBars() override { form_.HideBars(); }
  bool AutoRepairTicked() const override { return form_.AutoRepairTicked(); }
  void HideAutoRepairBox() override { form_.HideAutoRepairBox(); }
  void ShowResultsReady() override { form_.ShowResultsReady(); }
  void ShowNoErrors() override { form_.ShowNoErrors(); }
  void RunAutoRepair() override { form_.RunAutoRepair(); }
  void ResetScanPage() override { form_.ResetScanPage(); }

 private:
  QScanForm& form_;
};

// A run whose count is instant and whose display follows each row.
class InstantCountRun : public ScanRun {
 public:
  using ScanRun::ScanRun;

 protected:
  // Every row is displayed the moment it is found, with no waiting for a display interval.
  bool DisplayDue() override { return true; }
  // Sets the quick-scan count to 10 and reports the count as finished and successful, without
  // walking any key.
  void RunCount(engine::RegKeysCountCM&) override {
    engine::Counters().QuickScanKeysCount = 10;
    CounterFinished(true);
  }
};

// Each way a scan reaches its last page, and what that page shows: only its own controls.
TEST_F(QScanFormTest, EachWayToTheLastPageShowsOnlyThatPagesControls) {
  using Q = QCtl;
  // The six ways a run can reach its last page. Manual and StoppedWithRows stop on the results,
  // and the rest end on the report.
  enum Way { Manual, AutoSwitch, Scheduled, StoppedWithRows, NoErrors, AutoNoErrors };
  struct Case {
    const char* what;
    Way way;
    std::vector<QCtl> shown, hidden;
  };
  // The report page shows only its frame and Home. Every page and run control in notReport must be
  // hidden there.
  const std::vector<QCtl> report = {Q::FinalReport_Frame, Q::HomeCB};
  const std::vector<QCtl> notReport = {Q::NextCB,      Q::FixLV,       Q::lvwRegErrors,   Q::FixProblemCB,
                                       Q::FinishCB,    Q::FinishLCB,   Q::CheckAllLCB,    Q::UnCheckAllLCB,
                                       Q::XPButton1,   Q::StopScanCB,  Q::ShutDownCh,     Q::XPProgressBar1,
                                       Q::hh,          Q::CounterGif,  Q::PMLPlsWaitMain, Q::LScanStatusFrame};
  const Case cases[] = {
      {"manual: the results with Next", Manual, {Q::NextCB, Q::lvwRegErrors, Q::StartScanCB, Q::LScanStatusFrame},
       {Q::FixLV, Q::FinalReport_Frame, Q::FixProblemCB, Q::FinishCB, Q::StopScanCB, Q::ShutDownCh, Q::XPProgressBar1,
        Q::hh, Q::CounterGif, Q::PMLPlsWaitMain}},
      {"/Auto: the report after the repair", AutoSwitch, report, notReport},
      {"scheduled: the report after the repair", Scheduled, report, notReport},
      {"stopped at the first row: Next and a new scan", StoppedWithRows, {Q::NextCB, Q::HomeCB, Q::StartScanCB},
       {Q::StopScanCB, Q::FixLV, Q::FinalReport_Frame, Q::FixProblemCB, Q::FinishCB, Q::ShutDownCh, Q::CounterGif,
        Q::PMLPlsWaitMain}},
      {"no errors: the report", NoErrors, {Q::FinalReport_Frame, Q::HomeCB, Q::lblStatus}, notReport},
      {"/Auto without errors: the report", AutoNoErrors, {Q::FinalReport_Frame, Q::HomeCB, Q::lblStatus}, notReport},
  };
  testsupport::ScratchKey key;
  // Clean holds a value whose data is C:\windows. The no-error cases scan it and still end with an
  // empty report, so it yields no row.
  key.SetString(L"Clean", L"ok", L"C:\\windows");
  UseBackupFolder(L"QScanFormPages");
  const std::wstring clean = key.SubKey() + L"\\Clean", deep = key.SubKey() + L"\\Deep";
  const CategorySearch first{HKEY_CURRENT_USER, clean.c_str(), 2, L":\\", 1, false};
  const CategorySearch deepSearches[] = {{HKEY_CURRENT_USER, deep.c_str(), 2, L":\\", 1, false},
                                         {HKEY_CURRENT_USER, clean.c_str(), 2, L":\\", 1, false}};
  // Two categories. Startup searches Clean only. Software locations searches Deep, where the
  // missing-file values go, and then Clean.
  const ScanCategoryInfo categories[] = {
      {kCatStartup, texts::kStartupTitle, L"CheckStartupKeys", L"SysStartUP", L"StartupKeysCount", false, {&first, 1}},
      {kCatSoftLoc, texts::kSoftwareLocationsTitle, L"CheckSoftLoc", L"SoftwareLocation", L"SoftLocKeysCount", false,
       {deepSearches, 2}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Deep holds two values whose data name missing exes, so the run finds rows, except in the two
    // no-error cases, where those values are deleted.
    const bool rows = c.way != NoErrors && c.way != AutoNoErrors;
    for (int i = 0; i < 2; ++i) {
      const std::wstring name = L"v" + std::to_wstring(i);
      if (rows)
        key.SetString(L"Deep", name, L"C:\\missing\\gone" + std::to_wstring(i) + L".exe");
      else
        RegDeleteKeyValueW(HKEY_CURRENT_USER, deep.c_str(), name.c_str());
    }
    engine::Switches().AutoMode = c.way == AutoSwitch || c.way == AutoNoErrors;
    engine::Switches().SChAutoRepair = c.way == Scheduled;
    // The scan state is reset in every case, so a stop request or mode left by the previous case
    // does not carry over.
    engine::Scan() = engine::ScanState{};
    engine::Scan().ScheduledScan = c.way == Scheduled;
    engine::Scan().ScanMode = engine::kScanQuick;
    // The window is reset only if it still exists. Its page then starts from the scan page.
    if (QScanForm::Instance()) form_->ResetScanPage();
    Relay relay(*form_);
    InstantCountRun run(relay, form_->Progress());
    run.SetCategories(categories);
    // Stops the run as soon as its first row shows, as a person's click on Stop would.
    if (c.way == StoppedWithRows) relay.onFirstRow = [&] { run.Stop(); };
    run.LoadScanCounter();
    ui::DoEvents();
    for (QCtl id : c.shown) EXPECT_TRUE(form_->Visible(id)) << "shown: " << static_cast<int>(id);
    for (QCtl id : c.hidden) EXPECT_FALSE(form_->Visible(id)) << "hidden: " << static_cast<int>(id);
    HoldForScreenshot();
    // Gives the window the fixture's results again before run and relay leave scope at the end of
    // the iteration.
    form_->ShowRows(results_, true);  // the run's rows go with it
  }
  engine::Switches().AutoMode = false;
  engine::Switches().SChAutoRepair = false;
  WIN32_FIND_DATAW found;
  // The automatic and scheduled cases repaired rows and wrote backup pairs whose names this test
  // never works out, so every file in the folder is deleted before the folder is removed.
  HANDLE find = FindFirstFileW((engine::Paths().RegBackupsPath + L"\\*").c_str(), &found);
  if (find != INVALID_HANDLE_VALUE) {
    do DeleteFileW((engine::Paths().RegBackupsPath + L"\\" + found.cFileName).c_str());
    while (FindNextFileW(find, &found));
    FindClose(find);
  }
  RemoveDirectoryW(engine::Paths().RegBackupsPath.c_str());
}

}  // namespace
