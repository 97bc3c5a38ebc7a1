#pragma once
// The launcher's hidden tray-menu window: it holds the pop-up menu (open the launcher, four
// submenus of tools, Exit) and turns a notification icon's callback into a restore of the
// launcher window (left double click) or the pop-up of the menu (right button up). No icon is
// added; whatever sends the callback (WM_MOUSEMOVE, the mouse message in lParam) reaches it.
#include <windows.h>

#include <functional>
#include <string>

#include "ui/window.h"

namespace launcher {

class TrayMenuWindow : public ui::Window<TrayMenuWindow> {
 public:
  static ui::WindowClass Class() { return ui::WindowClass{L"HubraneSysTrayForm"}; }
  static constexpr UINT kCallbackMessage = WM_MOUSEMOVE;

  // Makes the window, hidden, with its menu; restore brings the launcher window back.
  static TrayMenuWindow* Create(std::function<void()> restore);
  ~TrayMenuWindow();

  // Items' captions from the language table, entries 611..628.
  void SetCaptions();
  HMENU Menu() const { return menu_; }
  // A menu item chosen (its command id), as the menu reports it.
  void OnCommand(int id);

  // Tests show the menu somewhere else: (menu, screen point, flags).
  static void SetPopupFunction(std::function<void(HMENU, POINT, UINT)> popup);

  // Command ids of the items, in menu order.
  enum Item : int {
    kOpen = 611, kCleaning, kDiskVelmora, kRegistryVelmora, kInternetCleaner, kTuning, kStartUpManager,
    kProcessManager, kUninstaller, kMemoryVelmora, kTweaking, kSystemInternet, kFendrask, kComputerInfo,
    kPrivacy, kPrivacyVelmora, kFileShredder, kExitItem,
  };

 private:
  friend class ui::Window<TrayMenuWindow>;
  TrayMenuWindow() = default;
  LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp);
  void OnCallback(LPARAM lp);

  std::function<void()> restore_;
  HMENU menu_ = nullptr;  // the menu that pops up
};

}  // namespace launcher
