#pragma once
// The backup list: one row per backup pair of the backup folder with its date and size, checks,
// and a File menu (also the list's pop-up) to restore the checked backups at once, open one in
// the Restore Manager, or delete checked pairs. Modal over the main window, or modeless from the
// pop-up menu; one list at a time.
#include <windows.h>
#include <commctrl.h>

#include <functional>
#include <memory>

#include "controls/xp_progress_bar.h"
#include "restore/backup_list_model.h"
#include "restore/form_parts.h"
#include "ui/deferred_close.h"
#include "ui/fonts.h"
#include "ui/window.h"

namespace restore {

enum RestoreFormControl : int {
  kLvwRegBackups = 200,
  kRestoreProgBar,
};

enum RestoreFormMenu : int {
  kCheckItemRF = 400,
  kUnCheckItemRF,
  kCheckAllRF,
  kUnCheckAllRF,
  kRestoreRF,
  kRestoreManRF,
  kDeleteRF,
  kCloseRF,
};

class RestoreForm : public ui::Window<RestoreForm> {
 public:
  static constexpr const wchar_t* kClassName = L"ClerovanRestoreForm";
  // Opens the list, shown in normal state, owned by owner (may be nullptr); the Restore Manager
  // it hands a backup to opens over managerOwner (the main window). The list open already is
  // activated instead.
  static RestoreForm* Open(HWND owner, HWND managerOwner);
  // A new list as Open makes it, hidden, then shown and waited for modally until it is gone; the
  // list open already is activated instead.
  static void ShowModalOver(HWND owner);
  // The list open now, or nullptr.
  static RestoreForm* Instance();
  // Opens the Restore Manager, modal over its owner, on the program's SelectedBackupFile; tests
  // put a recorder here.
  static std::function<void(HWND owner)>& OpenManager();

  HWND Control(int id) const { return GetDlgItem(hwnd_, id); }
  HMENU FileMenu() const { return file_; }
  const BackupListModel& Model() const { return model_; }
  bool BarShown() const { return barShown_; }

  // Public operations.
  void DisableMenuItems();
  void LoadRFLang();
  void LoadBKFiles();
  bool RestoreFiles();
  bool CheckSel() const { return model_.AnyChecked(); }
  void EditRestoreMan();

  // A menu command by id, as its click; IDCANCEL (Escape) is Close.
  void OnCommand(int id);
  void Unload();

 private:
  friend class ui::Window<RestoreForm>;
  friend struct std::default_delete<RestoreForm>;
  RestoreForm();
  ~RestoreForm();
  static ui::WindowClass Class();
  LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp);

  // The new list, hidden, its rows in and its list to take the focus.
  static RestoreForm* Build(HWND owner, HWND managerOwner);
  void CreateControls();
  void BuildMenu();
  void PutRFPos();
  // The list's items follow the model (count, texts, checks); looks are drawn from it.
  void SyncList();
  void SyncChecks();
  void RedrawRow(int row);
  int SelectedRow() const;
  void SelectRow(int row);
  void SetCommandsEnabled(bool enabled);
  void OnListNotify(NMHDR* hdr, LRESULT* result);
  LRESULT OnCustomDraw(NMLVCUSTOMDRAW* draw);
  void ShowPopupMenu();

  void CheckSelected(bool checked);
  void RestoreCommand();
  void DeleteCommand();
  int Message(int entry, UINT flags, const std::wstring& extra = std::wstring());

  BackupListModel model_;
  controls::XPProgressBar bar_;
  ui::FontCache fonts_;
  FormIcons icons_;
  HMENU file_ = nullptr;
  HWND managerOwner_ = nullptr;
  ui::DeferredClose close_;
  bool barShown_ = false;
  bool syncing_ = false;
};

}  // namespace restore
