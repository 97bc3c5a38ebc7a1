/*
 * Builds the final report frame: a white panel with a bold title, six caption and number label
 * pairs, and a red note that starts hidden. ShowNumbers writes the counts into the number labels,
 * found by id through the parts. Paint fills the panel white and, only while the note is visible,
 * draws a red frame 4 pixels outside it.
 */
#include "wizard/final_report_frame.h"

#include "ui/gdi.h"

namespace wizard {

namespace {
struct Line {
  QCtl caption, number;
};
// Caption and number pairs in display order; Create lays them out down the frame.
constexpr Line kLines[] = {{QCtl::TotalScanL, QCtl::TotalScanRL},         {QCtl::TotalErrorsL, QCtl::TotalErrorsRL},
                           {QCtl::IrnoredErrorsL, QCtl::IrnoredErrorsRL}, {QCtl::FailFixedL, QCtl::FailFixedRL},
                           {QCtl::FixedErrorsL, QCtl::FixedErrorsRL},     {QCtl::NotFixedErrorsL, QCtl::NotFixedErrorsRL}};
}  // namespace

void FinalReportFrame::Create(HWND parent, ScanWindowParts& parts) {
  parts_ = &parts;
  HWND frame = parts.MakePanel(parent, QCtl::FinalReport_Frame, 0, PX(5415), PY(3800),
                               [this](HWND panel, HDC dc) { Paint(panel, dc); });
  HWND title = parts.MakeLabel(frame, QCtl::StaticsL);
  SendMessageW(title, WM_SETFONT, reinterpret_cast<WPARAM>(parts.boldFont), FALSE);
  parts.labels.SetText(title, kNavy);
  MoveTwips(title, TwipRect{150, 120, 5100, 300});
  // The first line sits at top 600 and each next one 380 twips lower. The sixth sits at 600 + 5 *
  // 380 = 2500 and ends at 2755, above the note at 3000.
  int top = 600;
  for (const Line& line : kLines) {
    MoveTwips(parts.MakeLabel(frame, line.caption), TwipRect{300, top, 3400, 255});
    // The numbers are right-aligned in bold, and SS_NOPREFIX shows an ampersand as it is.
    HWND number = parts.MakeLabel(frame, line.number, SS_RIGHT | SS_NOPREFIX);
    SendMessageW(number, WM_SETFONT, reinterpret_cast<WPARAM>(parts.boldFont), FALSE);
    MoveTwips(number, TwipRect{3800, top, 1300, 255});
    top += 380;
  }
  HWND note = parts.MakeLabel(frame, QCtl::NFNoteL);
  parts.labels.SetText(note, kRed);
  MoveTwips(note, TwipRect{300, 3000, 4800, 650});
  // The note starts hidden; Paint frames it only once something makes it visible.
  ShowWindow(note, SW_HIDE);
}

void FinalReportFrame::ShowNumbers(const FixReportNumbers& report, const std::wstring& scannedItems) {
  // The scanned-items text is shown as the caller passed it; the other counts go through
  // to_wstring.
  const std::pair<QCtl, std::wstring> numbers[] = {{QCtl::TotalScanRL, scannedItems},
                                                   {QCtl::TotalErrorsRL, std::to_wstring(report.total)},
                                                   {QCtl::IrnoredErrorsRL, std::to_wstring(report.ignored)},
                                                   {QCtl::FailFixedRL, std::to_wstring(report.failed)},
                                                   {QCtl::FixedErrorsRL, std::to_wstring(report.fixed)},
                                                   {QCtl::NotFixedErrorsRL, std::to_wstring(report.notFixed)}};
  for (const auto& [id, text] : numbers) SetWindowTextW(parts_->Get(id), text.c_str());
}

void FinalReportFrame::Paint(HWND panel, HDC dc) const {
  RECT rc;
  GetClientRect(panel, &rc);
  FillRect(dc, &rc, parts_->whiteBrush);
  HWND note = parts_->Get(QCtl::NFNoteL);
  // Tests the note's own WS_VISIBLE bit; without a note, or while it is hidden, only the white
  // fill is drawn.
  if (!note || !(GetWindowLongPtrW(note, GWL_STYLE) & WS_VISIBLE)) return;
  // NFShape: the frame of the note on repairs that failed.
  RECT frame;
  GetWindowRect(note, &frame);
  // Converts the note's screen rectangle, as its two corner points, into panel client coordinates.
  MapWindowPoints(nullptr, panel, reinterpret_cast<POINT*>(&frame), 2);
  InflateRect(&frame, 4, 4);
  ui::Pen pen(CreatePen(PS_SOLID, 1, kRed));
  ui::SelectScope outline(dc, pen), hollow(dc, GetStockObject(NULL_BRUSH));
  Rectangle(dc, frame.left, frame.top, frame.right, frame.bottom);
}

}  // namespace wizard
