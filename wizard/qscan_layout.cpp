/*
 * Computes where each scan-window control goes, in twips, from the client size and the sizes the
 * controls report. LayoutQScan places the header band first, then stacks the current-key box and
 * the category box below it and the status strip and the two bars upward from the bottom edge. The
 * report box fills the gap between them, and the finishing items are placed inside it. Rect clamps
 * negative sizes, so a too-small client gives zero-size controls rather than inverted ones.
 */
#include "wizard/qscan_layout.h"

#include <algorithm>

namespace wizard {

namespace {
constexpr std::int32_t kColumn = 2400;  // the left column's width plus its gap

TwipRect Rect(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height) {
  // A negative size cannot be applied; the control keeps a zero size instead.
  return TwipRect{left, top, std::max(width, 0), std::max(height, 0)};
}
}  // namespace

QScanLayout LayoutQScan(const QScanLayoutInput& in) {
  const std::int32_t W = in.clientWidth, H = in.clientHeight;
  // With the default width 13830 this is 13830 - 2400 - 50 = 11380.
  const std::int32_t boxWidth = W - kColumn - 50;
  QScanLayout l;
  l.labelImage = Rect(0, 0, W, in.headerHeight);
  const std::int32_t headerBottom = l.labelImage.bottom();

  l.searchingShape = Rect(kColumn, headerBottom + 20, boxWidth, 855);
  l.aniGif2 = Rect(l.searchingShape.left + 20, l.searchingShape.top + 20, 810, 810);
  l.lblCurrentKey = Rect(3360, l.searchingShape.top + 50, W - 3360 - 150, l.searchingShape.height - 100);

  l.scanStatusShape = Rect(kColumn, l.searchingShape.bottom() + 20, boxWidth, in.statusFrameHeight + 100);
  const TwipRect& s = l.scanStatusShape;
  l.lFrame = Rect(s.left + 50, s.top + 20, in.statusFrameWidth, in.statusFrameHeight);
  // Centred in the status box: (11380 - 3600) / 2 = 3890 past its left edge.
  l.mFrame = Rect(s.left + (s.width - in.statusFrameWidth) / 2, s.top + 20, in.statusFrameWidth, in.statusFrameHeight);
  l.rFrame = Rect(s.right() - 50 - in.statusFrameWidth, s.top + 20, in.statusFrameWidth, in.statusFrameHeight);

  l.downStrip = Rect(0, H - 375, W, 375);
  const std::int32_t strip = l.downStrip.top;
  l.mainBar = Rect(kColumn, strip - 270, boxWidth, 270);
  // With the default height 10440, strip is 10065, the main bar top is 9795 and the sub bar top is
  // 9525.
  l.subBar = Rect(kColumn, l.mainBar.top - 270, boxWidth, 270);
  l.checkAll = Rect(2520, strip + 90, in.checkAllWidth, 240);
  // Takes the same rectangle as checkAll.
  l.finishLink = Rect(2520, strip + 90, in.checkAllWidth, 240);
  l.unCheckAll = Rect(l.checkAll.right() + 500, strip + 90, in.checkAllWidth, 240);
  l.currentProcess = Rect(2535, strip + 60, in.currentProcessWidth, 255);
  // Runs from 40 past currentProcess to 100 short of scannedItems at 9360: 9360 - 100 - 4075 =
  // 5185 with the defaults.
  l.currentScanValue = Rect(l.currentProcess.right() + 40, strip + 60, 9360 - 100 - (l.currentProcess.right() + 40), 255);
  l.scannedItems = Rect(9360, strip + 60, in.scannedItemsWidth, 255);
  l.scannedItemsVal = Rect(l.scannedItems.right() + 40, strip + 60, 1500, 255);

  // With the defaults the top is 4310 + 50 = 4360 and the height is 9505 - 4360 = 5145.
  l.reportShape = Rect(kColumn, s.bottom() + 50, boxWidth, (l.subBar.top - 20) - (s.bottom() + 50));
  const TwipRect& r = l.reportShape;
  l.lvwRegErrors = Rect(r.left + 50, r.top + 50, r.width - 50, r.height - 100);
  l.fixLV = Rect(r.left + 50, r.top + 50, r.width - 100, r.height - 100);

  l.verticalFrame = Rect(0, headerBottom + 20, 2380, (strip - 50) - (headerBottom + 20));
  // The top is taken from the vertical frame's height, not offset by its top.
  l.logo = Rect(380, l.verticalFrame.height - in.logoHeight, 1620, in.logoHeight);

  l.finalReport = Rect(r.left + 50, l.searchingShape.bottom() + 100, 5415, in.reportHeight);
  // Centred in the report box; pleaseWait sits 30 above it.
  l.counterGif = Rect(r.left + r.width / 2 - in.counterGifWidth / 2, r.top + r.height / 2 - in.counterGifHeight / 2,
                      in.counterGifWidth, in.counterGifHeight);
  l.pleaseWait = Rect(r.left + r.width / 2 - in.pleaseWaitWidth / 2, l.counterGif.top - in.pleaseWaitHeight - 30,
                      in.pleaseWaitWidth, in.pleaseWaitHeight);
  return l;
}

}  // namespace wizard
