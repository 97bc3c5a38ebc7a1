#pragma once
// The ignore-list editor: the entries of the three lists in one list, a kind chosen by three
// option buttons, a text box, Add, Remove and Apply, and a File menu. Modal over the main
// window, or modeless from the pop-up menu; one editor at a time.
#include <windows.h>
#include <commctrl.h>

#include <memory>

#include "restore/form_parts.h"
#include "restore/ignore_list_model.h"
#include "ui/fonts.h"
#include "ui/label_colours.h"
#include "ui/window.h"

namespace restore {

enum IgnoreControl : int {
  kLblInfo = 200,
  kLvIgnore,
  kOptSubKey,
  kOptValueName,
  kOptValueData,
  kLblString,
  kTxtString,
  kCmdRemove,
  kCmdAdd,
  kCmdApply,
};

enum IgnoreMenu : int {
  kMnuAdd = 300,
  kMnuRemove,
  kMnuClose,
};

class IgnoreForm : public ui::Window<IgnoreForm> {
 public:
  static constexpr const wchar_t* kClassName = L"ClerovanIgnoreForm";
  // Opens the editor, shown in normal state, owned by owner (may be nullptr) and centred over it;
  // the editor open already is activated instead.
  static IgnoreForm* Open(HWND owner);
  // A new editor as Open makes it, hidden, then shown and waited for modally until it is gone;
  // the editor open already is activated instead.
  static void ShowModalOver(HWND owner);
  // The editor open now, or nullptr.
  static IgnoreForm* Instance();

  HWND Control(int id) const;
  HMENU FileMenu() const { return file_; }
  const IgnoreListModel& Editor() const { return editor_; }
  engine::IgnoreKind ChosenKind() const;

  void AddIgnoreItem();
  void RemoveIgnoreItems();
  void SaveIgnoreList();
  void Unload();

 private:
  friend class ui::Window<IgnoreForm>;
  friend struct std::default_delete<IgnoreForm>;
  IgnoreForm();
  ~IgnoreForm();
  static ui::WindowClass Class();
  LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp);

  // The new editor, hidden, its rows in; its text box takes the focus and Enter presses Add.
  static IgnoreForm* Build(HWND owner);
  void CreateControls();
  void BuildMenu();
  void LoadIgnoreFLang();
  void ShowIgnoreList();
  // The list's rows follow the model's.
  void FillIgnoreLV();
  void UpdateAddEnabled();
  LRESULT OnCustomDraw(NMLVCUSTOMDRAW* draw);
  void OnCommand(int id, WORD code);

  IgnoreListModel editor_;
  ui::FontCache fonts_;
  FormIcons icons_;
  ui::LabelColours colours_;
  HMENU file_ = nullptr;
  bool unloading_ = false;
};

}  // namespace restore
