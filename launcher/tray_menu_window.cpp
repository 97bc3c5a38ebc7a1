/*
 * Builds the tray pop-up menu and handles its hidden window's messages. Create makes the menu tree
 * (Open, four tool submenus, Exit) with fixed English captions; SetCaptions later replaces them by
 * command id from the language table. The tray callback arrives as kCallbackMessage: code 3
 * restores the launcher and code 5 pops up the menu. A chosen item comes back as WM_COMMAND and
 * goes to OnCommand, which restores, exits or starts the item's tool from kTools. Tests can
 * replace the pop-up through a shared function slot.
 */
#include "launcher/tray_menu_window.h"

#include <memory>

#include "launcher/tool_start.h"
#include "platform/language.h"
#include "platform/services.h"
#include "platform/window_utils.h"
#include "ui/tray_mouse.h"

namespace launcher {

namespace {

// One override shared by every instance; while it is empty, the real TrackPopupMenuEx path runs.
std::function<void(HMENU, POINT, UINT)>& Popup() {
  static std::function<void(HMENU, POINT, UINT)> popup;
  return popup;
}

struct MenuTool {
  int item;
  ToolStart start;
};

// The tool items start without a sound.
constexpr Sound N = Sound::None;
// Only tool items are listed, so Open, Exit and the submenu headers match nothing here. The
// registry item names kCleaner2007, which StartTool replaces with the current cleaner when that
// file is absent.
const MenuTool kTools[] = {
    {TrayMenuWindow::kDiskVelmora, {L"DiskVelmora.exe", L"@", N}},
    {TrayMenuWindow::kRegistryVelmora, {kCleaner2007, L"@", N}},
    {TrayMenuWindow::kInternetCleaner, {L"Pashtel.exe", L"", N}},
    {TrayMenuWindow::kStartUpManager, {L"PC-Velmora Startup Manager.exe", L"", N}},
    {TrayMenuWindow::kProcessManager, {L"Murnolt.exe", L"@", N}},
    {TrayMenuWindow::kUninstaller, {L"Solvmar.exe", L"", N}},
    {TrayMenuWindow::kMemoryVelmora, {L"Yorbin.exe", L"", N}},
    {TrayMenuWindow::kSystemInternet, {L"Gorvant.exe", L"", N}},
    {TrayMenuWindow::kFendrask, {L"Fendrask.exe", L"", N}},
    {TrayMenuWindow::kComputerInfo, {L"Falquin.exe", L"", N}},
    {TrayMenuWindow::kPrivacyVelmora, {L"PrivacyVelmora.exe", L"", N}},
    {TrayMenuWindow::kFileShredder, {L"Olvaren File Shredder.exe", L"", N}},
};

void Append(HMENU menu, int id, const wchar_t* caption) {
  AppendMenuW(menu, MF_STRING, static_cast<UINT_PTR>(id), caption);
}

// InsertMenuItemW gives the submenu item its own command id; AppendMenuW with MF_POPUP would use
// the submenu handle as the id, and SetItemText could not find it.
HMENU Submenu(HMENU parent, int id, const wchar_t* caption) {
  HMENU sub = CreatePopupMenu();
  MENUITEMINFOW mi{};
  mi.cbSize = sizeof(mi);
  mi.fMask = MIIM_ID | MIIM_SUBMENU | MIIM_STRING;
  mi.wID = static_cast<UINT>(id);
  mi.hSubMenu = sub;
  mi.dwTypeData = const_cast<wchar_t*>(caption);
  InsertMenuItemW(parent, GetMenuItemCount(parent), TRUE, &mi);
  return sub;
}

// Sets the caption of the item (or submenu) with that id anywhere in the menu.
void SetItemText(HMENU menu, int id, const std::wstring& text) {
  for (int i = 0, n = GetMenuItemCount(menu); i < n; ++i) {
    MENUITEMINFOW mi{};
    mi.cbSize = sizeof(mi);
    mi.fMask = MIIM_ID | MIIM_SUBMENU;
    // Separators report id 0 and never match; an item that fails to report is skipped.
    if (!GetMenuItemInfoW(menu, i, TRUE, &mi)) continue;
    if (static_cast<int>(mi.wID) == id) {
      platform::SetMenuText(menu, static_cast<UINT>(i), true, text);
      return;
    }
    // A match inside a submenu does not end this loop, so the search continues through the
    // remaining items.
    if (mi.hSubMenu) SetItemText(mi.hSubMenu, id, text);
  }
}

}  // namespace

void TrayMenuWindow::SetPopupFunction(std::function<void(HMENU, POINT, UINT)> popup) { Popup() = std::move(popup); }

TrayMenuWindow* TrayMenuWindow::Create(std::function<void()> restore) {
  // The unique_ptr owns the object until Window::Create takes it.
  auto object = std::unique_ptr<TrayMenuWindow>(new TrayMenuWindow());
  object->restore_ = std::move(restore);
  HMENU menu = CreatePopupMenu();
  // These English captions stay only until SetCaptions overwrites them.
  Append(menu, kOpen, L"Open PC Velmora");
  AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
  HMENU cleaning = Submenu(menu, kCleaning, L"Cleaning Tools");
  Append(cleaning, kDiskVelmora, L"Disk Velmora 2007");
  Append(cleaning, kRegistryVelmora, L"Registry Velmora 2007");
  Append(cleaning, kInternetCleaner, L"Internet Cleaner");
  HMENU tuning = Submenu(menu, kTuning, L"Tuning Tools");
  Append(tuning, kStartUpManager, L"Start Up Manager");
  Append(tuning, kProcessManager, L"Process Manager");
  Append(tuning, kUninstaller, L"Uninstaller");
  Append(tuning, kMemoryVelmora, L"Memory Velmora 2007");
  HMENU tweaking = Submenu(menu, kTweaking, L"Tweaking Tools");
  Append(tweaking, kSystemInternet, L"System-Internet Optimize");
  Append(tweaking, kFendrask, L"Fendrask");
  Append(tweaking, kComputerInfo, L"Computer Info");
  HMENU privacy = Submenu(menu, kPrivacy, L"Privacy Tools");
  Append(privacy, kPrivacyVelmora, L"Privacy Velmora 2007");
  Append(privacy, kFileShredder, L"File Shrader");
  AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
  Append(menu, kExitItem, L"Exit");
  object->menu_ = menu;
  // Never shown: a top-level window of its own, so it stays when the launcher is minimised.
  return Window::Create(std::move(object), ui::Placement{nullptr, 0, 0, 0, 0, 0, WS_POPUP, WS_EX_TOOLWINDOW});
}

TrayMenuWindow::~TrayMenuWindow() {
  // DestroyMenu also destroys every submenu attached to the menu.
  if (menu_) DestroyMenu(menu_);
}

void TrayMenuWindow::SetCaptions() {
  // Covers every id from kOpen to kExitItem, submenu headers included, because SetItemText
  // recurses into submenus.
  for (int id = kOpen; id <= kExitItem; ++id) SetItemText(menu_, id, platform::Lang(id));
}

void TrayMenuWindow::OnCommand(int id) {
  if (id == kOpen) {
    if (restore_) restore_();
    return;
  }
  if (id == kExitItem) {
    platform::Services().ExitProcess(0);
    return;
  }
  // The tool starts with no owner window and is not waited for.
  for (const MenuTool& t : kTools)
    if (t.item == id) StartTool(t.start);
}

void TrayMenuWindow::OnCallback(LPARAM lp) {
  const int code = ui::TrayMouseMsg(lp);
  // After a restore, code 3 still reaches the code-5 test and returns there.
  if (code == 3 && restore_) restore_();
  if (code != 5) return;
  POINT at{};
  GetCursorPos(&at);
  const UINT flags = TPM_RIGHTBUTTON | TPM_CENTERALIGN;
  if (Popup()) {
    Popup()(menu_, at, flags);
    return;
  }
  // The menu closes properly only when its owner is the foreground window.
  SetForegroundWindow(hwnd_);
  TrackPopupMenuEx(menu_, flags, at.x, at.y, hwnd_, nullptr);
  // Posting an empty message after the menu returns lets the next click on the icon open the menu
  // again.
  PostMessageW(hwnd_, WM_NULL, 0, 0);
}

LRESULT TrayMenuWindow::HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case kCallbackMessage:
      OnCallback(lp);
      return 0;
    case WM_COMMAND:
      // A high word of 0 marks a menu command rather than an accelerator or a control
      // notification.
      if (HIWORD(wp) == 0) OnCommand(LOWORD(wp));
      return 0;
    default:
      return Default(msg, wp, lp);
  }
}

}  // namespace launcher
