#include "platform/window_shape.h"

#include "platform/dib.h"
#include "platform/handles.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace platform {

namespace {

// A 32-bit top-down copy of the window's client area.
class ClientSnapshot {
 public:
  bool Take(HWND window, int width, int height) {
    dc_.Reset(CreateCompatibleDC(nullptr));
    if (!dc_) return false;
    void* bits = nullptr;
    bitmap_ = platform::TopDownDib(width, height, &bits);
    if (!bitmap_) return false;
    selected_.emplace(dc_, bitmap_);
    pixels_ = static_cast<const std::uint32_t*>(bits);
    width_ = width;
    UpdateWindow(window);
    WindowDC source(window);
    if (!source) return false;
    const BOOL copied = BitBlt(dc_, 0, 0, width, height, source, 0, 0, SRCCOPY);
    GdiFlush();
    return copied != FALSE;
  }
  // As a COLORREF (0x00BBGGRR).
  COLORREF At(int x, int y) const {
    const std::uint32_t p = pixels_[static_cast<size_t>(y) * width_ + x];  // 0xAARRGGBB
    return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
  }

 private:
  MemoryDC dc_;
  Bitmap bitmap_;
  std::optional<SelectScope> selected_;  // declared last: the bitmap leaves the DC before either goes
  const std::uint32_t* pixels_ = nullptr;
  int width_ = 0;
};

}  // namespace

bool TransparencyCM::DoTransparency(HWND window, COLORREF transparentColour) {
  RECT client{};
  if (!GetClientRect(window, &client)) return false;
  const int width = client.right, height = client.bottom;
  if (width <= 0 || height <= 0) return false;
  ClientSnapshot snap;
  if (!snap.Take(window, width, height)) return false;

  // The region is in window coordinates; the drawing starts at the client origin.
  RECT frame{};
  POINT origin{0, 0};
  GetWindowRect(window, &frame);
  ClientToScreen(window, &origin);
  const int dx = origin.x - frame.left, dy = origin.y - frame.top;

  // One rectangle per vertical run of kept pixels, built into a single region at once.
  std::vector<RECT> runs;
  const COLORREF key = transparentColour & 0xFFFFFF;
  for (int x = 1; x < width; ++x) {
    int start = -1;
    for (int y = 1; y <= height; ++y) {
      const bool kept = y < height && snap.At(x, y) != key;
      if (kept && start < 0) start = y;
      if (!kept && start >= 0) {
        runs.push_back({x + dx, start + dy, x + 1 + dx, y + dy});
        start = -1;
      }
    }
  }
  std::vector<std::uint8_t> data(sizeof(RGNDATAHEADER) + runs.size() * sizeof(RECT));
  auto* rgn = reinterpret_cast<RGNDATA*>(data.data());
  rgn->rdh.dwSize = sizeof(RGNDATAHEADER);
  rgn->rdh.iType = RDH_RECTANGLES;
  rgn->rdh.nCount = static_cast<DWORD>(runs.size());
  rgn->rdh.nRgnSize = static_cast<DWORD>(runs.size() * sizeof(RECT));
  rgn->rdh.rcBound = {dx, dy, width + dx, height + dy};
  if (!runs.empty()) memcpy(rgn->Buffer, runs.data(), runs.size() * sizeof(RECT));
  Region region(runs.empty() ? CreateRectRgn(0, 0, 0, 0)
                             : ExtCreateRegion(nullptr, static_cast<DWORD>(data.size()), rgn));
  if (!region || !SetWindowRgn(window, region, TRUE)) return false;
  region.Release();  // the window owns it from here
  return true;
}

}  // namespace platform
