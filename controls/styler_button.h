#pragma once
// The suite's themed push button: a child window that paints its whole face in one of nine
// themes, with a caption effect and an optional icon picture, and is complete for mouse and
// keyboard. Its parent also gets WM_COMMAND/BN_CLICKED for every Click, and it answers BM_CLICK.
#include <windows.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "controls/button_face.h"
#include "controls/property_bag.h"
#include "ui/gdi.h"
#include "ui/window.h"

namespace controls {

class StylerButton : public ui::Window<StylerButton> {
 public:
  static constexpr const wchar_t* kClassName = L"StylerButton";
  static ui::WindowClass Class() { return ui::WindowClass{kClassName, CS_DBLCLKS}; }

  // Creates the control as a visible child of parent (pixels). Without stored properties the
  // values of a newly placed button apply, its caption being displayName; with them, the stored
  // values are loaded. The window owns the object; it is deleted with the window.
  static StylerButton* Create(HWND parent, int id, int x, int y, int width, int height,
                              const PropertyBag* stored = nullptr, const std::wstring& displayName = L"StylerButton1");
  HWND Handle() const { return hwnd_; }

  // ---- Properties; every writer notifies PropertyChanged and repaints at once ----
  int CaptionAlignment() const { return face_.captionAlignment; }
  void SetCaptionAlignment(int v);  // also puts both caption offsets back to 0
  int IconAlignment() const { return face_.iconAlignment; }
  void SetIconAlignment(int v);
  const std::wstring& Caption() const { return face_.caption; }
  void SetCaption(const std::wstring& v);
  const std::wstring& IconSource() const { return face_.iconSource; }
  void SetIconSource(const std::wstring& v);
  COLORREF ForeColor() const { return face_.foreColor; }
  void SetForeColor(COLORREF v);
  COLORREF CaptionDisableColor() const { return face_.captionDisableColor; }
  void SetCaptionDisableColor(COLORREF v);
  COLORREF CaptionEffectColor() const { return face_.captionEffectColor; }
  void SetCaptionEffectColor(COLORREF v);
  int CaptionEffect() const { return face_.captionEffect; }
  void SetCaptionEffect(int v);
  std::int16_t CaptionOffsetX() const { return face_.captionOffsetX; }
  void SetCaptionOffsetX(std::int16_t v);
  std::int16_t CaptionOffsetY() const { return face_.captionOffsetY; }
  void SetCaptionOffsetY(std::int16_t v);
  std::int16_t ShadowOffsetX() const { return face_.shadowOffsetX; }
  void SetShadowOffsetX(std::int16_t v);
  std::int16_t ShadowOffsetY() const { return face_.shadowOffsetY; }
  void SetShadowOffsetY(std::int16_t v);
  int Theme() const { return face_.theme; }
  void SetTheme(int v);  // while disabled, also takes the theme's disabled caption colour
  bool FocusDottedRect() const { return face_.focusDottedRect; }
  void SetFocusDottedRect(bool v);
  bool Enabled() const { return face_.enabled; }
  void SetEnabled(bool v);
  const FontSpec& Font() const { return font_; }
  void SetFont(const FontSpec& v);
  bool Icon() const { return face_.icon; }
  void SetIcon(bool v);  // True needs an IconSource of 8 characters or more, else a box and False
  int TransparencyICO() const { return face_.transparencyIco; }
  void SetTransparencyICO(int v);  // 0..100, else a box and 100
  int RoundedValue() const { return face_.roundedValue; }
  void SetRoundedValue(int v);

  // Fills a rectangle of dc between four corner colours; false for a width below 1 or a
  // negative height.
  bool DrawGradientFourColour(HDC dc, int left, int top, int width, int height, COLORREF topLeft,
                              COLORREF topRight, COLORREF bottomLeft, COLORREF bottomRight) const;

  // ---- Persistence ----
  // The values of a newly placed button, applied through the writers in their fixed order.
  void InitNew(const std::wstring& displayName);
  // Applies stored values through the writers in the load order.
  void ReadProperties(const PropertyBag& bag);
  void WriteProperties(PropertyBag& bag) const;

  // ---- State flags ----
  bool ButtonDown() const { return face_.buttonDown; }
  bool MouseInside() const { return face_.mouseInside; }
  bool HasFocus() const { return face_.hasFocus; }
  const FaceModel& Face() const { return face_; }

  // ---- Events (raised only while Enabled). By-reference arguments may be changed by the
  // handler; the control reads them again afterwards. Button: 1 left, 2 right, 4 middle;
  // Shift: 1 Shift, 2 Ctrl, 4 Alt; x, y in pixels of the control, screen pixels for Enters/Leaves.
  std::function<void()> Click;
  std::function<void()> DoubleClick;
  std::function<void(short& keyCode, short& shift)> KeyDown;
  std::function<void(short& keyAscii)> KeyPress;
  std::function<void(short& keyCode, short& shift)> KeyUp;
  std::function<void(short& button, short& shift, float& x, float& y)> MouseDown;
  std::function<void(short& button, short& shift, float& x, float& y)> MouseMove;
  std::function<void(short& button, short& shift, float& x, float& y)> MouseUp;
  std::function<void(int x, int y)> MouseEnters;
  std::function<void(int x, int y)> MouseLeaves;
  // The name of the property a writer has just set.
  std::function<void(const wchar_t* property)> PropertyChanged;

  StylerButton(const StylerButton&) = delete;
  StylerButton& operator=(const StylerButton&) = delete;

 private:
  friend class ui::Window<StylerButton>;
  friend struct std::default_delete<StylerButton>;
  StylerButton() = default;
  ~StylerButton() = default;
  LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp);

  void Notify(const wchar_t* property);
  void Repaint();
  void UpdateRegion();
  void OnPaint(HDC dc);
  void OnMouseButton(UINT msg, WPARAM wp, LPARAM lp);
  void OnMouseMove(WPARAM wp, LPARAM lp);
  void SetHover(bool inside, POINT screen);
  void CheckHoverNow();
  void RaiseClick();
  FontSpec AmbientFont() const;
  void ApplyFont(const FontSpec& desc);

  FaceModel face_;  // every field zero until the new-instance or stored values are applied
  FontSpec font_;
  ui::Font hfont_;
  SIZE regionSize_{-1, -1};
  int regionRounded_ = -1;
  bool loading_ = false;
  bool pressedInside_ = false;  // a left press began on this button (a click may follow)
  bool tracking_ = false;
  bool spacePressed_ = false;  // a Space press began on this button
};

}  // namespace controls
