/*
 * Drags a window in twips and snaps it to the work-area edges, converting to and from pixels
 * through the screen DPI. StartDockDrag must run first: it records the mouse anchor and the work
 * area in twips. Each UpdateDockDrag reads the window's frame, asks DockStep for a new top-left,
 * and places the window at the same size. The held edges stay in edges_ from one step to the next,
 * so a snapped window stays put until it is pulled farther than the snap distance.
 */
#include "tweaks/docking_handler.h"

#include <cmath>
#include <cstdlib>

#include "ui/twips.h"

namespace tweaks {

namespace {

// A half goes to the even neighbour (the default rounding mode).
int Round(double v) { return static_cast<int>(std::nearbyint(v)); }

// At 96 DPI this is 1440 / 96 = 15 twips per pixel.
double TwipsPerPixelX() { return 1440.0 / ui::ScreenDpi(LOGPIXELSX); }
double TwipsPerPixelY() { return 1440.0 / ui::ScreenDpi(LOGPIXELSY); }

// One axis: the far edge (right or bottom) first, then the near edge, which wins when both hold.
int SnapAxis(int current, int wanted, int size, int nearEdge, int farEdge, int distance, bool& farHeld,
             bool& nearHeld) {
  int place = wanted;
  // This is the gap between the far edge and the window's far side after the move. Example: with
  // farEdge 14400, size 3000 and wanted 11350 the gap is 50; within a distance of 150 the window
  // goes to 11400 and is held.
  const int distFar = farEdge - (size + wanted);
  // While held, the window stays at current until the wanted place lies farther than distance from
  // the edge.
  if (farHeld) {
    if (std::abs(distFar) > distance)
      farHeld = false;
    else
      place = current;
  } else if (std::abs(distFar) <= distance) {
    place = farEdge - size;
    farHeld = true;
  }
  // The near edge is tested second, so its place overrides the far edge's when both are in reach.
  const int distNear = wanted - nearEdge;
  if (nearHeld) {
    if (std::abs(distNear) > distance)
      nearHeld = false;
    else
      place = current;
  } else if (std::abs(distNear) <= distance) {
    place = nearEdge;
    nearHeld = true;
  }
  return place;
}

}  // namespace

POINT DockStep(const DockFrame& now, int dx, int dy, const WorkArea& work, int snapDistance, SnapEdges& edges) {
  const int wantedLeft = now.left + dx;
  const int wantedTop = now.top + dy;
  POINT to{};
  // The bottom and right edges are the far edges, and the top and left edges are the near ones.
  to.y = SnapAxis(now.top, wantedTop, now.height, work.top, work.bottom, snapDistance, edges.bottom, edges.top);
  to.x = SnapAxis(now.left, wantedLeft, now.width, work.left, work.right, snapDistance, edges.right, edges.left);
  return to;
}

// Ten pixels in twips, 150 at 96 DPI. The X scale serves both axes.
DockingHandler::DockingHandler() : snapDistance_(Round(10 * TwipsPerPixelX())) {}

void DockingHandler::StartDockDrag(float x, float y) {
  RECT area{};
  // The work area comes in pixels and is converted to twips here so that it matches Frame().
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
  work_ = {Round(area.left * TwipsPerPixelX()), Round(area.top * TwipsPerPixelY()),
           Round(area.right * TwipsPerPixelX()), Round(area.bottom * TwipsPerPixelY())};
  anchorX_ = x;
  anchorY_ = y;
}

void DockingHandler::UpdateDockDrag(float x, float y) {
  if (!window_) return;
  // dx and dy are measured from the anchor set in StartDockDrag, and they are added to the
  // window's current place.
  const int dx = Round(x - anchorX_);
  const int dy = Round(y - anchorY_);
  // With no movement, nothing is placed and the held edges keep their state.
  if (dx == 0 && dy == 0) return;
  DockFrame frame = Frame();
  const POINT to = DockStep(frame, dx, dy, work_, snapDistance_, edges_);
  frame.left = to.x;
  frame.top = to.y;
  Place(frame);
}

void DockingHandler::SetAlwaysOnTop(bool onTop) {
  onTop_ = onTop;
  // The window is re-placed at its own frame, which applies only the new Z order.
  if (window_) Place(Frame());
}

DockFrame DockingHandler::Frame() const {
  RECT r{};
  GetWindowRect(window_, &r);
  // Pixels become twips here, and Place turns them back. At 15 twips per pixel the round trip is
  // exact.
  return {Round(r.left * TwipsPerPixelX()), Round(r.top * TwipsPerPixelY()),
          Round((r.right - r.left) * TwipsPerPixelX()), Round((r.bottom - r.top) * TwipsPerPixelY())};
}

void DockingHandler::Place(const DockFrame& frame) const {
  // With flags 0, the position, the size and the Z order are all applied.
  SetWindowPos(window_, onTop_ ? HWND_TOPMOST : HWND_NOTOPMOST, Round(frame.left / TwipsPerPixelX()),
               Round(frame.top / TwipsPerPixelY()), Round(frame.width / TwipsPerPixelX()),
               Round(frame.height / TwipsPerPixelY()), 0);
}

}  // namespace tweaks
