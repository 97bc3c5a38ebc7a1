/*
 * Builds two pop-up menus once for the process and gives them language captions right after
 * creation. One menu has check, uncheck and registry-editor items; the other has a single jump
 * item. Track shows a menu and returns the command picked; Run turns that command into a call on
 * the lists, so callers pass Track's result straight to Run.
 */
#include "wizard/result_menus.h"

#include "platform/language.h"
#include "platform/window_utils.h"
#include "wizard/wizard_texts.h"

namespace wizard {

// A function-local static, so the menus are built on the first call and every later call reuses
// them.
MenuForm& MenuForm::Instance() {
  static MenuForm form;
  return form;
}

MenuForm::MenuForm() {
  options_ = CreatePopupMenu();
  AppendMenuW(options_, MF_STRING, kCheckKeyMC, L"Check Key");
  AppendMenuW(options_, MF_STRING, kUnCheckKeyMC, L"UnCheck Key");
  AppendMenuW(options_, MF_SEPARATOR, 0, nullptr);
  AppendMenuW(options_, MF_STRING, kCheckAllMC, L"Check All");
  AppendMenuW(options_, MF_STRING, kUnCheckAllMC, L"UnCheck All");
  AppendMenuW(options_, MF_SEPARATOR, 0, nullptr);
  AppendMenuW(options_, MF_STRING, kRegEditKeyMC, L"Jump To Registry Editor");
  jump_ = CreatePopupMenu();
  AppendMenuW(jump_, MF_STRING, kRegEditKeySPMC, L"Jump To Registry Editor");
  LoadMenuFormLang();
}

namespace {
void SetItemText(HMENU menu, UINT command, const std::wstring& text) {
  // An empty lookup keeps the English caption the item was given at creation.
  if (text.empty()) return;
  platform::SetMenuText(menu, command, false, text);
}
}  // namespace

void MenuForm::LoadMenuFormLang() {
  // The menu's own title (entry 50) has no place on a pop-up menu of this platform.
  SetItemText(options_, kCheckKeyMC, platform::Lang(texts::kCheckKey));
  SetItemText(options_, kUnCheckKeyMC, platform::Lang(texts::kUncheckKey));
  SetItemText(options_, kCheckAllMC, platform::Lang(texts::kCheckAllMenu));
  SetItemText(options_, kUnCheckAllMC, platform::Lang(texts::kUncheckAllMenu));
  SetItemText(options_, kRegEditKeyMC, platform::Lang(texts::kJumpToRegEdit));
  SetItemText(jump_, kRegEditKeySPMC, platform::Lang(texts::kJumpToRegEdit));
}

UINT MenuForm::Track(HMENU menu, HWND owner, POINT screen) {
  // Bringing the owner to the front here, and posting a null message after the menu returns, lets
  // the menu close when the user clicks outside it.
  SetForegroundWindow(owner);
  // TPM_RETURNCMD makes the call return the chosen item's command instead of posting it, and 0
  // when the menu is dismissed.
  const UINT command = static_cast<UINT>(TrackPopupMenu(
      menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_LEFTALIGN | TPM_TOPALIGN, screen.x, screen.y, 0, owner, nullptr));
  PostMessageW(owner, WM_NULL, 0, 0);
  return command;
}

// Any other value, including 0 from a dismissed menu, does nothing.
void MenuForm::Run(UINT command, ResultListActions& lists) {
  switch (command) {
    case kCheckKeyMC: lists.SetSelectedChecked(true); break;
    case kUnCheckKeyMC: lists.SetSelectedChecked(false); break;
    case kCheckAllMC: lists.SetAllChecked(true); break;
    case kUnCheckAllMC: lists.SetAllChecked(false); break;
    case kRegEditKeyMC: lists.OpenSelectedFixRow(); break;
    case kRegEditKeySPMC: lists.OpenSelectedError(); break;
    default: break;
  }
}

}  // namespace wizard
