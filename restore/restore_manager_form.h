#pragma once
// The Restore Manager window: the rows of one backup in a checkable list over its
// model, five command links on a strip along the bottom, a menu, and the final report. Shown
// modally over the main window, or loaded unshown and driven by its public operations. Its backup
// is read once per load, on a thread of its own from the moment the window is asked for; the rows
// come into the list 200 ms after loading, or when a caller asks first, once the reading has ended.
#include <windows.h>

#include <memory>
#include <string>

#include "controls/xp_progress_bar.h"
#include "restore/restore_manager_report.h"
#include "restore/restore_list_view.h"
#include "restore/restore_manager_model.h"
#include "ui/deferred_close.h"
#include "ui/fonts.h"
#include "ui/gdi.h"
#include "ui/image32.h"
#include "ui/window.h"

namespace controls {
class LinkLabel;
}

namespace restore {

enum ResListControl : int {
  kRestoreLV = 200,
  kProgBar,
  kFinalReportFrame,
  kCheckAllLCB = 210,
  kUnCheckAllLCB,
  kRestoreLCB,
  kFinishLCB,
  kExitLCB,
};

// Menu items of the Options menu.
enum ResListMenu : int {
  kCheckItemMC = 300,
  kUnCheckItemMC,
  kCheckAllMC,
  kUnCheckAllMC,
  kRestoreMC,
  kDeleteMC,
  kDelUpdateMC,
  kJumpRegEditMC,
  kExitMC,
};

// The three keys, pressed in this order, that reveal the hidden commands.
inline constexpr UINT kHiddenModeKeys[3] = {VK_F7, VK_F8, VK_F9};

class ResListForm : public ui::Window<ResListForm> {
 public:
  // Loads the window (not shown) owned by owner: captions set, the deferred start armed. It
  // reads the backup named by the program's SelectedBackupFile in the backup folder.
  static ResListForm* Load(HWND owner);
  // Loads the window and shows it modally over owner; returns when it is gone.
  static void ShowModalOver(HWND owner);

  HWND Control(int id) const;
  RestoreManagerModel& Model() { return model_; }
  const RestoreListView& List() const { return list_; }
  HMENU OptionsMenu() const { return options_; }
  bool HiddenMode() const { return hiddenStep1_ && hiddenStep2_ && revealed_; }

  // Public operations.
  bool ShowRestore();
  void LoadRestFormLang();
  void CheckAll();
  // Acts on the checked rows, then shows the Finish link; the counts of this action.
  ActionCounts RestoreChecked();
  // Closes the window (as its close box: after running work).
  void Unload();

  // A command by control or menu id, as its click.
  void OnCommand(int id);
  // A key pressed anywhere in the window (the hidden-mode sequence).
  void OnKey(UINT vk);

 private:
  friend class ui::Window<ResListForm>;
  friend struct std::default_delete<ResListForm>;
  ResListForm();
  ~ResListForm();
  static ui::WindowClass Class();
  LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp);
  void OnPaint(HDC dc);

  // The reading on its own thread; the window waits for it in ShowRestore.
  struct Reading;
  void StartReading();
  // The window goes before it has taken the rows: the thread is joined, the model lets go.
  void AbandonReading();

  void CreateControls();
  void BuildMenu();
  void Layout();
  controls::LinkLabel* Link(int id) const;
  void ShowLink(int id, bool show);
  void ShowReadProgress(std::int32_t count);
  void AdvanceBar(std::int32_t value);
  void SetCommandsEnabled(bool enabled);
  void RevealHiddenCommands();
  void OnListNotify(NMHDR* hdr, LRESULT* result);
  void ShowPopupMenu();

  // Commands.
  void RestoreCommand();
  void DeleteCommand(bool update);
  void ShowFinalReport();
  void JumpToRegEdit();
  void CheckSelected(bool checked);
  void UncheckAll();
  int Message(int entry, UINT flags, const std::wstring& extra = std::wstring());

  RestoreManagerModel model_;
  std::shared_ptr<Reading> reading_;  // after the model: it goes first, and its thread with it
  RestoreListView list_;
  controls::XPProgressBar bar_;
  ReportFrame* report_ = nullptr;
  ui::FontCache fonts_;
  ui::Image32 strip_;
  ui::Image32 riskPictures_[3];
  ui::ImageList riskImages_;
  HMENU options_ = nullptr;
  ui::DeferredClose close_;
  bool readStarted_ = false;
  bool barShown_ = false;
  std::int32_t barMax_ = 0;  // the bar's maximum, as last set
  std::int32_t barShownValue_ = 0;  // the value the bar last drew, and when
  ULONGLONG barShownAt_ = 0;
  int hiddenStep1_ = 0, hiddenStep2_ = 0;
  bool revealed_ = false;
};

}  // namespace restore
