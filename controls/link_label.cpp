/*
 * Makes a label window that acts like a hyperlink and can save and load its settings. Window
 * messages go to handlers. A mouse move records the control's screen origin and starts a timer.
 * Tick then compares the pointer with that origin and either keeps the hover look or restores the
 * normal look and raises MouseLeave. The hover and restore code share font_, baseFont_,
 * foreColor_, savedForeColor_ and colourReplaced_. Sizing, painting and the button hit tests all
 * use label_. Each setter notifies PropertyChanged and repaints, and the persistence methods read
 * and write the same keys with defaults.
 */
#include "controls/link_label.h"

#include <windowsx.h>

#include "controls/mouse_keys.h"
#include "controls/progress_paint.h"
#include "ui/buffered_paint.h"
#include "ui/twips.h"

namespace controls {

namespace {

// The only timer this window sets; WM_TIMER and WM_DESTROY both test for this id.
constexpr UINT_PTR kTrackTimer = 1;

// A function-local static shared by every instance; it stays empty unless a test installs a
// source.
std::function<POINT()>& CursorSource() {
  static std::function<POINT()> source;
  return source;
}

// Returns screen coordinates; if GetCursorPos fails, the result is {0,0}.
POINT CursorNow() {
  if (const auto& source = CursorSource()) return source();
  POINT pt{};
  GetCursorPos(&pt);
  return pt;
}


// A weight of 600 counts as not bold, so the hover look raises it to FW_BOLD.
bool IsBold(const FontSpec& f) { return f.weight >= FW_BOLD; }

// The range of a signed 16-bit value; the Alignment and MousePointer writers check it before their
// own range.
bool FitsShort(std::int32_t v) { return v >= -32768 && v <= 32767; }

// Reinterprets the bits, so the system-colour form turns negative, e.g. 0x8000000F stores as
// -2147483633.
std::int32_t Stored(COLORREF c) { return static_cast<std::int32_t>(c); }

}  // namespace

// Both bounds are inclusive: with originX 100 and width 50, x 150 is inside and 151 is not.
bool LinkLabelInside(float originX, float originY, int width, int height, POINT cursor) {
  const float x = static_cast<float>(cursor.x), y = static_cast<float>(cursor.y);
  return originX <= x && x <= originX + static_cast<float>(width) && originY <= y &&
         y <= originY + static_cast<float>(height);
}

// Applies to every LinkLabel; passing an empty function restores GetCursorPos.
void LinkLabel::SetCursorSource(std::function<POINT()> source) { CursorSource() = std::move(source); }

LinkLabel::~LinkLabel() = default;

// ---------------------------------------------------------------- creation

LinkLabel* LinkLabel::Create(HWND parent, int id, int x, int y, int width, int height, const PropertyBag* stored,
                             const std::wstring& displayName) {
  // On failure nothing is loaded and nullptr is returned.
  LinkLabel* label = Window::Create(std::unique_ptr<LinkLabel>(new LinkLabel()),
                                    ui::Placement{parent, id, x, y, width, height, WS_CHILD | WS_VISIBLE});
  if (!label) return nullptr;
  // InitNew sets its own size, so width and height only matter when stored properties are loaded.
  if (stored)
    label->ReadProperties(*stored, displayName);
  else
    label->InitNew(displayName);
  return label;
}

// ---------------------------------------------------------------- messages

LRESULT LinkLabel::HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_NCHITTEST:
      return HTCLIENT;  // a transparent instance takes the mouse over its whole rectangle
    case WM_SETCURSOR:
      // LOWORD(lp) is the hit-test code. Only MousePointer 99 with a loaded icon shows the file
      // cursor; 1 to 15 still show the hand.
      if (LOWORD(lp) == HTCLIENT) {
        SetCursor(mousePointer_ == 99 && mouseIcon_ ? mouseIcon_.get() : LoadCursorW(nullptr, IDC_HAND));
        return TRUE;
      }
      return Default(msg, wp, lp);
    case WM_SIZE:
      OnResize();
      return 0;
    case WM_MOUSEMOVE:
      OnMouseMove(wp, lp);
      return 0;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK:
      OnButton(msg, wp, lp);
      return 0;
    case WM_CAPTURECHANGED:
      // lp is the window that gains the capture. Losing it to another window clears pressed_, so a
      // later release raises no Click.
      if (reinterpret_cast<HWND>(lp) != hwnd_) pressed_ = false;
      return 0;
    case WM_TIMER:
      if (wp == kTrackTimer) Tick();
      return 0;
    case WM_COMMAND:
      // Commands of a pop-up menu shown through the control belong to its host.
      if (const HWND parent = GetParent(hwnd_)) return SendMessageW(parent, msg, wp, lp);
      return 0;
    case WM_SETTEXT:
      // A null text becomes an empty caption. SetCaption writes the window text through
      // DefWindowProcW, so this handler is not entered again.
      SetCaption(lp ? reinterpret_cast<const wchar_t*>(lp) : L"");
      return TRUE;
    case WM_SETFONT:
      // The redraw flag in lp is not read, because SetFont repaints anyway. The font also becomes
      // the base font that the restore uses.
      SetFont(FontSpecOf(reinterpret_cast<HFONT>(wp)));
      return 0;
    case WM_GETFONT:
      // The handle stays owned by hfont_; the caller gets no ownership.
      return reinterpret_cast<LRESULT>(hfont_.get());
    case WM_DESTROY:
      // Stops Tick from running on a dying window and leaves the control not tracking.
      KillTimer(hwnd_, kTrackTimer);
      tracking_ = false;
      return 0;
    default:
      return Default(msg, wp, lp);
  }
}

void LinkLabel::OnPaint(HDC dc) {
  RECT rc;
  GetClientRect(hwnd_, &rc);
  const int w = rc.right, h = rc.bottom;
  // A zero-sized client area draws nothing and creates no buffer.
  if (w <= 0 || h <= 0) return;
  ui::BufferedPaint mem(dc, rc);
  if (!mem) return;
  if (backStyle_ == 0 && GetParent(hwnd_)) {
    // Transparent: the parent's own paint of this rectangle lies under the caption.
    ui::PaintParentUnder(hwnd_, mem);
  } else {
    // backColor_ may hold the 0x80000000 + index form, so it passes through TranslateSysColor
    // before the brush is made.
    ui::Brush back = ui::SolidBrush(TranslateSysColor(backColor_));
    FillRect(mem, &rc, back);
  }
  if (!caption_.empty()) {
    ui::SelectScope keepFont(mem, hfont_);
    SetBkMode(mem, TRANSPARENT);
    // A disabled label ignores ForeColor and uses the system grey-text colour.
    SetTextColor(mem, enabled_ ? TranslateSysColor(foreColor_) : GetSysColor(COLOR_GRAYTEXT));
    // The caption goes into label_, which is smaller than the client area after AutoSize.
    RECT text = label_;
    DrawTextW(mem, caption_.c_str(), static_cast<int>(caption_.size()), &text, TextFormat());
  }
}

void LinkLabel::Repaint() {
  // RDW_UPDATENOW paints at once, so a hover change shows before the next tick.
  if (hwnd_) RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

void LinkLabel::Notify(const wchar_t* property) {
  if (PropertyChanged) PropertyChanged(property);
}

// ---------------------------------------------------------------- hover tracking

void LinkLabel::Track(float x, float y) {
  // The control's screen origin, from the pointer and the position the move reported.
  const POINT cursor = CursorNow();
  // Example: pointer at screen (500,300) and a move at client (20,10) give an origin of (480,290).
  originX_ = static_cast<float>(static_cast<double>(cursor.x) - x);
  originY_ = static_cast<float>(static_cast<double>(cursor.y) - y);
  // The timer starts once per tracking. If SetTimer fails, tracking_ stays false and the next move
  // tries again.
  if (!tracking_ && hwnd_) tracking_ = SetTimer(hwnd_, kTrackTimer, kTickMs, nullptr) != 0;
}

void LinkLabel::OnMouseMove(WPARAM wp, LPARAM lp) {
  // Handlers may destroy the window, so the handle is kept and checked with IsWindow afterwards.
  const HWND self = hwnd_;
  const POINT pt{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
  float x = static_cast<float>(pt.x - label_.left), y = static_cast<float>(pt.y - label_.top);
  if (PtInRect(&label_, pt)) {
    // MouseMove fires only over label_, but tracking starts anywhere in the control.
    short button = ButtonsOf(wp), shift = ShiftState();
    if (MouseMove) MouseMove(button, shift, x, y);
    if (!IsWindow(self)) return;
  }
  // x and y are passed by reference, so a MouseMove handler's changes shift the recorded origin.
  Track(x + static_cast<float>(label_.left), y + static_cast<float>(label_.top));
}

void LinkLabel::Tick() {
  if (!tracking_ || !hwnd_) return;
  RECT rc;
  GetClientRect(hwnd_, &rc);
  // Each inside tick calls ApplyHoverLook again; after the first change it finds nothing new and
  // does not repaint.
  if (LinkLabelInside(originX_, originY_, rc.right, rc.bottom, CursorNow())) {
    ApplyHoverLook();
    return;
  }
  const HWND self = hwnd_;
  // The timer stops before the restore and the event, so MouseLeave fires once. The next mouse
  // move starts a new tracking.
  KillTimer(self, kTrackTimer);
  tracking_ = false;
  RestoreNormalLook();
  if (MouseLeave) MouseLeave();
}

void LinkLabel::ApplyHoverLook() {
  // Starts from the shown font, so the hover flags are added on top of whatever it already has.
  FontSpec look = font_;
  if (overUnderline_) look.underline = true;
  if (overBold_ && !IsBold(look)) look.weight = FW_BOLD;
  bool changed = false;
  // On later ticks foreColor_ already equals overColor_, so savedForeColor_ keeps the true normal
  // colour.
  if (foreColor_ != overColor_) {
    savedForeColor_ = foreColor_;
    foreColor_ = overColor_;
    colourReplaced_ = true;
    changed = true;
  }
  if (overItalicize_) look.italic = true;
  if (!(look == font_)) {
    ApplyFont(look);
    changed = true;
  }
  if (changed) Repaint();
}

void LinkLabel::RestoreNormalLook() {
  // baseFont_ is empty after InitNew, and a default FontSpec then stands in. A flag is removed
  // only if the base lacks it, so an underlined base font stays underlined.
  const FontSpec base = baseFont_.value_or(FontSpec{});
  FontSpec look = font_;
  if (overUnderline_ && !base.underline) look.underline = false;
  // The weight returns to FW_NORMAL, not to the base font's own weight.
  if (overBold_ && !IsBold(base)) look.weight = FW_NORMAL;
  bool changed = false;
  // The colour is put back only when the hover look replaced it.
  if (colourReplaced_) {
    foreColor_ = savedForeColor_;
    colourReplaced_ = false;
    changed = true;
  }
  if (overItalicize_ && !base.italic) look.italic = false;
  if (!(look == font_)) {
    ApplyFont(look);
    changed = true;
  }
  if (changed) Repaint();
}

// ---------------------------------------------------------------- buttons

void LinkLabel::OnButton(UINT msg, WPARAM wp, LPARAM lp) {
  const HWND self = hwnd_;
  const bool left = msg == WM_LBUTTONDOWN || msg == WM_LBUTTONUP || msg == WM_LBUTTONDBLCLK;
  const bool up = msg == WM_LBUTTONUP || msg == WM_RBUTTONUP || msg == WM_MBUTTONUP;
  const bool dbl = msg == WM_LBUTTONDBLCLK || msg == WM_RBUTTONDBLCLK || msg == WM_MBUTTONDBLCLK;
  // The button codes 1, 2 and 4 match the ones the header gives for the events.
  short button = left ? 1 : (msg == WM_RBUTTONDOWN || msg == WM_RBUTTONUP || msg == WM_RBUTTONDBLCLK) ? 2 : 4;
  short shift = ShiftState();
  const POINT pt{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
  float x = static_cast<float>(pt.x - label_.left), y = static_cast<float>(pt.y - label_.top);
  // With capture held, a left release arrives even outside the control, so its position is checked
  // here and not earlier.
  if (up) {
    // Click needs a left press that began inside label_ and a release that also lands inside it.
    const bool wasPressed = left && pressed_;
    if (left) pressed_ = false;
    if (left && GetCapture() == self) ReleaseCapture();
    if (MouseUp) MouseUp(button, shift, x, y);
    // A MouseUp handler may have destroyed the window; Click is then skipped.
    if (!IsWindow(self)) return;
    if (wasPressed && PtInRect(&label_, pt) && Click) Click();
    return;
  }
  // Presses outside label_ raise nothing and take no capture; that area exists only when AutoSize
  // has shrunk the label.
  if (!PtInRect(&label_, pt)) return;
  if (left) {
    SetCapture(self);  // the release decides the click, wherever it happens
    pressed_ = !dbl;   // the second press of a double click makes no second Click
  }
  // Only a left double click raises DblClick instead of MouseDown. A right or middle double click
  // raises MouseDown as a press.
  if (dbl && left) {
    if (DblClick) DblClick();
    return;
  }
  if (MouseDown) MouseDown(button, shift, x, y);
  (void)wp;
}

void LinkLabel::PopupMenu(HMENU menu, UINT flags, std::optional<int> x, std::optional<int> y,
                          std::optional<UINT> defaultId) {
  if (!menu || !hwnd_) return;
  // FALSE makes defaultId a command id, not a position.
  if (defaultId) SetMenuDefaultItem(menu, *defaultId, FALSE);
  POINT at = CursorNow();
  // Example: with x 10 and no y, the menu opens at screen x of client x 10 and at the pointer's y.
  if (x || y) {
    POINT client{x.value_or(0), y.value_or(0)};
    ClientToScreen(hwnd_, &client);
    if (x) at.x = client.x;
    if (y) at.y = client.y;
  }
  // hwnd_ owns the menu, so its WM_COMMAND arrives here and is passed to the parent.
  TrackPopupMenuEx(menu, flags, at.x, at.y, hwnd_, nullptr);
}

// ---------------------------------------------------------------- size

UINT LinkLabel::TextFormat() const {
  UINT f = alignment_ == 1 ? DT_RIGHT : alignment_ == 2 ? DT_CENTER : DT_LEFT;
  // Text wraps whenever AutoSize is off, and with AutoSize only when WordWrap is on.
  if (!autoSize_ || wordWrap_) f |= DT_WORDBREAK;
  // Without mnemonics, an ampersand is drawn as written.
  if (!useMnemonic_) f |= DT_NOPREFIX;
  return f;
}

SIZE LinkLabel::MeasureLabel() const {
  ui::WindowDC screen(hwnd_);
  ui::SelectScope keepFont(screen, hfont_);
  const int keepWidth = label_.right - label_.left;
  // With WordWrap the current label width stays fixed and only the height is measured; otherwise
  // width 0 lets DT_CALCRECT find the width.
  RECT r{0, 0, wordWrap_ ? keepWidth : 0, 0};
  // An empty caption still measures one line high.
  const std::wstring text = caption_.empty() ? L" " : caption_;
  DrawTextW(screen, text.c_str(), static_cast<int>(text.size()), &r, TextFormat() | DT_CALCRECT);
  // An empty caption keeps one line's height but gets zero width unless it wraps.
  if (caption_.empty() && !wordWrap_) r.right = 0;
  return SIZE{wordWrap_ ? keepWidth : r.right - r.left, r.bottom - r.top};
}

void LinkLabel::AdjustSize() {
  if (!autoSize_ || !hwnd_) return;
  // Tells OnResize that the coming WM_SIZE comes from here.
  adjustingSize_ = true;
  const SIZE s = MeasureLabel();
  // label_ is set before the resize, so painting and hit tests use the measured size.
  label_ = RECT{0, 0, s.cx, s.cy};
  RECT rc;
  GetClientRect(hwnd_, &rc);
  // Height first, then width; each change comes back through WM_SIZE at once.
  if (rc.bottom != s.cy) SetWindowPos(hwnd_, nullptr, 0, 0, rc.right, s.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  // A WM_SIZE from the first move runs AdjustSize again through OnResize, which finishes both
  // sizes. Reading the client area again lets this call see that and skip a second move.
  GetClientRect(hwnd_, &rc);
  if (rc.right != s.cx) SetWindowPos(hwnd_, nullptr, 0, 0, s.cx, rc.bottom, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  adjustingSize_ = false;  // also when nothing changed: a later resize by the host is the host's
}

// A resize by the host gives label_ the whole client area and drops any measured size.
void LinkLabel::OnResize() {
  if (adjustingSize_) {
    AdjustSize();
  } else {
    GetClientRect(hwnd_, &label_);
  }
  // Cleared even after a nested AdjustSize has already cleared it.
  adjustingSize_ = false;
}

// ---------------------------------------------------------------- properties

void LinkLabel::ApplyFont(const FontSpec& desc) {
  // If the font cannot be made, the old handle and font_ are kept.
  HFONT made = CreateFontFrom(desc);
  if (!made) return;
  hfont_.Reset(made);
  font_ = desc;
}

void LinkLabel::SetBackColor(COLORREF v) {
  backColor_ = v;
  Notify(L"BackColor");
  Repaint();
}

bool LinkLabel::SetBackStyle(std::int32_t v) {
  // Only 0 (transparent) and 1 (opaque) are accepted.
  if (v != 0 && v != 1) return false;
  backStyle_ = v;
  Notify(L"BackStyle");
  Repaint();
  return true;
}

void LinkLabel::SetCaption(const std::wstring& v) {
  caption_ = v;
  // The window text mirrors the caption for accessibility tools and window lookups.
  if (hwnd_) DefWindowProcW(hwnd_, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(v.c_str()));
  Notify(L"Caption");
  AdjustSize();
  Repaint();
}

void LinkLabel::SetOverUnderline(bool v) {
  overUnderline_ = v;
  Notify(L"OverUnderline");
}

void LinkLabel::SetFont(const FontSpec& v) {
  ApplyFont(v);
  // The base font is recorded even when ApplyFont failed.
  baseFont_ = v;
  AdjustSize();
  Notify(L"Font");
  Repaint();
}

void LinkLabel::SetForeColor(COLORREF v) {
  foreColor_ = v;
  // Setting OverColor to match means hovering changes no colour until SetOverColor is called
  // afterwards.
  overColor_ = v;
  colourReplaced_ = false;  // the written colour is the normal one now
  Notify(L"ForeColor");
  Notify(L"OverColor");
  Repaint();
}

bool LinkLabel::SetAlignment(std::int32_t v) {
  // Accepts only 0, 1 and 2.
  if (!FitsShort(v) || v < 0 || v > 2) return false;
  alignment_ = v;
  Notify(L"Alignment");
  Repaint();
  return true;
}

void LinkLabel::SetEnabled(bool v) {
  const HWND self = hwnd_;
  // enabled_ changes first, so handlers see the new value.
  enabled_ = v;
  if (self) EnableWindow(self, v);
  Notify(L"Enabled");
  Repaint();
  if (EnabledChanged) EnabledChanged(v);
}

void LinkLabel::SetUseMnemonic(bool v) {
  useMnemonic_ = v;
  AdjustSize();
  Notify(L"UseMnemonic");
  Repaint();
}

void LinkLabel::SetWordWrap(bool v) {
  wordWrap_ = v;
  AdjustSize();
  Notify(L"WordWrap");
  Repaint();
}

void LinkLabel::SetOverBold(bool v) {
  overBold_ = v;
  Notify(L"OverBold");
}

void LinkLabel::SetOverItalicize(bool v) {
  overItalicize_ = v;
  Notify(L"OverItalicize");
}

void LinkLabel::SetOverColor(COLORREF v) {
  overColor_ = v;
  Notify(L"OverColor");
}

void LinkLabel::SetAutoSize(bool v) {
  autoSize_ = v;
  AdjustSize();
  Notify(L"AutoSize");
  Repaint();
}

void LinkLabel::SetToolTipText(const std::wstring& v) {
  toolTip_ = v;
  // The tooltip window is made on the first non-empty text. If creation fails, tips_ stays empty
  // and a later call tries again.
  if (hwnd_ && !v.empty() && !tips_) {
    tips_ = std::make_unique<ui::ToolTips>();
    if (!tips_->Create(hwnd_)) tips_.reset();
  }
  if (tips_) tips_->Set(hwnd_, v);
  Notify(L"ToolTipText");
}

void LinkLabel::SetMouseIcon(const std::wstring& path) {
  // A file that fails to load leaves no icon, and MousePointer 99 then shows the hand.
  mouseIcon_.Reset(path.empty() ? nullptr : LoadCursorFromFileW(path.c_str()));
  mouseIconPath_ = path;
  Notify(L"MouseIcon");
}

bool LinkLabel::SetMousePointer(std::int32_t v) {
  // Accepts 0 to 15 and 99.
  if (!FitsShort(v) || v < 0 || (v > 15 && v != 99)) return false;
  mousePointer_ = v;
  Notify(L"MousePointer");
  return true;
}

// ---------------------------------------------------------------- persistence

FontSpec LinkLabel::AmbientFont() const {
  const HWND parent = hwnd_ ? GetParent(hwnd_) : nullptr;
  // The parent's font via WM_GETFONT; with no parent or no font, a default FontSpec.
  const HFONT f = parent ? reinterpret_cast<HFONT>(SendMessageW(parent, WM_GETFONT, 0, 0)) : nullptr;
  return f ? FontSpecOf(f) : FontSpec{};
}

void LinkLabel::InitNew(const std::wstring& displayName) {
  displayName_ = displayName;
  caption_ = displayName;
  if (hwnd_) DefWindowProcW(hwnd_, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(caption_.c_str()));
  ApplyFont(AmbientFont());
  baseFont_.reset();
  overUnderline_ = true;
  overBold_ = overItalicize_ = false;
  // The hover colour is black by default; the saved form of black is covered in WriteProperties.
  overColor_ = 0;
  // The size ignores Create's width and height; at 96 DPI, 15 twips make a pixel, so this gives 81
  // x 33 pixels.
  if (hwnd_)
    SetWindowPos(hwnd_, nullptr, 0, 0, ui::TwipsToPixelsX(1215), ui::TwipsToPixelsY(495),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  Repaint();
}

void LinkLabel::ReadProperties(const PropertyBag& bag, const std::wstring& displayName) {
  displayName_ = displayName;
  backColor_ = static_cast<COLORREF>(bag.Read<std::int32_t>(L"BackColor", Stored(kButtonFace)));
  // Any nonzero value loads as opaque.
  backStyle_ = bag.Read<std::int32_t>(L"BackStyle", 1) == 0 ? 0 : 1;
  caption_ = bag.Read<std::wstring>(L"Caption", displayName);
  if (hwnd_) DefWindowProcW(hwnd_, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(caption_.c_str()));
  overUnderline_ = bag.Read<bool>(L"OverUnderline", true);
  const FontSpec ambient = AmbientFont();
  FontSpec font = bag.Read<FontSpec>(L"Font", ambient);
  // baseFont_ keeps the stored Font as is, while font gets the single values below, so the two can
  // differ.
  baseFont_ = bag.Read<FontSpec>(L"Font", ambient);
  // The single font values are stored after the font and win over it.
  font.weight = bag.Read<bool>(L"FontBold", false) ? FW_BOLD : FW_NORMAL;
  font.italic = bag.Read<bool>(L"FontItalic", false);
  font.name = bag.Read<std::wstring>(L"FontName", L"MS Sans Serif");
  font.points = bag.Read<double>(L"FontSize", 8.0);
  font.strikeout = bag.Read<bool>(L"FontStrikethru", false);
  font.underline = bag.Read<bool>(L"FontUnderline", false);
  ApplyFont(font);
  foreColor_ = static_cast<COLORREF>(bag.Read<std::int32_t>(L"ForeColor", Stored(kButtonText)));
  const std::int32_t alignment = bag.Read<std::int32_t>(L"Alignment", 0);
  // Values outside 0 to 2 load as left alignment.
  alignment_ = alignment >= 0 && alignment <= 2 ? alignment : 0;
  enabled_ = bag.Read<bool>(L"Enabled", true);
  if (hwnd_) EnableWindow(hwnd_, enabled_);
  useMnemonic_ = bag.Read<bool>(L"UseMnemonic", true);
  wordWrap_ = bag.Read<bool>(L"WordWrap", false);
  overBold_ = bag.Read<bool>(L"OverBold", false);
  overItalicize_ = bag.Read<bool>(L"OverItalicize", false);
  overColor_ = static_cast<COLORREF>(bag.Read<std::int32_t>(L"OverColor", Stored(kButtonText)));
  autoSize_ = bag.Read<bool>(L"AutoSize", false);
  // These go through the setters because of their side effects, so each also raises
  // PropertyChanged.
  SetToolTipText(bag.Read<std::wstring>(L"ToolTipText", L""));
  SetMouseIcon(bag.Read<std::wstring>(L"MouseIcon", L""));
  const std::int32_t pointer = bag.Read<std::int32_t>(L"MousePointer", 0);
  // Values outside 0 to 15 and not 99 load as 0.
  mousePointer_ = (pointer >= 0 && pointer <= 15) || pointer == 99 ? pointer : 0;
  Repaint();
}

void LinkLabel::WriteProperties(PropertyBag& bag) const {
  // Each third argument is the default that ReadProperties pairs with the key.
  bag.Write<std::int32_t>(L"BackColor", Stored(backColor_), Stored(kButtonFace));
  bag.Write<std::int32_t>(L"BackStyle", backStyle_, 1);
  // A caption equal to the host's name for the instance pairs with the Caption default of
  // ReadProperties.
  bag.Write<std::wstring>(L"Caption", caption_, displayName_);
  bag.Write<bool>(L"OverUnderline", overUnderline_, true);
  // The font is compared with the parent's font at the time of writing, not at the time of
  // loading.
  bag.Write<FontSpec>(L"Font", font_, AmbientFont());
  bag.Write<bool>(L"FontBold", FontBold(), false);
  bag.Write<bool>(L"FontItalic", font_.italic, false);
  bag.Write<std::wstring>(L"FontName", font_.name, L"");
  bag.Write<double>(L"FontSize", font_.points, 0.0);
  bag.Write<bool>(L"FontStrikethru", font_.strikeout, false);
  bag.Write<bool>(L"FontUnderline", font_.underline, false);
  bag.Write<std::int32_t>(L"ForeColor", Stored(foreColor_), Stored(kButtonText));
  bag.Write<std::int32_t>(L"Alignment", alignment_, 0);
  bag.Write<bool>(L"Enabled", enabled_, true);
  bag.Write<bool>(L"UseMnemonic", useMnemonic_, true);
  bag.Write<bool>(L"WordWrap", wordWrap_, false);
  bag.Write<bool>(L"OverBold", overBold_, false);
  bag.Write<bool>(L"OverItalicize", overItalicize_, false);
  // A black hover colour is not stored and loads as the button-text colour.
  bag.Write<std::int32_t>(L"OverColor", Stored(overColor_), 0);
  bag.Write<bool>(L"AutoSize", autoSize_, false);
  bag.Write<std::wstring>(L"ToolTipText", toolTip_, L"");
  bag.Write<std::wstring>(L"MouseIcon", mouseIconPath_, L"");
  bag.Write<std::int32_t>(L"MousePointer", mousePointer_, 0);
}

}  // namespace controls
