#pragma once
// Drags a window by its client area and snaps it to the edges of the work area (the desktop
// without the task bar) once it comes within the snap distance; optionally keeps it on top.
// Positions are twips, as the window's own position. No window of the tool uses it yet.
#include <windows.h>

namespace tweaks {

// Where the window is and where it may go, in twips.
struct DockFrame {
  int left, top, width, height;
};
struct WorkArea {
  int left, top, right, bottom;
};
// The edges the window is held at; they carry over from one drag step to the next.
struct SnapEdges {
  bool right = false, left = false, top = false, bottom = false;
};

// One drag step: the window at `now` is asked to move by (dx, dy); the place it goes to, with
// the held edges updated.
POINT DockStep(const DockFrame& now, int dx, int dy, const WorkArea& work, int snapDistance, SnapEdges& edges);

class DockingHandler {
 public:
  DockingHandler();

  void StartDockDrag(float x, float y);
  void UpdateDockDrag(float x, float y);

  void SetParentForm(HWND window) { window_ = window; }
  HWND ParentForm() const { return window_; }
  // Applied at once when a window is set, else at the next drag step.
  void SetAlwaysOnTop(bool onTop);
  bool AlwaysOnTop() const { return onTop_; }
  void SetSnapDistance(int twips) { snapDistance_ = twips; }
  int SnapDistance() const { return snapDistance_; }

 private:
  DockFrame Frame() const;
  void Place(const DockFrame& frame) const;

  HWND window_ = nullptr;
  bool onTop_ = false;
  int snapDistance_;
  float anchorX_ = 0, anchorY_ = 0;
  WorkArea work_{};
  SnapEdges edges_;
};

}  // namespace tweaks
