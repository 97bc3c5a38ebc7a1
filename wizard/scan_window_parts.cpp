/*
 * Supplies the scan window's shared drawing resources and the helpers that make its controls.
 * Fonts are Tahoma variants taken from a cache, and pictures load from the Graphics folder under
 * the program folder. Sizes are given in twips and turned into pixels when controls are placed.
 * Each Make helper creates a child window, gives it the shared font or colour handling, and
 * records it in the id index that Get reads.
 */
#include "wizard/scan_window_parts.h"

#include <memory>

#include "platform/program_folder.h"
#include "ui/gdi.h"
#include "ui/twips.h"
#include "wizard/scan_panel.h"

namespace wizard {

namespace {
// Tahoma drawn with ClearType, as every text of the window.
ui::FontSpec Tahoma(double points, int weight, bool underline = false) {
  ui::FontSpec font;
  font.points = points;
  font.weight = weight;
  font.underline = underline;
  font.quality = CLEARTYPE_QUALITY;
  return font;
}
}  // namespace

std::wstring Graphic(const wchar_t* name) { return platform::ProgramFolder() + L"\\Graphics\\" + name; }

void ScanPictures::Load() {
  const wchar_t* bulletFiles[] = {L"bullet_gray.png", L"bullet_blue.png", L"bullet_nile.png", L"bullet_green.png",
                                  L"bullet_red.png"};
  // Of indexes bullets by the Bullet value, so this file order fixes which picture each Bullet
  // gets.
  for (int i = 0; i < 5; ++i) bullets[i].LoadFile(Graphic(bulletFiles[i]));
  const wchar_t* riskFiles[] = {L"risk_low.png", L"risk_medium.png", L"risk_high.png"};
  for (int i = 0; i < 3; ++i) risks[i].LoadFile(Graphic(riskFiles[i]));
  logo.LoadFile(Graphic(L"logo.png"));
}

int PX(std::int64_t twips) { return ui::TwipsToPixelsX(twips); }
int PY(std::int64_t twips) { return ui::TwipsToPixelsY(twips); }
int ToTwipsX(int pixels) { return static_cast<int>(ui::PixelsToTwipsX(pixels)); }
int ToTwipsY(int pixels) { return static_cast<int>(ui::PixelsToTwipsY(pixels)); }
RECT TwipsToPixels(const TwipRect& t) { return RECT{PX(t.left), PY(t.top), PX(t.right()), PY(t.bottom())}; }

void MoveTwips(HWND control, const TwipRect& r, bool resize) {
  if (!control) return;
  UINT flags = SWP_NOZORDER | SWP_NOACTIVATE;
  // SWP_NOSIZE makes SetWindowPos ignore the width and height, so only the corner moves.
  if (!resize) flags |= SWP_NOSIZE;
  SetWindowPos(control, nullptr, PX(r.left), PY(r.top), PX(r.width), PY(r.height), flags);
}

std::wstring WindowText(HWND w) {
  if (!w) return std::wstring();
  std::wstring text(static_cast<size_t>(GetWindowTextLengthW(w)) + 1, L'\0');
  // The buffer has room for the terminator and is then trimmed to the count actually copied: a
  // 4-character title gets a 5-character buffer and ends at size 4.
  text.resize(static_cast<size_t>(GetWindowTextW(w, text.data(), static_cast<int>(text.size()))));
  return text;
}

int TextWidthTwips(HWND label) {
  ui::WindowDC dc(label);
  // Measures in the label's own font, so the width matches what the label draws.
  ui::SelectScope font(dc, reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0)));
  std::wstring text = WindowText(label);
  SIZE size{0, 0};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
  // Four spare pixels are added before converting back to twips.
  return ToTwipsX(size.cx + 4);
}

ScanWindowParts::ScanWindowParts() : labels(RGB(0, 0, 0), RGB(255, 255, 255)) {}

void ScanWindowParts::Load() {
  font = fonts_.Get(Tahoma(8, FW_NORMAL));
  boldFont = fonts_.Get(Tahoma(8, FW_BOLD));
  titleFont = fonts_.Get(Tahoma(16, FW_BOLD));
  linkFont = fonts_.Get(Tahoma(8, FW_NORMAL, true));
  whiteBrush = ui::SolidBrush(RGB(255, 255, 255));
  pictures.Load();
}

HWND ScanWindowParts::Get(QCtl id) const {
  auto it = controls_.find(static_cast<int>(id));
  // An unknown id gives nullptr, which MoveTwips and SetTextColour ignore.
  return it == controls_.end() ? nullptr : it->second;
}

void ScanWindowParts::SetTextColour(HWND label, COLORREF colour) {
  if (!label || labels.Text(label) == colour) return;  // nothing to draw again
  labels.SetText(label, colour);
}

HWND ScanWindowParts::MakeLabel(HWND parent, QCtl id, DWORD style) {
  // The HMENU argument carries the child's id; the 10 by 10 size stands until the control is
  // moved.
  HWND w = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | style, 0, 0, 10, 10, parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
  // MakeLabel uses the font Load stored, so Load has to run before any label is made.
  SendMessageW(w, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  Put(id, w);
  return w;
}

HWND ScanWindowParts::MakePanel(HWND parent, QCtl id, DWORD style, int width, int height, PanelPainter paint,
                                PanelHandler handle, DWORD exStyle) {
  // WS_CLIPCHILDREN keeps the panel's own painting off its child controls.
  ui::Placement at{parent, static_cast<int>(id), 0, 0, width, height, WS_CHILD | WS_CLIPCHILDREN | style, exStyle};
  HWND w = ScanPanel::Create(at, std::move(paint),
                             [this, handle = std::move(handle)](HWND panel, UINT msg, WPARAM wp, LPARAM lp,
                                                                LRESULT* result) {
                               // The caller's handler goes first; only messages it leaves
                               // unanswered fall to the colour answer.
                               if (handle && handle(panel, msg, wp, lp, result)) return true;
                               return AnswerColours(msg, wp, lp, result);
                             });
  Put(id, w);
  return w;
}

controls::AlphaImageButton* ScanWindowParts::MakePictureButton(HWND parent, QCtl id, int x, int y,
                                                               const wchar_t* picture, std::function<void()> click) {
  // At 96 DPI, 375 twips is 375 × 96 / 1440 = 25 pixels each way.
  controls::AlphaImageButton* button =
      controls::AlphaImageButton::Create(parent, static_cast<int>(id), x, y, PX(375), PY(375));
  if (!button) return nullptr;
  button->LoadPicture(Graphic(picture));
  button->Click = std::move(click);
  Put(id, button->hwnd());
  return button;
}

bool ScanWindowParts::AnswerColours(UINT msg, WPARAM wp, LPARAM lp, LRESULT* result) {
  // For these messages wp is the control's DC and lp its window; the brush from labels becomes the
  // answer.
  if (msg != WM_CTLCOLORSTATIC && msg != WM_CTLCOLORBTN) return false;
  *result = reinterpret_cast<LRESULT>(labels.Answer(reinterpret_cast<HDC>(wp), reinterpret_cast<HWND>(lp)));
  return true;
}

}  // namespace wizard
