/*
 * Implements the backup list window: a checkbox list view of the backup folder, a File menu acting
 * on checked or selected rows, and a progress bar shown while checked backups are restored. Rows,
 * checks and the restore and delete work live in model_. SyncList and SyncChecks copy them into
 * the list, while syncing_ keeps the resulting notifications from flowing back. g_open allows one
 * list at a time. Opening a row in the Restore Manager first closes the list, and ManagerHandOver
 * opens the manager from a timer once the list is gone.
 */
#include "restore/backup_list_form.h"

#include "engine/app_paths.h"
#include "engine/product_info.h"
#include "platform/busy_guard.h"
#include "platform/language.h"
#include "platform/services.h"
#include "platform/window_utils.h"
#include "restore/backup_list_texts.h"
#include "restore/backup_selection.h"
#include "restore/form_parts.h"
#include "restore/restore_manager_form.h"
#include "ui/check_list_view.h"
#include "ui/dialog_keys.h"
#include "ui/modal.h"
#include "ui/pump.h"
#include "ui/twips.h"

namespace restore {

namespace {

namespace lt = listtexts;

// Outer size in twips, converted to pixels in Build and then centred on the screen.
constexpr int kOuterWidth = 6795, kOuterHeight = 4245;  // twips
// The progress bar's height, and how much narrower than the client area it is drawn.
constexpr int kBarHeight = 260, kBarShorter = 30;       // twips

// Set by Build and cleared on WM_DESTROY or destruction; Open and ShowModalOver use it to bring
// the existing list forward instead of making a second.
RestoreForm* g_open = nullptr;

// The Restore Manager opens once the list is gone: a thread timer, run by whichever message
// loop comes next, waits for that. The list is gone by then, so the hand-over outlives it; one
// list at a time makes it one per program.
class ManagerHandOver {
 public:
  static ManagerHandOver& Program() {
    static ManagerHandOver one;
    return one;
  }

  // The manager opens over owner once no list is open; a later ask before then changes the owner.
  void Ask(HWND owner) {
    owner_ = owner;
    // A thread timer with no window at 1 ms; only the first ask creates it, and later asks only
    // replace the owner.
    if (!timer_) timer_ = SetTimer(nullptr, 0, 1, Tick);
  }

 private:
  static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) { Program().OpenWhenListGone(); }

  void OpenWhenListGone() {
    if (RestoreForm::Instance()) return;  // not gone yet: the next tick
    KillTimer(nullptr, timer_);
    timer_ = 0;
    // The owner may have been destroyed meanwhile; the manager then opens without one.
    HWND owner = IsWindow(owner_) ? owner_ : nullptr;
    owner_ = nullptr;
    // Goes through the replaceable OpenManager function rather than calling ResListForm directly.
    RestoreForm::OpenManager()(owner);
  }

  HWND owner_ = nullptr;
  UINT_PTR timer_ = 0;
};

ui::FontSpec ListFont(bool bold) {
  ui::FontSpec f;
  if (bold) f.weight = FW_BOLD;
  return f;
}

}  // namespace

// The close helper gets PostUnload as its action and model_.Running() as its busy test; Unload's
// requests go through it.
RestoreForm::RestoreForm()
    : close_([this] { PostUnload(); }, [this] { return model_.Running(); }) {}

RestoreForm::~RestoreForm() {
  if (g_open == this) g_open = nullptr;
}

ui::WindowClass RestoreForm::Class() {
  ui::WindowClass cls{kClassName};
  cls.background = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  return cls;
}

RestoreForm* RestoreForm::Instance() { return g_open; }

std::function<void(HWND)>& RestoreForm::OpenManager() {
  // The default action shows the Restore Manager modal over the given owner.
  static std::function<void(HWND)> open = [](HWND owner) { ResListForm::ShowModalOver(owner); };
  return open;
}

RestoreForm* RestoreForm::Open(HWND owner, HWND managerOwner) {
  if (g_open) {
    // A second open only brings the existing list forward, and the first list's managerOwner
    // stays.
    ActivateOpenWindow(g_open->hwnd_);
    return g_open;
  }
  RestoreForm* form = Build(owner, managerOwner);
  if (form) ShowWindow(form->hwnd_, SW_SHOWNORMAL);
  return form;
}

RestoreForm* RestoreForm::Build(HWND owner, HWND managerOwner) {
  ui::Placement at;
  at.parent = owner;
  at.width = ui::TwipsToPixelsX(kOuterWidth);
  at.height = ui::TwipsToPixelsY(kOuterHeight);
  const POINT centre = platform::CentredOnScreen(at.width, at.height);
  at.x = centre.x;
  at.y = centre.y;
  at.style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
  RestoreForm* form = Create(std::unique_ptr<RestoreForm>(new RestoreForm()), at);
  if (!form) return nullptr;
  g_open = form;
  form->icons_ = SetFormIcon(form->hwnd_, L"BackupList.ico");
  form->managerOwner_ = managerOwner;
  form->LoadRFLang();
  form->LoadBKFiles();
  ui::SetFirstFocus(form->hwnd_, form->Control(kLvwRegBackups));
  return form;
}

void RestoreForm::ShowModalOver(HWND owner) {
  if (g_open) {
    Open(owner, owner);  // activated, not opened twice
    return;
  }
  // The modal owner also becomes the owner that the Restore Manager later opens over.
  if (RestoreForm* form = Build(owner, owner)) ui::ShowModal(form->hwnd_, owner);
}

void RestoreForm::CreateControls() {
  HWND list = CreateWindowExW(WS_EX_CLIENTEDGE, WC_LISTVIEWW, L"",
                              WS_CHILD | WS_VISIBLE | WS_TABSTOP | LVS_SINGLESEL | LVS_SHOWSELALWAYS, 0, 0, 10, 10,
                              hwnd_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kLvwRegBackups)),
                              GetModuleHandleW(nullptr), nullptr);
  if (list) {
    // The checkboxes give every row the state image that LVN_ITEMCHANGED turns into model checks.
    ListView_SetExtendedListViewStyle(list, LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
    SendMessageW(list, WM_SETFONT, reinterpret_cast<WPARAM>(fonts_.Get(ListFont(false))), FALSE);
  }
  controls::RegisterXPProgressBar();
  // Created without WS_VISIBLE; RestoreFiles shows it and RestoreCommand hides it again.
  bar_ = controls::XPProgressBar::Create(hwnd_, kRestoreProgBar, 0, 0, 10, 10, WS_CHILD);
  bar_.SetColor(RGB(0, 128, 0));
  BuildMenu();
}

void RestoreForm::BuildMenu() {
  file_ = CreatePopupMenu();
  // Items start with empty captions, and LoadRFLang fills them by command id.
  auto item = [&](int id) { AppendMenuW(file_, MF_STRING, id, L""); };
  auto separator = [&] { AppendMenuW(file_, MF_SEPARATOR, 0, nullptr); };
  item(kCheckItemRF);
  item(kUnCheckItemRF);
  separator();
  item(kCheckAllRF);
  item(kUnCheckAllRF);
  separator();
  item(kRestoreRF);
  item(kRestoreManRF);
  separator();
  item(kDeleteRF);
  separator();
  item(kCloseRF);
  HMENU bar = CreateMenu();
  AppendMenuW(bar, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(file_), L"");
  SetMenu(hwnd_, bar);  // the bar owns the menu now; both go with the window
}

void RestoreForm::LoadRFLang() {
  SetWindowTextW(hwnd_, platform::Lang(lt::kBackupListCaption).c_str());
  const std::pair<int, int> items[] = {
      {kCheckItemRF, lt::kCheckItem},       {kUnCheckItemRF, lt::kUncheckItem},
      {kCheckAllRF, lt::kCheckAll},         {kUnCheckAllRF, lt::kUncheckAll},
      {kRestoreRF, lt::kRestoreBackups},    {kRestoreManRF, lt::kOpenInRestoreManager},
      {kDeleteRF, lt::kDeleteBackups},      {kCloseRF, lt::kClose},
  };
  // By command id (FALSE), so the separators do not shift which item gets which text.
  for (const auto& [id, entry] : items) SetMenuText(file_, id, FALSE, platform::Lang(entry));
  if (HMENU bar = GetMenu(hwnd_)) {
    // The bar's only item, the File popup, is addressed by position 0.
    SetMenuText(bar, 0, TRUE, platform::Lang(lt::kFileMenu));
    DrawMenuBar(hwnd_);
  }
}

void RestoreForm::DisableMenuItems() { SetCommandsEnabled(false); }

void RestoreForm::SetCommandsEnabled(bool enabled) {
  // Every command id from kCheckItemRF up to but not including kCloseRF, so Close is never greyed
  // here.
  for (int id = kCheckItemRF; id < kCloseRF; ++id)
    EnableMenuItem(file_, id, MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
}

void RestoreForm::LoadBKFiles() {
  if (!model_.Load(engine::Paths().RegBackupsPath)) {
    // No columns, no rows, and nothing but Close to choose.
    DisableMenuItems();
    return;
  }
  HWND list = Control(kLvwRegBackups);
  // Switches to report view only when loading succeeded; otherwise the list keeps its style and
  // gets no columns.
  SetWindowLongPtrW(list, GWL_STYLE, (GetWindowLongPtrW(list, GWL_STYLE) & ~LVS_TYPEMASK) | LVS_REPORT);
  const int headers[] = {lt::kColumnBackup, lt::kColumnDate, lt::kColumnSize};
  RECT inside;
  GetClientRect(list, &inside);
  for (int c = 0; c < 3; ++c) {
    const std::wstring text = platform::Lang(headers[c]);
    LVCOLUMNW column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH;
    column.pszText = const_cast<wchar_t*>(text.c_str());
    // Each of the three columns takes a third of the list's current client width, rounded down.
    column.cx = (inside.right - inside.left) / 3;
    ListView_InsertColumn(list, c, &column);
  }
  SyncList();
}

void RestoreForm::SyncList() {
  HWND list = Control(kLvwRegBackups);
  if (!list) return;
  // Inserting items and setting checks raises LVN_ITEMCHANGED; syncing_ keeps those from being
  // written back into the model.
  syncing_ = true;
  // Redraw stays off while the rows are rebuilt, followed by a single invalidate at the end.
  SendMessageW(list, WM_SETREDRAW, FALSE, 0);
  ListView_DeleteAllItems(list);
  for (std::int32_t i = 0; i < model_.RowCount(); ++i) {
    const BackupRowData& row = model_.Row(i);
    const std::wstring text = model_.RowText(i);
    LVITEMW item{};
    item.mask = LVIF_TEXT;
    item.iItem = i;
    item.pszText = const_cast<wchar_t*>(text.c_str());
    const int at = ListView_InsertItem(list, &item);
    ListView_SetItemText(list, at, 1, const_cast<wchar_t*>(row.date.c_str()));
    ListView_SetItemText(list, at, 2, const_cast<wchar_t*>(row.size.c_str()));
    // The check is set on the index the list returned for the inserted item.
    ListView_SetCheckState(list, at, row.checked);
  }
  ui::FocusFirstRow(list);
  SendMessageW(list, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(list, nullptr, TRUE);
  syncing_ = false;
}

void RestoreForm::SyncChecks() {
  HWND list = Control(kLvwRegBackups);
  syncing_ = true;
  for (std::int32_t i = 0; i < model_.RowCount(); ++i) ListView_SetCheckState(list, i, model_.Row(i).checked);
  syncing_ = false;
}

void RestoreForm::RedrawRow(int row) {
  HWND list = Control(kLvwRegBackups);
  ListView_RedrawItems(list, row, row);
  // Painting at once lets the row's new look show while the restore holds the GUI thread.
  UpdateWindow(list);
}

int RestoreForm::SelectedRow() const {
  // The first selected item, or -1 when none; the list allows a single selection.
  return ListView_GetNextItem(GetDlgItem(hwnd_, kLvwRegBackups), -1, LVNI_SELECTED);
}

void RestoreForm::SelectRow(int row) {
  HWND list = Control(kLvwRegBackups);
  // Selects and focuses the row and scrolls it fully into view (FALSE: partial visibility is not
  // enough).
  ListView_SetItemState(list, row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  ListView_EnsureVisible(list, row, FALSE);
}

void RestoreForm::PutRFPos() {
  RECT client;
  GetClientRect(hwnd_, &client);
  const int barHeight = ui::TwipsToPixelsY(kBarHeight);
  // The bar is placed along the bottom whether it shows or not.
  if (bar_)
    MoveWindow(bar_.hWnd(), 0, client.bottom - barHeight, client.right - ui::TwipsToPixelsX(kBarShorter), barHeight, TRUE);
  // The bar, while it shows, takes its height from the list.
  const int listHeight = client.bottom - (barShown_ ? barHeight : 0);
  // A negative height from a very small client area is clamped to 0.
  MoveWindow(Control(kLvwRegBackups), 0, 0, client.right, listHeight > 0 ? listHeight : 0, TRUE);
}

int RestoreForm::Message(int entry, UINT flags, const std::wstring& extra) {
  std::wstring text = platform::Lang(entry);
  // extra follows the language text after a space, such as a count of failed backups.
  if (!extra.empty()) text += L" " + extra;
  return platform::Services().ShowMessage(hwnd_, text, engine::Product().AppTitle, flags);
}

void RestoreForm::CheckSelected(bool checked) {
  // With no rows there is nothing to check or uncheck.
  if (model_.RowCount() == 0) return;
  const int row = SelectedRow();
  if (row < 0) return;
  model_.SetChecked(row, checked);
  SyncChecks();
}

bool RestoreForm::RestoreFiles() {
  // Shown with the range 0 to rows + 1; each row sets it to its place.
  bar_.SetMin(0);
  bar_.SetMax(model_.RowCount() + 1);
  bar_.SetValue(0);
  barShown_ = true;
  ShowWindow(bar_.hWnd(), SW_SHOW);
  PutRFPos();
  // Escape meanwhile is a close, as the close box is: both wait for the restore's end.
  ui::YieldPump pump(15, ui::PumpKeys::AsLoop);
  BackupListModel::RestoreHooks hooks;
  // Each row moves the bar to row + 1, so the maximum rows + 1 comes only at the end: with 3 rows
  // the bar goes 1, 2, 3 and then 4. A row in progress is selected and scrolled to.
  hooks.rowChanged = [&](std::int32_t row) {
    bar_.SetValue(row + 1);
    if (model_.Row(row).state == BackupState::InProgress) SelectRow(row);
    RedrawRow(row);
  };
  hooks.unreadable = [&](const std::wstring&) { Message(lt::kBackupUnreadable, MB_OK | MB_ICONERROR); };
  // The model calls yield between items, and the pump then handles messages, so the window paints
  // and answers while restoring.
  hooks.yield = [&] { pump.Tick(); };
  const BackupRestoreSummary summary = model_.RestoreChecked(hooks);
  bar_.SetValue(model_.RowCount() + 1);
  // A plain "restored" only when every checked backup came back whole.
  if (summary.Failed() > 0)
    Message(lt::kBackupsNotRestored, MB_OK | MB_ICONWARNING, std::to_wstring(summary.Failed()));
  else if (summary.Opened() > 0)
    Message(lt::kBackupsRestored, MB_OK | MB_ICONINFORMATION);
  // True when at least one backup was opened, even if others failed.
  return summary.Opened() > 0;
}

void RestoreForm::RestoreCommand() {
  if (model_.RowCount() == 0) return;
  if (!CheckSel()) {
    Message(lt::kNoBackupChecked, MB_OK | MB_ICONERROR);
    return;
  }
  // The boxes come up inside the work, so a close asked for meanwhile runs after the last one.
  ui::DeferredClose::Work work(close_);
  // The menu commands stay greyed for the whole restore, Close excepted as in SetCommandsEnabled.
  SetCommandsEnabled(false);
  RestoreFiles();
  SetCommandsEnabled(true);
  // Hiding the bar gives its height back to the list through PutRFPos.
  barShown_ = false;
  ShowWindow(bar_.hWnd(), SW_HIDE);
  PutRFPos();
}

void RestoreForm::DeleteCommand() {
  if (!CheckSel()) {
    Message(lt::kNoBackupChecked, MB_OK | MB_ICONERROR);
    return;
  }
  const std::wstring question = platform::Lang(lt::kDeleteWarning) + L"\r\n" + platform::Lang(lt::kDeleteQuestion);
  // Any answer but Yes cancels, and nothing is deleted.
  if (platform::Services().ShowMessage(hwnd_, question, engine::Product().AppTitle, MB_YESNO) != IDYES) return;
  const BackupDeleteSummary summary = model_.DeleteChecked();
  // The list is rebuilt from the model after the delete, rows and checks alike.
  SyncList();
  // A nonzero kept count is reported with the number appended to the message.
  if (summary.kept > 0) Message(lt::kBackupsNotDeleted, MB_OK | MB_ICONWARNING, std::to_wstring(summary.kept));
}

void RestoreForm::EditRestoreMan() {
  if (model_.RowCount() == 0) return;
  const int row = SelectedRow();
  // Needs a selected row within range whose backup names a file.
  if (row < 0 || row >= model_.RowCount() || model_.Row(row).file.empty()) return;
  Selection().SelectedBackupFile = model_.Row(row).file;
  // The manager is not opened here; the hand-over's timer opens it once the list has gone.
  ManagerHandOver::Program().Ask(managerOwner_);
  Unload();
}

void RestoreForm::Unload() {
  if (!hwnd_) return;
  close_.Request();  // during a restore, once it has ended
}

void RestoreForm::OnCommand(int id) {
  // Escape in the list opened as an ordinary window comes from the dialog manager as IDCANCEL.
  if (id == kCloseRF || id == IDCANCEL) {
    Unload();
    return;
  }
  // While a restore runs here the commands wait (they are disabled); while other work runs in the
  // program, so do the ones that change the registry or the backups.
  if (model_.Running()) return;
  // Restore, the manager and Delete also wait while platform::IsBusy reports other work; checking
  // and unchecking still run.
  if ((id == kRestoreRF || id == kRestoreManRF || id == kDeleteRF) && platform::IsBusy()) return;
  switch (id) {
    case kCheckItemRF: CheckSelected(true); break;
    case kUnCheckItemRF: CheckSelected(false); break;
    case kCheckAllRF:
      model_.CheckAll();
      SyncChecks();
      break;
    case kUnCheckAllRF:
      model_.UncheckAll();
      SyncChecks();
      break;
    case kRestoreRF: RestoreCommand(); break;
    case kRestoreManRF: EditRestoreMan(); break;
    case kDeleteRF: DeleteCommand(); break;
    default: break;
  }
}

void RestoreForm::ShowPopupMenu() {
  HWND self = hwnd_;
  // Pending messages run first, and the window can be destroyed meanwhile, so it is checked again
  // below.
  ui::DoEvents();
  // Both the window and its link to this object must still hold before any member is touched.
  if (!IsWindow(self) || FromHandle(self) != this) return;
  // No menu shows while the list holds no backups.
  if (!model_.AnyListed() || model_.RowCount() == 0) return;
  POINT at;
  GetCursorPos(&at);
  TrackPopupMenu(file_, TPM_LEFTALIGN | TPM_RIGHTBUTTON, at.x, at.y, 0, hwnd_, nullptr);
}

LRESULT RestoreForm::OnCustomDraw(NMLVCUSTOMDRAW* draw) {
  switch (draw->nmcd.dwDrawStage) {
    case CDDS_PREPAINT:
      // Asks for a notification per item so each row can get its own colour and font.
      return CDRF_NOTIFYITEMDRAW;
    case CDDS_ITEMPREPAINT: {
      // dwItemSpec is the row index; rows outside the model draw as usual.
      const auto row = static_cast<std::int32_t>(draw->nmcd.dwItemSpec);
      if (row < 0 || row >= model_.RowCount()) return CDRF_DODEFAULT;
      const BackupLook look = BackupListModel::LookOf(model_.Row(row));
      if (look.colour != CLR_DEFAULT) {
        draw->clrText = look.colour;
        // A selected row keeps its colour on a pale highlight.
        if (draw->nmcd.uItemState & CDIS_SELECTED) {
          // Clearing the selected and focus states makes the list draw the row with clrText and
          // clrTextBk instead of the system highlight.
          draw->nmcd.uItemState &= ~(CDIS_SELECTED | CDIS_FOCUS);
          draw->clrTextBk = RGB(218, 230, 248);
        }
      }
      SelectObject(draw->nmcd.hdc, fonts_.Get(ListFont(look.bold)));
      // CDRF_NEWFONT tells the list to use the font just selected into the DC.
      return CDRF_NEWFONT;
    }
    default:
      return CDRF_DODEFAULT;
  }
}

void RestoreForm::OnListNotify(NMHDR* hdr, LRESULT* result) {
  switch (hdr->code) {
    case NM_CUSTOMDRAW:
      *result = OnCustomDraw(reinterpret_cast<NMLVCUSTOMDRAW*>(hdr));
      return;
    case LVN_ITEMCHANGING: {
      // No check changes while a restore visits the rows.
      const auto* change = reinterpret_cast<NMLISTVIEW*>(hdr);
      // Only a change of the state image, the checkbox, counts as a check change.
      const bool checkChange = (change->uChanged & LVIF_STATE) &&
                               ((change->uNewState ^ change->uOldState) & LVIS_STATEIMAGEMASK);
      *result = (checkChange && !syncing_ && model_.Running()) ? TRUE : FALSE;
      return;
    }
    case LVN_ITEMCHANGED: {
      const auto* change = reinterpret_cast<NMLISTVIEW*>(hdr);
      if (syncing_ || change->iItem < 0 || !(change->uChanged & LVIF_STATE)) return;
      if (!((change->uNewState ^ change->uOldState) & LVIS_STATEIMAGEMASK)) return;
      // The state image index sits in bits 12 to 15, where 1 is the unchecked box and 2 the
      // checked one.
      const bool checked = ((change->uNewState & LVIS_STATEIMAGEMASK) >> 12) == 2;
      model_.SetChecked(change->iItem, checked);
      SelectRow(change->iItem);  // a row whose box is clicked becomes the selected row
      return;
    }
    case LVN_KEYDOWN:
      ui::SelectFocusedRowBeforeMove(hdr->hwndFrom, reinterpret_cast<NMLVKEYDOWN*>(hdr)->wVKey);
      return;
    case NM_RCLICK:
      ShowPopupMenu();
      return;
    default:
      return;
  }
}

LRESULT RestoreForm::HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_CREATE:
      CreateControls();
      return 0;
    case WM_SIZE:
      PutRFPos();
      return 0;
    case WM_COMMAND:
      // Only commands with notification code 0 and no control handle reach OnCommand; control
      // notifications are ignored.
      if (HIWORD(wp) == 0 && lp == 0) OnCommand(LOWORD(wp));
      return 0;
    case WM_NOTIFY: {
      auto* hdr = reinterpret_cast<NMHDR*>(lp);
      // Notifications from any control other than the list get the default handling.
      if (hdr->idFrom != static_cast<UINT_PTR>(kLvwRegBackups)) return Default(msg, wp, lp);
      LRESULT result = 0;
      OnListNotify(hdr, &result);
      return result;
    }
    case WM_CLOSE:
      // The close box goes through Unload, so a running restore ends before the window goes.
      Unload();
      return 0;
    case WM_DESTROY:
      // Cleared here as well as in the destructor, so a new list can open as soon as this window
      // is gone.
      if (g_open == this) g_open = nullptr;
      return 0;
    default:
      return Default(msg, wp, lp);
  }
}

}  // namespace restore
