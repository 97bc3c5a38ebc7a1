/*
 * Builds a top-level window that shows every theme in every face state as a grid of buffered
 * cells, with a row of real buttons below it. PaintGallery redraws the whole grid into one memory
 * buffer on each paint: the header labels, then nine rows of five cells, each cell built by
 * CellModel and clipped to its rounded region by DrawCell. The live buttons are created once on
 * WM_CREATE from property bags. CreateButtonGallery sizes the window from the same layout
 * constants, so the grid, the live rows and the client area stay in step.
 */
#include "controls/button_gallery.h"

#include <memory>
#include <string>

#include "controls/button_face.h"
#include "controls/property_bag.h"
#include "controls/styler_button.h"
#include "ui/buffered_paint.h"
#include "ui/gdi.h"
#include "ui/window.h"

namespace controls {

namespace {

// All the layout is worked out from these constants in pixels; the cell size is the face size each
// grid cell is painted at.
constexpr int kCellW = 120, kCellH = 34, kGap = 8, kLabelW = 70, kHeaderH = 22, kMargin = 10;
// 10 + 22 + 9 * (34 + 8) + 16 = 426: the top of the live rows, just below the ninth theme row.
constexpr int kLiveTop = kMargin + kHeaderH + 9 * (kCellH + kGap) + 16;
// Indexed by the same numbers as FaceState, so column s shows state s.
const wchar_t* const kStateNames[5] = {L"Disabled", L"Normal", L"Hover", L"Focused", L"Pressed"};


// The state index follows the FaceState order: 0 disabled, 1 normal, 2 hover, 3 focused, 4 pressed
// with focus. The disabled caption colour comes from the theme table instead of the model default.
FaceModel CellModel(int theme, int state, HFONT font) {
  FaceModel m = NewFaceModel();
  m.theme = theme;
  m.font = font;
  m.caption = L"Theme " + std::to_wstring(theme);
  m.captionDisableColor = ThemeDisabledCaptionColour(theme);
  // Theme 2 is dark glass, so its caption is made white to stay readable.
  if (theme == 2) m.foreColor = RGB(255, 255, 255);
  m.enabled = state != 0;
  m.mouseInside = state == 2;
  m.hasFocus = state == 3 || state == 4;
  m.buttonDown = state == 4;
  return m;
}

// One face, clipped to the window region the real button would have.
void DrawCell(HDC dst, int x, int y, FaceModel& m) {
  // The region is built at the origin and then moved to the cell, because CreateButtonRegion
  // always starts at (0,0).
  const ui::Region clip = CreateButtonRegion(kCellW, kCellH, m.roundedValue);
  OffsetRgn(clip, x, y);
  SelectClipRgn(dst, clip);
  PaintButtonBuffered(dst, x, y, kCellW, kCellH, m);
  // The clip is removed after each cell so the labels and the next cell are not clipped to this
  // one.
  SelectClipRgn(dst, nullptr);
}

void PaintGallery(HWND hwnd, HDC dc, HFONT font) {
  RECT rc;
  GetClientRect(hwnd, &rc);
  // Everything below draws into this buffer, which covers the whole client area.
  ui::BufferedPaint mem(dc, rc);
  if (!mem) return;
  // The grid background does not come from any FaceModel; each cell clears its own area to the
  // model's colour.
  FillRect(mem, &rc, GetSysColorBrush(COLOR_BTNFACE));
  ui::SelectScope selectFont(mem, font);
  SetBkMode(mem, TRANSPARENT);
  for (int s = 0; s < 5; ++s) {
    RECT r{kMargin + kLabelW + s * (kCellW + kGap), kMargin, 0, 0};
    r.right = r.left + kCellW;
    r.bottom = r.top + kHeaderH;
    DrawTextW(mem, kStateNames[s], -1, &r, DT_CENTER | DT_SINGLELINE | DT_VCENTER);
  }
  for (int theme = 1; theme <= 9; ++theme) {
    // Row y for theme t is 32 + (t-1)*42, so theme 1 starts at 32 and theme 9 at 368.
    const int y = kMargin + kHeaderH + (theme - 1) * (kCellH + kGap);
    RECT r{kMargin, y, kMargin + kLabelW, y + kCellH};
    const std::wstring label = L"Theme " + std::to_wstring(theme);
    DrawTextW(mem, label.c_str(), -1, &r, DT_LEFT | DT_SINGLELINE | DT_VCENTER);
    for (int s = 0; s < 5; ++s) {
      FaceModel m = CellModel(theme, s, font);
      DrawCell(mem, kMargin + kLabelW + s * (kCellW + kGap), y, m);
    }
  }
  // The caption sits in the 14 pixels just above the first live row.
  RECT live{kMargin, kLiveTop - 14, rc.right, kLiveTop};
  DrawTextW(mem, L"Live buttons", -1, &live, DT_LEFT | DT_SINGLELINE);
}

void AddLiveButtons(HWND hwnd) {
  struct Live {
    const wchar_t* caption;
    int theme, effect;
    const wchar_t* icon;
    int iconAlignment;
    bool enabled;
  };
  // Twelve entries laid out six per row in two rows; the last one is created disabled.
  const Live row[] = {
      {L"Home", 4, 1, L"Graphics\\previous.png", 1, true},
      {L"Stop", 4, 1, L"Graphics\\stop.png", 1, true},
      {L"Start Scan", 5, 4, nullptr, 1, true},
      {L"Next", 4, 1, L"Graphics\\next.png", 2, true},
      {L"Options", 4, 1, L"Graphics\\options.png", 1, true},
      {L"Embossed", 7, 2, nullptr, 1, true},
      {L"Engraved", 8, 3, nullptr, 1, true},
      {L"Shadow", 9, 5, nullptr, 1, true},
      {L"Glass", 2, 4, L"Graphics\\radio-button_on.png", 1, true},
      {L"Language", 3, 4, nullptr, 1, true},
      {L"Plain", 1, 1, nullptr, 1, true},
      {L"Disabled", 6, 1, L"Graphics\\stop.png", 1, false},
  };
  int i = 0;
  for (const Live& l : row) {
    // Entry i goes to column i%6 and row i/6, gets control id 100+i, and is placed at x = 10 +
    // col*118, y = 426 + row*40.
    const int col = i % 6, line = i / 6;
    PropertyBag bag;
    bag.Set(L"Caption", std::wstring(l.caption)).Set(L"Theme", l.theme).Set(L"CaptionEffect", l.effect);
    // Themes 2 and 3 get a white caption with a grey effect; every other theme keeps its default
    // caption colour and gets a white effect colour.
    if (l.theme == 2 || l.theme == 3)
      bag.Set(L"ForeColor", static_cast<std::int32_t>(RGB(255, 255, 255)))
          .Set(L"CaptionEffectColor", static_cast<std::int32_t>(RGB(128, 128, 128)));
    else bag.Set(L"CaptionEffectColor", static_cast<std::int32_t>(RGB(255, 255, 255)));
    // This runs after the colour chosen above, so a shadow entry always ends up with the lighter
    // grey shadow colour.
    if (l.effect == 5) bag.Set(L"CaptionEffectColor", static_cast<std::int32_t>(RGB(170, 170, 170)));
    if (l.icon) bag.Set(L"IconSource", std::wstring(l.icon)).Set(L"Icon", true).Set(L"IconAlignment", l.iconAlignment);
    bag.Set(L"Enabled", l.enabled);
    // The bag is a local and goes out of scope at the end of this iteration, after Create returns.
    StylerButton::Create(hwnd, 100 + i, kMargin + col * (110 + kGap), kLiveTop + line * (32 + kGap), 110, 32, &bag);
    ++i;
  }
}

class Gallery : public ui::Window<Gallery> {
 public:
  static ui::WindowClass Class() { return ui::WindowClass{L"StylerButtonGallery"}; }

  LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
      case WM_CREATE:
        AddLiveButtons(hwnd_);
        return 0;
      case WM_GETFONT:
        // Answers WM_GETFONT with the gallery's own font; the window keeps ownership of it.
        return reinterpret_cast<LRESULT>(font_.get());
      default:
        return Default(msg, wp, lp);
    }
  }
  void OnPaint(HDC dc) { PaintGallery(hwnd_, dc, font_); }

 private:
  // Created with the window object and held for its lifetime, so the handle given to paint code
  // and to WM_GETFONT stays valid while the window exists.
  ui::Font font_{CreateFontFrom(FontSpec{})};
};

}  // namespace

HWND CreateButtonGallery(HWND owner) {
  // 2*10 + 70 + 5*128 = 730 pixels of client width.
  const int width = 2 * kMargin + kLabelW + 5 * (kCellW + kGap);
  // 426 + 2*40 + 10 = 516 pixels of client height, enough for the two live rows.
  const int height = kLiveTop + 2 * (32 + kGap) + kMargin;
  RECT r{0, 0, width, height};
  // Turns the client size into the outer window size for the overlapped style, so the client area
  // ends up exactly 730 by 516.
  AdjustWindowRect(&r, WS_OVERLAPPEDWINDOW, FALSE);
  ui::Placement at{owner, 0, 0, 0, r.right - r.left, r.bottom - r.top, WS_OVERLAPPEDWINDOW | WS_VISIBLE};
  at.text = L"Styled buttons";
  Gallery* gallery = Gallery::Create(std::make_unique<Gallery>(), at);
  // A failed window creation returns nullptr before UpdateWindow is called.
  if (!gallery) return nullptr;
  UpdateWindow(gallery->hwnd());
  return gallery->hwnd();
}

}  // namespace controls
