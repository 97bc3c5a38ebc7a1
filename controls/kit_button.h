#pragma once
// The suite's plain owner-drawn push button, for the launcher's category column and small window
// buttons and for every button of the tweak tool. Two faces: kStyleGlass (7), a small raised
// two-tone face with a rounded frame, and kStyleFlat (10), a flat face in BackColor that shows a
// frame when hot, pressed or checked; any other style number draws the glass face.
//
// In check-box mode a click flips Value before Click is raised; SetValue from the program raises
// no Click. Every click also reaches the parent as WM_COMMAND/BN_CLICKED, and the button answers
// BM_CLICK, BM_GETCHECK and BM_SETCHECK. Space and Enter click it when it has the focus.
//
//   auto* b = controls::KitButton::Create(parent, 101, x, y, w, h, L"Page 1", controls::KitButton::kStyleGlass);
//   b->SetCheckBoxMode(true);
//   b->Click = [b] { /* b->Value() is already the new state */ };
#include <windows.h>

#include <functional>
#include <memory>
#include <string>

#include "ui/fonts.h"
#include "ui/gdi.h"
#include "ui/window.h"

namespace controls {

class KitButton : public ui::Window<KitButton> {
 public:
  static constexpr int kStyleGlass = 7;
  static constexpr int kStyleFlat = 10;
  static constexpr const wchar_t* kClassName = L"KitButton";
  static ui::WindowClass Class() { return ui::WindowClass{kClassName, CS_DBLCLKS, nullptr}; }

  // A visible child of parent (pixels), Tahoma 8.25 pt, black on RGB(224,224,224), caption
  // centred. The window owns the object.
  static KitButton* Create(HWND parent, int id, int x, int y, int width, int height, const std::wstring& caption,
                           int style = kStyleGlass);
  HWND Handle() const { return hwnd_; }

  const std::wstring& Caption() const { return caption_; }
  void SetCaption(const std::wstring& v);
  COLORREF BackColor() const { return back_; }
  void SetBackColor(COLORREF v);
  COLORREF ForeColor() const { return fore_; }
  void SetForeColor(COLORREF v);
  const ui::FontSpec& Font() const { return font_; }
  void SetFont(const ui::FontSpec& v);
  int Style() const { return style_; }
  void SetStyle(int v);
  int CaptionAlign() const { return align_; }  // 0 left, 1 right, 2 centre
  void SetCaptionAlign(int v);
  bool HandPointer() const { return hand_; }
  void SetHandPointer(bool v) { hand_ = v; }
  bool CheckBoxMode() const { return checkBoxMode_; }
  void SetCheckBoxMode(bool v);
  bool Value() const { return value_; }  // the check state in check-box mode
  void SetValue(bool v);                 // raises no Click
  bool Enabled() const { return hwnd_ && IsWindowEnabled(hwnd_); }
  void SetEnabled(bool v);

  bool Hot() const { return hot_; }
  bool Pressed() const { return pressed_; }

  // Raised after a click (and after the flip of Value in check-box mode).
  std::function<void()> Click;

  KitButton(const KitButton&) = delete;
  KitButton& operator=(const KitButton&) = delete;

 private:
  friend class ui::Window<KitButton>;
  friend struct std::default_delete<KitButton>;
  KitButton() = default;
  ~KitButton() = default;
  LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp);
  void OnPaint(HDC dc);
  void Repaint();
  void RaiseClick();
  void SetHot(bool v);

  std::wstring caption_;
  COLORREF back_ = RGB(224, 224, 224);
  COLORREF fore_ = RGB(0, 0, 0);
  ui::FontSpec font_;
  ui::Font hfont_;
  int style_ = kStyleGlass;
  int align_ = 2;
  bool hand_ = false;
  bool checkBoxMode_ = false;
  bool value_ = false;
  bool hot_ = false;
  bool pressed_ = false;    // shown pressed: the left button or Space is down on it
  bool mouseDown_ = false;  // a left press began on the button
  bool spaceDown_ = false;
};

}  // namespace controls
