#pragma once
// Where the scan window's regions go for a client size, all in twips: the current-key box, the
// category box and the results box stack under the header band; the sub bar, the main bar and
// the status strip stack upwards from the bottom edge.
#include <cstdint>

namespace wizard {

struct TwipRect {
  std::int32_t left = 0, top = 0, width = 0, height = 0;
  std::int32_t right() const { return left + width; }
  std::int32_t bottom() const { return top + height; }
};

// Sizes the layout takes from the controls themselves.
struct QScanLayoutInput {
  std::int32_t clientWidth = 13830, clientHeight = 10440;
  std::int32_t headerHeight = 1560;       // Label_Image
  std::int32_t statusFrameWidth = 3600;   // each of the three category frames
  std::int32_t statusFrameHeight = 1755;
  std::int32_t logoHeight = 900;
  std::int32_t counterGifWidth = 480, counterGifHeight = 480;
  std::int32_t pleaseWaitWidth = 3000, pleaseWaitHeight = 255;
  std::int32_t checkAllWidth = 1200;
  std::int32_t currentProcessWidth = 1500;
  std::int32_t scannedItemsWidth = 1500;
  std::int32_t reportHeight = 3600;       // FinalReport_Frame: LastErrorsPic bottom + 100
};

struct QScanLayout {
  TwipRect labelImage, searchingShape, aniGif2, lblCurrentKey;
  TwipRect scanStatusShape, lFrame, mFrame, rFrame;
  TwipRect downStrip, mainBar, subBar;
  TwipRect checkAll, finishLink, unCheckAll, currentProcess, currentScanValue, scannedItems, scannedItemsVal;
  TwipRect reportShape, lvwRegErrors, fixLV;
  TwipRect verticalFrame, logo;
  TwipRect finalReport, counterGif, pleaseWait;
};

QScanLayout LayoutQScan(const QScanLayoutInput& in);

}  // namespace wizard
