#pragma once
// The pop-up menus of the scan window's two result lists, held by a window that is never shown:
// check or uncheck one row or all rows of the fix list, open the registry editor at a row's key.
#include <windows.h>

namespace wizard {

// What the menu items do to the scan window's lists.
class ResultListActions {
 public:
  virtual ~ResultListActions() = default;
  virtual void SetSelectedChecked(bool checked) = 0;
  virtual void SetAllChecked(bool checked) = 0;
  virtual void OpenSelectedFixRow() = 0;
  virtual void OpenSelectedError() = 0;
};

enum MenuCommand : UINT {
  kCheckKeyMC = 40001,
  kUnCheckKeyMC,
  kCheckAllMC,
  kUnCheckAllMC,
  kRegEditKeyMC,
  kRegEditKeySPMC,
};

class MenuForm {
 public:
  // Created on first use and kept, hidden, for the rest of the process.
  static MenuForm& Instance();

  HMENU OptionsMC() const { return options_; }        // over the fix list
  HMENU JumpRegEditMC() const { return jump_; }       // over the error list
  // The items' captions from the language table; a caption that cannot be set is passed over.
  void LoadMenuFormLang();

  // Shows the menu at a screen point and returns the chosen command (0 when none).
  static UINT Track(HMENU menu, HWND owner, POINT screen);
  // Carries out one command on the lists.
  static void Run(UINT command, ResultListActions& lists);

 private:
  MenuForm();
  HMENU options_ = nullptr;
  HMENU jump_ = nullptr;
};

}  // namespace wizard
