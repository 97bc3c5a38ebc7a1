#pragma once
// The About window: the product's version, build and scan-engine version, the legal notice, and
// the maker's web site and mail address as links. Borderless; any mouse button drags it; "X"
// closes it. One at a time: opening it again brings the open one to the front.
#include <windows.h>

#include <string>

#include "ui/fonts.h"
#include "ui/image32.h"
#include "ui/label_colours.h"
#include "ui/tool_tips.h"
#include "ui/window.h"

namespace cleaner {

enum AboutControl : int {
  kAboutLabel1 = 400,
  kVersionL,
  kBuildL,
  kScanEngL,
  kCoRightsL,
  kWWWL,
  kSiteURLL,
  kEmailL,
  kSiteEmailL,
  kWarningL,
  kBtnCloseAbout,
};

// "Copyright © 2012 <CompanyName>. " followed by the language's "All rights reserved.".
std::wstring LegalNotice();

class AboutForm : public ui::Window<AboutForm> {
 public:
  static constexpr const wchar_t* kClassName = L"ClerovanAboutForm";
  // The open About window, or nullptr.
  static AboutForm* Instance();
  // Loads and shows it modeless (or brings the open one to the front).
  static AboutForm* Open(HWND owner);
  // The window as Open makes it, hidden, then shown and waited for modally until it is gone; an
  // About window already open is only brought forward.
  static void ShowModal(HWND owner);
  // Modal over a visible owner (the main window's About button); modeless when the owner is hidden
  // (the tray menu's item, maybe while a scan runs), so it blocks no other window.
  static void Show(HWND owner);

  HWND Control(int id) const { return GetDlgItem(hwnd_, id); }
  std::wstring Text(int id) const;
  void OnLinkClick(int id);
  void Unload();

 private:
  friend class ui::Window<AboutForm>;
  AboutForm();
  static ui::WindowClass Class();
  // Loaded, hidden.
  static AboutForm* Build(HWND owner);
  LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp);
  void OnPaint(HDC dc);
  void CreateControls();
  void LoadTexts();
  void OnButtonDown(UINT msg, LPARAM lp);
  void OnDrag(LPARAM lp);

  ui::FontCache fonts_;
  ui::LabelColours colours_;
  ui::ToolTips tips_;
  ui::Image32 back_, logo_;
  UINT dragButton_ = 0;  // the button-up message that ends a drag; 0: none
  POINT dragFrom_{};     // the pointer on the screen at the last move
};

}  // namespace cleaner
