#pragma once
// The launcher's small dialogs as tables: a window centred on the screen, its controls in twips
// with the language entry of each caption, an optional background picture, and one Command
// callback for every click. The prompt, the password, settings, language and About dialogs are
// each a table and a few handlers over this.
#include <windows.h>

#include <functional>
#include <map>
#include <set>
#include <span>
#include <string>

#include "ui/fonts.h"
#include "ui/image32.h"
#include "ui/label_colours.h"
#include "ui/window.h"

namespace launcher {

enum class DlgKind {
  Label,   // a static text; a click raises Command
  Masked,  // a text box that shows no typed character
  Kit,     // a kit push button
  Styler,  // a styled button
  List,    // a list of texts; a new selection raises Command
  Check,   // a check box without a caption
  Picture, // a picture file from Graphics, drawn by the dialog
};

struct DlgRow {
  int id;
  DlgKind kind;
  int left, top, width, height;  // twips
  int entry;                     // the caption's language entry; 0: the design text
  const wchar_t* text;           // the design text, or a Picture's file name
  ui::FontSpec font;
  COLORREF colour = RGB(0, 0, 0);
  bool visible = true;
};

struct DlgSpec {
  int width, height;  // client area, twips
  DWORD style;        // WS_CAPTION dialogs, or WS_POPUP | WS_BORDER for a box without a title
  int captionEntry;   // the window caption's entry; 0: `caption` as it stands
  const wchar_t* caption;
  const wchar_t* background;  // a picture in Graphics filling the client area; nullptr: `back`
  COLORREF back;
  std::span<const DlgRow> rows;
};

class LauncherDialog : public ui::Window<LauncherDialog> {
 public:
  static constexpr const wchar_t* kClassName = L"HubraneDialog";
  // Creates the dialog, hidden, with its captions set; nullptr when it cannot be made.
  static LauncherDialog* Build(const DlgSpec& dlg, HWND owner);
  // Shows it, activated, and waits until it is gone (nested loop; the program's other windows
  // disabled). Escape closes it as the close box does.
  void RunModal();

  HWND Control(int id) const;
  std::wstring Text(int id) const;
  void SetText(int id, const std::wstring& text);
  // Every row with an entry takes that entry's text; the window caption too.
  void ApplyCaptions();
  // Closes the dialog once the current message is handled.
  void Unload();
  HWND Owner() const { return ownerWindow_; }
  // The pointer over this control is the hand (a link).
  void SetHandCursor(int id) { hand_.insert(id); }
  // Enter presses this control when the focus is on no button, as Esc raises CloseRequest.
  void SetDefault(int id);

  std::function<void(int id)> Command;
  // The close box and Esc; unset: they unload the dialog.
  std::function<void()> CloseRequest;

 private:
  friend class ui::Window<LauncherDialog>;
  static ui::WindowClass Class();
  explicit LauncherDialog(const DlgSpec& dlg) : spec_(dlg), colours_(RGB(0, 0, 0), dlg.back) {}
  LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp);
  void OnPaint(HDC dc);
  void CreateControls();

  DlgSpec spec_;
  HWND ownerWindow_ = nullptr;
  std::map<int, HWND> controls_;
  std::map<int, ui::Image32> pictures_;
  ui::Image32 background_;
  ui::FontCache fonts_;
  ui::LabelColours colours_;
  std::set<int> hand_;
  int defaultId_ = 0;
  bool unloading_ = false;
};

}  // namespace launcher
