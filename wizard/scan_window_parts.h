#pragma once
// What the scan window's views share: its fonts, its label colours, its pictures and the index of
// its controls by id, with the few makings every view needs (a label, a panel, a picture button,
// a place in twips).
#include <windows.h>

#include <functional>
#include <map>
#include <string>

#include "controls/alpha_image_button.h"
#include "ui/fonts.h"
#include "ui/gdi.h"
#include "ui/image32.h"
#include "ui/label_colours.h"
#include "wizard/category_row_look.h"
#include "wizard/qscan_controls.h"
#include "wizard/qscan_layout.h"

namespace wizard {

// The pictures of the program folder's Graphics the window draws itself.
struct ScanPictures {
  ui::Image32 bullets[5];  // by Bullet
  ui::Image32 risks[3];    // low, medium, high
  ui::Image32 logo;
  void Load();
  const ui::Image32& Of(Bullet bullet) const { return bullets[static_cast<int>(bullet)]; }
};

// A file of the program folder's Graphics.
std::wstring Graphic(const wchar_t* name);

// Twips of the screen and back.
int PX(std::int64_t twips);
int PY(std::int64_t twips);
int ToTwipsX(int pixels);
int ToTwipsY(int pixels);
RECT TwipsToPixels(const TwipRect& t);
// Moves a control to a rectangle in twips; without resize only its top-left corner.
void MoveTwips(HWND control, const TwipRect& r, bool resize = true);

std::wstring WindowText(HWND w);
// The width of a label's text in its font, with a little room.
int TextWidthTwips(HWND label);

class ScanWindowParts {
 public:
  ScanWindowParts();
  // The fonts, the pictures; once, when the window is made.
  void Load();

  HFONT font = nullptr, boldFont = nullptr, titleFont = nullptr, linkFont = nullptr;
  ui::Brush whiteBrush;
  ui::LabelColours labels;
  ScanPictures pictures;

  HWND Get(QCtl id) const;
  void Put(QCtl id, HWND control) { controls_[static_cast<int>(id)] = control; }

  // A label's text colour; drawn again only when it changes.
  void SetTextColour(HWND label, COLORREF colour);

  // A visible static text child in the window's font, indexed by its id.
  HWND MakeLabel(HWND parent, QCtl id, DWORD style = SS_LEFT | SS_NOTIFY | SS_NOPREFIX);
  // A plain child area whose owner paints it; labels' colours and the rest as `handle` says
  // (false: the default). Indexed by its id.
  using PanelPainter = std::function<void(HWND panel, HDC dc)>;
  using PanelHandler = std::function<bool(HWND panel, UINT msg, WPARAM wp, LPARAM lp, LRESULT* result)>;
  HWND MakePanel(HWND parent, QCtl id, DWORD style, int width, int height, PanelPainter paint,
                 PanelHandler handle = nullptr, DWORD exStyle = 0);
  // A picture button of the Graphics folder at a pixel position, 375 twips square; indexed.
  controls::AlphaImageButton* MakePictureButton(HWND parent, QCtl id, int x, int y, const wchar_t* picture,
                                                std::function<void()> click);
  // Answers a panel's label colours; true when msg was one.
  bool AnswerColours(UINT msg, WPARAM wp, LPARAM lp, LRESULT* result);

 private:
  ui::FontCache fonts_;
  std::map<int, HWND> controls_;
};

}  // namespace wizard
