#pragma once
// The animated-picture control: a child window that plays an animated GIF frame by frame on a
// window timer, each frame after its own delay. Frames are decoded once, in memory, when the
// picture is loaded; every paint is one blit of a memory bitmap.
//
// Two revisions share the window procedure:
//   AniGif       (class "AniGif")      the scan window's: FileName property, then PlayGif;
//                                      repaints when the system colours change.
//   AniGifEarly  (class "AniGifEarly") the launcher's: LoadFile(path, DoNotStart) instead.
// A mouse button released over the picture sends WM_NOTIFY with AGN_MOUSEUP (NMANIGIFMOUSE)
// to the parent. WM_PRINTCLIENT paints into the given DC.
#include <windows.h>

#include <string>

#include "controls/gif_player.h"

namespace controls {

inline constexpr wchar_t kAniGifClass[] = L"AniGif";
inline constexpr wchar_t kAniGifEarlyClass[] = L"AniGifEarly";
inline constexpr UINT AGN_MOUSEUP = 0xFFFFF8A0u;  // WM_NOTIFY code, in the range for our own controls

struct NMANIGIFMOUSE {
  NMHDR hdr;
  short Button;  // 1 left, 2 right, 4 middle
  short Shift;   // 1 Shift, 2 Ctrl, 4 Alt
  float x, y;    // pixels on the picture
};

// Register both window classes once per process.
bool RegisterAniGif();

// Members common to both revisions.
class AniGifBase {
 public:
  HWND hWnd() const { return hwnd_; }
  explicit operator bool() const { return hwnd_ != nullptr; }

  void CopyTransImage() const;
  void StopAnimate(bool StopAtFirstFrame, bool StopAtOnce) const;
  void RestartAnimate() const;
  void NextFrame() const;
  void SetBackColor(COLORREF color) const;
  bool TimerStatus() const;
  void FinishCycleFast() const;
  int Picture() const;  // the number of frames loaded

  int CurrentFrame() const;
  // The colour the picture shows at (x, y) now.
  COLORREF PixelAt(int x, int y) const;

 protected:
  AniGifBase() = default;
  explicit AniGifBase(HWND window) : hwnd_(window) {}
  HWND hwnd_ = nullptr;
};

class AniGif : public AniGifBase {
 public:
  AniGif() = default;
  explicit AniGif(HWND window) : AniGifBase(window) {}
  static AniGif Create(HWND parent, int id, int x, int y, int width, int height,
                       DWORD style = WS_CHILD | WS_VISIBLE);

  // Loads FileName and starts it; the control takes the picture's size.
  void PlayGif() const;
  std::wstring FileName() const;
  // Stores the path and repaints; does not load or play.
  void SetFileName(const std::wstring& path) const;
};

class AniGifEarly : public AniGifBase {
 public:
  AniGifEarly() = default;
  explicit AniGifEarly(HWND window) : AniGifBase(window) {}
  static AniGifEarly Create(HWND parent, int id, int x, int y, int width, int height,
                            DWORD style = WS_CHILD | WS_VISIBLE);

  void LoadFile(const std::wstring& FileName, bool DoNotStart) const;
};

}  // namespace controls
