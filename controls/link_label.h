#pragma once
// A text label that behaves like a hyperlink: while the pointer is over it the caption takes a
// hover look (underline, optionally bold, italic, another colour); a 5 ms timer polls the pointer,
// because a label learns of no leaving by itself, restores the normal look once the pointer is
// outside and raises MouseLeave, once per tracking. No capture and no hook: the host keeps its
// own mouse input. Transparent over its parent (the parent's paint shows through, siblings do
// not), a hand cursor unless a cursor file is given.
//
// Geometry is in pixels of the control; colours are COLORREF or 0x80000000 + a system colour
// index. Every writer notifies PropertyChanged with the property's name and repaints at once.
#include <windows.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "controls/property_bag.h"
#include "ui/gdi.h"
#include "ui/tool_tips.h"
#include "ui/window.h"

namespace controls {

// The pointer test of a tracking label: inside when origin <= p <= origin + size on both axes;
// the column and row just past the right and bottom edges still count as inside.
bool LinkLabelInside(float originX, float originY, int width, int height, POINT cursor);

class LinkLabel : public ui::Window<LinkLabel> {
 public:
  static constexpr const wchar_t* kClassName = L"LinkLabel";
  static ui::WindowClass Class() { return ui::WindowClass{kClassName, CS_DBLCLKS, nullptr}; }

  static constexpr COLORREF kButtonFace = 0x8000000F;
  static constexpr COLORREF kButtonText = 0x80000012;
  static constexpr UINT kTickMs = 5;

  // Creates the control as a visible child of parent (pixels). Without stored properties the
  // values of a new instance apply (caption = displayName, 1215 x 495 twips whatever width and
  // height say); with them the stored values load. The window owns the object.
  static LinkLabel* Create(HWND parent, int id, int x, int y, int width, int height,
                           const PropertyBag* stored = nullptr, const std::wstring& displayName = L"LinkLabel1");
  HWND Handle() const { return hwnd_; }

  // Where the pointer is read (GetCursorPos by default); tests give their own.
  static void SetCursorSource(std::function<POINT()> source);

  // ---- Properties. A writer returning false refused the value and changed nothing. ----
  COLORREF BackColor() const { return backColor_; }
  void SetBackColor(COLORREF v);
  int BackStyle() const { return backStyle_; }  // 0 transparent, 1 opaque
  bool SetBackStyle(std::int32_t v);
  const std::wstring& Caption() const { return caption_; }
  void SetCaption(const std::wstring& v);
  bool OverUnderline() const { return overUnderline_; }
  void SetOverUnderline(bool v);
  const FontSpec& Font() const { return font_; }  // the caption's font as shown now
  void SetFont(const FontSpec& v);                // also becomes the base font of the restore
  bool FontBold() const { return font_.weight >= FW_BOLD; }
  bool FontItalic() const { return font_.italic; }
  const std::wstring& FontName() const { return font_.name; }
  float FontSize() const { return static_cast<float>(font_.points); }
  bool FontStrikethru() const { return font_.strikeout; }
  bool FontUnderline() const { return font_.underline; }
  COLORREF ForeColor() const { return foreColor_; }
  void SetForeColor(COLORREF v);  // OverColor follows
  int Alignment() const { return alignment_; }  // 0 left, 1 right, 2 centre
  bool SetAlignment(std::int32_t v);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool v);  // raises EnabledChanged, also with the current value
  bool UseMnemonic() const { return useMnemonic_; }
  void SetUseMnemonic(bool v);
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool v);
  bool OverBold() const { return overBold_; }
  void SetOverBold(bool v);
  bool OverItalicize() const { return overItalicize_; }
  void SetOverItalicize(bool v);
  COLORREF OverColor() const { return overColor_; }
  void SetOverColor(COLORREF v);
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool v);
  const std::wstring& ToolTipText() const { return toolTip_; }
  void SetToolTipText(const std::wstring& v);
  const std::wstring& MouseIcon() const { return mouseIconPath_; }  // a cursor file; empty: none
  void SetMouseIcon(const std::wstring& path);
  int MousePointer() const { return mousePointer_; }  // 99 shows MouseIcon; anything else the hand
  bool SetMousePointer(std::int32_t v);

  // Shows a pop-up menu through the control; x, y in its client pixels (default: the pointer).
  // Its commands reach the parent as WM_COMMAND.
  void PopupMenu(HMENU menu, UINT flags = 0, std::optional<int> x = {}, std::optional<int> y = {},
                 std::optional<UINT> defaultId = {});

  // ---- Persistence ----
  void InitNew(const std::wstring& displayName);
  // A missing Caption reads as displayName (the host's name of the instance).
  void ReadProperties(const PropertyBag& bag, const std::wstring& displayName);
  void WriteProperties(PropertyBag& bag) const;

  // ---- Hover state ----
  bool Tracking() const { return tracking_; }
  // One timer tick: the inside test, then the hover look or the leave. Tests call it by hand.
  void Tick();
  // The inner label's rectangle in the control (it fills the control unless AutoSize sized it).
  RECT LabelRect() const { return label_; }
  float OriginX() const { return originX_; }
  float OriginY() const { return originY_; }

  // ---- Events. Button: 1 left, 2 right, 4 middle; Shift: 1 Shift, 2 Ctrl, 4 Alt; x, y in
  // pixels of the label. By-reference arguments may be changed by the handler.
  std::function<void(short& button, short& shift, float& x, float& y)> MouseMove;
  std::function<void(short& button, short& shift, float& x, float& y)> MouseUp;
  std::function<void(short& button, short& shift, float& x, float& y)> MouseDown;
  std::function<void()> Click;
  std::function<void()> DblClick;
  std::function<void(bool value)> EnabledChanged;
  std::function<void()> MouseLeave;
  std::function<void(const wchar_t* property)> PropertyChanged;

  LinkLabel(const LinkLabel&) = delete;
  LinkLabel& operator=(const LinkLabel&) = delete;

 private:
  friend class ui::Window<LinkLabel>;
  friend struct std::default_delete<LinkLabel>;
  LinkLabel() = default;
  ~LinkLabel();
  LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp);
  void OnPaint(HDC dc);

  void Notify(const wchar_t* property);
  void Repaint();
  void ApplyFont(const FontSpec& desc);  // the caption's font only
  void ApplyHoverLook();
  void RestoreNormalLook();
  void Track(float x, float y);
  void OnMouseMove(WPARAM wp, LPARAM lp);
  void OnButton(UINT msg, WPARAM wp, LPARAM lp);
  UINT TextFormat() const;
  SIZE MeasureLabel() const;
  void AdjustSize();
  void OnResize();
  FontSpec AmbientFont() const;

  COLORREF backColor_ = kButtonFace;
  int backStyle_ = 1;
  std::wstring caption_;
  FontSpec font_;
  std::optional<FontSpec> baseFont_;
  ui::Font hfont_;
  COLORREF foreColor_ = kButtonText;
  int alignment_ = 0;
  bool enabled_ = true;
  bool useMnemonic_ = true;
  bool wordWrap_ = false;
  bool overUnderline_ = true;
  bool overBold_ = false;
  bool overItalicize_ = false;
  COLORREF overColor_ = 0;
  bool autoSize_ = false;
  std::wstring toolTip_;
  std::wstring mouseIconPath_;
  ui::Cursor mouseIcon_;
  int mousePointer_ = 0;
  std::unique_ptr<ui::ToolTips> tips_;
  std::wstring displayName_;

  RECT label_{};
  float originX_ = 0, originY_ = 0;
  bool adjustingSize_ = false;
  COLORREF savedForeColor_ = 0;
  bool colourReplaced_ = false;  // the hover look took the caption colour since the last restore
  bool tracking_ = false;
  bool pressed_ = false;  // a left press began over the label
};

}  // namespace controls
