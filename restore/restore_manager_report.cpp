/*
 * Draws the final report as a white child frame holding eleven static labels and five pictures,
 * all placed in twips converted to pixels. Create makes the window and then MakeLabels, which
 * loads the pictures, creates the labels, sets the captions and zeroes the numbers. SetLabel
 * resizes each label to its text whenever the text changes. The frame answers WM_CTLCOLORSTATIC
 * from colours_, which holds each label's text and background colour. SetNumbers fills the number
 * labels from a RestoreCounters.
 */
#include "restore/restore_manager_report.h"

#include <string>

#include "platform/language.h"
#include "platform/program_folder.h"
#include "restore/restore_texts.h"
#include "ui/control_table.h"
#include "ui/gdi.h"
#include "ui/twips.h"

namespace restore {

namespace {

// Rows are 480 twips apart. Each picture sits at its row's top, and its caption and number sit 45
// twips lower.
constexpr int kRowTops[] = {600, 1080, 1560, 2040, 2520};  // twips
// Captions and pictures are indexed by k in the same order as the ids following kTotalItemsL and
// kTotalItemsRL.
constexpr int kCaptions[] = {texts::kTotalItems, texts::kIgnoredItems, texts::kFailedItems, texts::kRestoredItems,
                             texts::kNotRestoredItems};
constexpr const wchar_t* kPictures[] = {L"report_total.png", L"report_ignored.png", L"report_failed.png",
                                        L"report_restored.png", L"report_not_restored.png"};
constexpr int kFrameLeft = 3120, kFrameTop = 1560, kFrameWidth = 4575, kFrameHeight = 2895;

// Sets only points and weight; every other field keeps FontSpec's default.
ui::FontSpec Tahoma(double points, int weight = FW_NORMAL) {
  ui::FontSpec f;
  f.points = points;
  f.weight = weight;
  return f;
}

}  // namespace

ui::WindowClass ReportFrame::Class() { return ui::WindowClass{L"ClerovanRestoreReport"}; }

ReportFrame* ReportFrame::Create(HWND parent, int id, ui::FontCache* fonts) {
  auto frame = std::unique_ptr<ReportFrame>(new ReportFrame());
  frame->fonts_ = fonts;
  ui::Placement at{parent, id, ui::TwipsToPixelsX(kFrameLeft), ui::TwipsToPixelsY(kFrameTop),
                   ui::TwipsToPixelsX(kFrameWidth), ui::TwipsToPixelsY(kFrameHeight), WS_CHILD | WS_CLIPCHILDREN};
  // If the window cannot be made, the result is null and no labels are created.
  ReportFrame* made = ui::Window<ReportFrame>::Create(std::move(frame), at);
  if (made) made->MakeLabels();
  return made;
}

void ReportFrame::MakeLabels() {
  const std::wstring folder = platform::ProgramFolder() + L"\\Graphics\\";
  for (int k = 0; k < 5; ++k) pictures_[k].LoadFile(folder + kPictures[k], 20, 20);
  auto make = [&](int id, int left, int top, const ui::FontSpec& font, COLORREF colour) {
    // Labels start at 10 by 10 pixels; SetLabel gives each its real size once it has text.
    HWND label = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX,
                                 ui::TwipsToPixelsX(left), ui::TwipsToPixelsY(top), 10, 10, hwnd_,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
    if (!label) return;
    // Without a font cache, WM_SETFONT receives a null font and the label keeps the system font.
    SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(fonts_ ? fonts_->Get(font) : nullptr), FALSE);
    colours_.SetText(label, colour);
    colours_.SetBack(label, RGB(255, 255, 255));  // the frame's white
  };
  make(kStaticsL, 0, 0, Tahoma(12, FW_BOLD), RGB(0, 128, 0));
  for (int k = 0; k < 5; ++k) {
    // The caption and the number sit a little below the row's top, centred on its picture.
    make(kTotalItemsL + k, 360, kRowTops[k] + 45, Tahoma(8.25), RGB(0, 0, 0));
    make(kTotalItemsRL + k, 2880, kRowTops[k] + 45, Tahoma(8.25, FW_BOLD), RGB(255, 0, 0));
  }
  SetCaptions();
  // Runs after SetCaptions so every number label starts as "0" and is sized to it.
  Clear();
}

void ReportFrame::SetLabel(int id, const std::wstring& text) {
  HWND label = Label(id);
  if (!label) return;
  SetWindowTextW(label, text.c_str());
  // Each label is as big as its text.
  RECT r{0, 0, 0, 0};
  {
    ui::WindowDC dc(label);
    ui::SelectScope font(dc, reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0)));
    // DT_CALCRECT only measures, and it does so with the label's own font selected. The DC is
    // released before the resize.
    DrawTextW(dc, text.c_str(), -1, &r, DT_CALCRECT | DT_NOPREFIX | DT_SINGLELINE);
  }
  // A 2-pixel margin is added to the measured width.
  SetWindowPos(label, nullptr, 0, 0, r.right + 2, r.bottom, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void ReportFrame::SetCaptions() {
  SetLabel(kStaticsL, platform::Lang(texts::kStatistics));
  for (int k = 0; k < 5; ++k) SetLabel(kTotalItemsL + k, platform::Lang(kCaptions[k]));
}

void ReportFrame::Clear() {
  for (int k = 0; k < 5; ++k) SetLabel(kTotalItemsRL + k, L"0");
}

void ReportFrame::SetNumbers(const RestoreCounters& c) {
  // Not restored is total minus restored, computed in 64 bits, so ignored and failed rows both
  // count. Total 10 with 7 restored gives 3.
  const std::int64_t numbers[] = {c.total, c.ignored, c.failed, c.restored,
                                  static_cast<std::int64_t>(c.total) - c.restored};
  for (int k = 0; k < 5; ++k) SetLabel(kTotalItemsRL + k, std::to_wstring(numbers[k]));
}

LRESULT ReportFrame::HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
  // wp is the label's DC and lp the label. The answer colours_ gives for that pair becomes the
  // message result.
  if (msg == WM_CTLCOLORSTATIC) return reinterpret_cast<LRESULT>(colours_.Answer(reinterpret_cast<HDC>(wp), reinterpret_cast<HWND>(lp)));
  return Default(msg, wp, lp);
}

void ReportFrame::OnPaint(HDC dc) {
  RECT all;
  GetClientRect(hwnd_, &all);
  FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  // The green rule is 2 pixels thick, drawn 360 twips down from the left edge to 4560 twips.
  ui::Pen rule(CreatePen(PS_SOLID, 2, RGB(0, 192, 0)));
  {
    ui::SelectScope pen(dc, rule);
    const int y = ui::TwipsToPixelsY(360);
    MoveToEx(dc, 0, y, nullptr);
    LineTo(dc, ui::TwipsToPixelsX(4560), y);
  }
  const int side = ui::TwipsToPixelsX(300);
  // Each picture is drawn 300 twips square at x 0, on its row's top.
  for (int k = 0; k < 5; ++k) pictures_[k].Render(dc, 0, ui::TwipsToPixelsY(kRowTops[k]), side, side);
}

}  // namespace restore
