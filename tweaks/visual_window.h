#pragma once
// The tweaks window "Fendrask - Visual": two pages of 14 rows, the owner and logon-notice panel,
// the on-screen help and Apply. A view over TweakModel.
#include <windows.h>

#include <array>
#include <functional>
#include <string>

#include "tweaks/tweak_model.h"
#include "ui/fonts.h"
#include "ui/gdi.h"
#include "ui/image32.h"
#include "ui/label_colours.h"
#include "ui/window.h"

namespace controls {
class KitButton;
}

namespace tweaks {

class VisualWindow : public ui::Window<VisualWindow> {
 public:
  static ui::WindowClass Class();

  // Makes the window centred on the screen, loads it (owner texts, page 1) and shows it; the
  // language captions follow 20 ms later. nullptr when it cannot be made.
  static VisualWindow* Open();

  // Runs when the window is gone (the program ends then).
  std::function<void()> Closed;

  const TweakModel& Model() const { return model_; }
  bool OwnerPanelShown() const;

 private:
  friend class ui::Window<VisualWindow>;
  VisualWindow();
  LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp);
  void OnPaint(HDC dc);

  void Build();
  void Load();
  void SetLanguageCaptions();
  void OnCommand(int id, int code, HWND control);

  // Rows and help.
  void ShowPage(int page);
  void ShowBoxes();
  void SelectRow(int row);
  void ClearHighlights();
  void ToggleRow(int row);
  // Page buttons: exactly the chosen one shows pressed.
  void ChoosePageButton(int index);
  void OnPageButton(int index);
  void OnApply();
  bool WriteOwner();
  void OnNoticeChanged();
  void OnNoticeBoxClicked();
  // Also when the box takes the focus from the keyboard.
  void ShowOwnerHelp();
  void SetText(int id, const std::wstring& text);
  std::wstring Text(int id) const;
  HWND Item(int id) const;

  TweakModel model_;
  ui::FontCache fonts_;
  ui::LabelColours colours_;
  ui::Image32 background_, header_, tabBar_, headingBar_, side_;
  ui::Icon icon_;
  std::array<controls::KitButton*, 3> pageButtons_{};
  controls::KitButton* apply_ = nullptr;
  HWND panel_ = nullptr;
  bool loading_ = false;
};

}  // namespace tweaks
