#pragma once
// The cleaner's pop-up menu: a small borderless window of eleven picture items that opens on a
// right click on the tray icon or the main window. Up and Down move the highlight, Enter or a
// left click runs the item; it closes when it runs one, when it is deactivated, and once the
// cursor has been inside and leaves it. One menu at a time.
#include <windows.h>

#include <array>
#include <string>

#include "cleaner_shell/tray/tray_menu_model.h"
#include "ui/fonts.h"
#include "ui/image32.h"
#include "ui/image_item.h"
#include "ui/window.h"

namespace cleaner {

class TrayMenu : public ui::Window<TrayMenu> {
 public:
  static constexpr const wchar_t* kClassName = L"ClerovanPopMenu";

  // Opens a new menu (closing one that is open). screen (-1, -1): at the cursor, as from the tray
  // icon; otherwise its top-left corner at that screen point. nullptr when it cannot be made, or
  // while a modal window or a message box of the program is open.
  static TrayMenu* Open(POINT screen);
  // The open menu, or nullptr.
  static TrayMenu* Current();
  // Unloads the open menu, if any.
  static void CloseCurrent();

  int CurrentItem() const { return current_; }
  const std::wstring& Caption(int item) const { return captions_[static_cast<size_t>(item)]; }
  bool ItemEnabled(int item) const { return items_[static_cast<size_t>(item)].Enabled(); }
  int ItemOpacity(int item) const { return items_[static_cast<size_t>(item)].Opacity(); }
  bool MonitorOnShown() const { return monitorOn_; }
  bool TipTimerRunning() const { return tipRunning_; }
  RECT ItemRect(int item) const;
  // The item's caption fits its room in the menu's font (a longer one is shortened with "...").
  bool CaptionFits(int item) const;

  // The key and timer steps, as their messages run them.
  void OnKey(WPARAM key);
  void OnCloseTick();
  void OnTipTick();
  // Runs an item's command after the click sound and the menu's unload (the object is gone then).
  void DoCommand(int item);

 private:
  friend class ui::Window<TrayMenu>;
  TrayMenu();
  static ui::WindowClass Class();
  LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp);
  void OnPaint(HDC dc);
  void Load(POINT screen);
  void TransAllButtons();
  void MakeCurrent(int item);
  int ItemAt(POINT client) const;
  void StartFade();
  void Unload();
  RECT CaptionRect(int item) const;

  mutable ui::FontCache fonts_;
  ui::Image32 back_, highlight_, monitorOnPic_, monitorOffPic_, busyPic_;
  std::array<ui::Image32, kMenuItems> icons_;
  std::array<ui::ImageItem, kMenuItems> items_;  // PopMenuCB: one highlight per item
  ui::ImageItem busy_;                           // ScanBusyPic
  std::array<std::wstring, kMenuItems> captions_;
  int current_ = kNoItem;
  bool monitorOn_ = false;
  bool cursorWasInside_ = false;
  bool tipRunning_ = false;
  bool unloading_ = false;
};

}  // namespace cleaner
