#pragma once
// The language chooser: every language file of the program folder with its flag; a click or a
// selection by the keyboard loads that language (once the list's notification has returned) and
// sets the captions of the chooser and the windows beneath it anew; Save stores the language that
// loaded last as the user's default and closes. Modal over the window that opens it.
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "ui/fonts.h"
#include "ui/gdi.h"
#include "ui/label_colours.h"
#include "ui/tool_tips.h"
#include "ui/window.h"

namespace cleaner {

enum LangControl : int {
  kLangLabel1 = 300,
  kLangTransBy,
  kLangList,
  kSaveLangCB,
};

class LangForm : public ui::Window<LangForm> {
 public:
  static constexpr const wchar_t* kClassName = L"ClerovanLangForm";
  // The open chooser, or nullptr.
  static LangForm* Instance();
  // Loads and shows the chooser (modeless); the window owns the object.
  static LangForm* Open(HWND owner);
  // The chooser as Open makes it, hidden, then shown and waited for modally until it is gone.
  static void ShowModal(HWND owner);

  HWND Control(int id) const { return GetDlgItem(hwnd_, id); }
  // The listed languages: the item texts and the files they stand for, in list order.
  int ItemCount() const;
  std::wstring ItemText(int item) const;
  std::wstring ItemFile(int item) const;
  int ItemImage(int item) const;
  int FlagCount() const;

  // Loads the item's language now (a pick on the list posts it), and Save.
  void OnLanguageClick(int item);
  void OnSave();
  void LoadLangFormLang();

 private:
  friend class ui::Window<LangForm>;
  friend struct std::default_delete<LangForm>;
  LangForm();
  ~LangForm();
  static ui::WindowClass Class();
  // Loaded and filled, hidden.
  static LangForm* Build(HWND owner);
  LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp);
  void CreateControls();
  void FillLangList();
  void OnListNotify(const NMHDR* hdr);
  void Pick(int item);
  void LoadPickedRow();
  void Unload();

  static constexpr UINT kLoadPickedMessage = WM_APP + 1;

  ui::FontCache fonts_;
  ui::LabelColours colours_;
  ui::ToolTips tips_;
  ui::ImageList flags_;
  std::vector<std::wstring> files_;  // the items' tags
  bool unloading_ = false;
  bool filling_ = false;        // the list is being filled: its selection is no pick
  int pickedBySelection_ = -1;  // the row a selection change picked, until the next click
  int pickedRow_ = -1;          // the row whose load waits for the posted message
  bool loading_ = false;        // a picked row loads (its box may show)
};

// Sets the captions of the open shell windows anew from the language table (the main window and
// the settings dialog under the chooser).
void RecaptionShellWindows();

}  // namespace cleaner
