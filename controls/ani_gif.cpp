/*
 * The animated-picture window: GifWindow owns an AniGifModel and paints its canvas. The AniGif and
 * AniGifEarly handles find the window from its HWND and reach the model in two ways: Act changes
 * the model, then syncs the timer and repaints; Read returns a fallback when the handle is not
 * such a window. Each frame-timer tick advances the model and lets SyncTimer match the window
 * timer to the model's running state and interval. After a load that yields frames, the window
 * takes the animation's size.
 */
#include "controls/ani_gif.h"

#include <memory>

#include "platform/dib.h"
#include "ui/buffered_paint.h"
#include "ui/gdi.h"
#include "ui/window.h"

namespace controls {
namespace {

constexpr UINT_PTR kFrameTimer = 1;

class GifWindow : public ui::Window<GifWindow> {
 public:
  // early_ picks the launcher revision, which ignores changes to system colours and settings.
  explicit GifWindow(bool early) : early_(early) {}

  static ui::WindowClass Class() { return ui::WindowClass{kAniGifClass}; }
  static ui::WindowClass EarlyClass() { return ui::WindowClass{kAniGifEarlyClass}; }

  AniGifModel& Model() { return model_; }
  // Makes the window timer follow the model: running or not, at the model's interval.
  void SyncTimer();

 private:
  friend class ui::Window<GifWindow>;
  LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp);
  void OnPaint(HDC target);
  void NotifyMouseUp(short button, WPARAM keys, LPARAM lp);

  AniGifModel model_;
  bool early_;
  // These mirror the window timer, so SyncTimer calls SetTimer only when the model starts it or
  // changes its interval.
  bool timerRunning_ = false;
  int timerInterval_ = 0;
};

void GifWindow::SyncTimer() {
  if (model_.TimerStatus()) {
    const int interval = model_.TimerInterval();
    if (!timerRunning_ || interval != timerInterval_) {
      // Setting the same timer id again replaces the running timer, so a new interval, say 100 to
      // 40 ms, takes effect at once; a failed SetTimer leaves timerRunning_ false, so the next
      // sync tries again.
      timerRunning_ = SetTimer(hwnd_, kFrameTimer, static_cast<UINT>(interval), nullptr) != 0;
      timerInterval_ = interval;
    }
  } else if (timerRunning_) {
    KillTimer(hwnd_, kFrameTimer);
    timerRunning_ = false;
  }
}

void GifWindow::OnPaint(HDC target) {
  RECT rc{0, 0, 0, 0};
  GetClientRect(hwnd_, &rc);
  // A zero-sized client area has nothing to paint.
  if (rc.right <= 0 || rc.bottom <= 0) return;
  const GifCanvas& canvas = model_.Canvas();
  ui::BufferedPaint mem(target, rc);
  HDC dc = mem ? mem.dc() : target;  // without memory for a buffer, straight onto the window
  // The back colour fills the whole client area; the canvas then covers only its own width and
  // height from the top-left corner.
  if (ui::Brush back = ui::SolidBrush(canvas.BackColor())) FillRect(dc, &rc, back);
  if (canvas.Width() > 0 && canvas.Height() > 0) {
    BITMAPINFO bi = platform::TopDownBitmapInfo(canvas.Width(), canvas.Height());
    SetDIBitsToDevice(dc, 0, 0, canvas.Width(), canvas.Height(), 0, 0, 0, canvas.Height(), canvas.Pixels().data(),
                      &bi, DIB_RGB_COLORS);
  }
}

void GifWindow::NotifyMouseUp(short button, WPARAM keys, LPARAM lp) {
  HWND parent = GetParent(hwnd_);
  if (!parent) return;
  NMANIGIFMOUSE nm{};
  nm.hdr.hwndFrom = hwnd_;
  nm.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(hwnd_));
  nm.hdr.code = AGN_MOUSEUP;
  nm.Button = button;
  // Mouse key flags carry Shift and Ctrl but not Alt, so Alt is read from the key state: Ctrl with
  // Alt gives 2 | 4 = 6.
  nm.Shift = static_cast<short>(((keys & MK_SHIFT) ? 1 : 0) | ((keys & MK_CONTROL) ? 2 : 0) |
                                ((GetKeyState(VK_MENU) < 0) ? 4 : 0));
  // Coordinates go through short so that a point left of or above the control keeps its negative
  // sign.
  nm.x = static_cast<float>(static_cast<short>(LOWORD(lp)));
  nm.y = static_cast<float>(static_cast<short>(HIWORD(lp)));
  SendMessageW(parent, WM_NOTIFY, nm.hdr.idFrom, reinterpret_cast<LPARAM>(&nm));
}

LRESULT GifWindow::HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    // Stops the frame timer and still passes the message on.
    case WM_DESTROY:
      KillTimer(hwnd_, kFrameTimer);
      timerRunning_ = false;
      break;
    case WM_TIMER:
      if (wp == kFrameTimer) {
        model_.Tick();
        SyncTimer();
        InvalidateRect(hwnd_, nullptr, FALSE);
      }
      return 0;
    case WM_LBUTTONUP: NotifyMouseUp(1, wp, lp); return 0;
    case WM_RBUTTONUP: NotifyMouseUp(2, wp, lp); return 0;
    case WM_MBUTTONUP: NotifyMouseUp(4, wp, lp); return 0;
    case WM_SYSCOLORCHANGE:
    case WM_SETTINGCHANGE:
      // Only the non-early class repaints on these; both still pass the message on.
      if (!early_) InvalidateRect(hwnd_, nullptr, FALSE);
      break;
  }
  return Default(msg, wp, lp);
}

HWND CreateGif(bool early, HWND parent, int id, int x, int y, int w, int h, DWORD style) {
  // Both classes are registered before each create; the early flag then picks which class the
  // window gets.
  if (!RegisterAniGif()) return nullptr;
  GifWindow* gif = GifWindow::Create(std::make_unique<GifWindow>(early), ui::Placement{parent, id, x, y, w, h, style},
                                     early ? GifWindow::EarlyClass() : GifWindow::Class());
  return gif ? gif->hwnd() : nullptr;
}

// Runs `f` on the model, then brings the timer and the screen up to date.
template <class F>
void Act(HWND hwnd, F&& f) {
  GifWindow* gif = GifWindow::FromHandle(hwnd);
  if (!gif) return;
  f(gif->Model());
  gif->SyncTimer();
  InvalidateRect(hwnd, nullptr, FALSE);
}

template <class T, class F>
T Read(HWND hwnd, T fallback, F&& f) {
  GifWindow* gif = GifWindow::FromHandle(hwnd);
  return gif ? f(gif->Model()) : fallback;
}

// After a load the control takes the picture's size.
void FitToPicture(HWND hwnd, int frames) {
  GifWindow* gif = GifWindow::FromHandle(hwnd);
  // When no frames were loaded the size stays as it was; the resize keeps the window's position
  // and z-order.
  if (!gif || frames <= 0) return;
  const GifAnimation& a = gif->Model().Animation();
  SetWindowPos(hwnd, nullptr, 0, 0, a.width, a.height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

bool RegisterAniGif() {
  // The early class is registered only when the first registration succeeds.
  return GifWindow::Register(GifWindow::Class()) && GifWindow::Register(GifWindow::EarlyClass());
}

void AniGifBase::CopyTransImage() const { Act(hwnd_, [](AniGifModel& m) { m.CopyTransImage(); }); }
void AniGifBase::StopAnimate(bool StopAtFirstFrame, bool StopAtOnce) const {
  Act(hwnd_, [=](AniGifModel& m) { m.StopAnimate(StopAtFirstFrame, StopAtOnce); });
}
void AniGifBase::RestartAnimate() const { Act(hwnd_, [](AniGifModel& m) { m.RestartAnimate(); }); }
void AniGifBase::NextFrame() const { Act(hwnd_, [](AniGifModel& m) { m.NextFrame(); }); }
void AniGifBase::SetBackColor(COLORREF color) const { Act(hwnd_, [=](AniGifModel& m) { m.SetBackColor(color); }); }
void AniGifBase::FinishCycleFast() const { Act(hwnd_, [](AniGifModel& m) { m.FinishCycleFast(); }); }
bool AniGifBase::TimerStatus() const {
  return Read(hwnd_, false, [](const AniGifModel& m) { return m.TimerStatus(); });
}
int AniGifBase::Picture() const { return Read(hwnd_, 0, [](const AniGifModel& m) { return m.Picture(); }); }
int AniGifBase::CurrentFrame() const {
  return Read(hwnd_, 0, [](const AniGifModel& m) { return m.CurrentFrame(); });
}
COLORREF AniGifBase::PixelAt(int x, int y) const {
  return Read(hwnd_, COLORREF{0}, [=](const AniGifModel& m) { return m.Canvas().PixelAt(x, y); });
}

AniGif AniGif::Create(HWND parent, int id, int x, int y, int width, int height, DWORD style) {
  return AniGif(CreateGif(false, parent, id, x, y, width, height, style));
}

void AniGif::PlayGif() const {
  int frames = 0;
  // frames is captured by reference; Act runs the lambda before it returns, so frames is already
  // set when FitToPicture reads it.
  Act(hwnd_, [&](AniGifModel& m) { frames = m.PlayGif(); });
  FitToPicture(hwnd_, frames);
}

std::wstring AniGif::FileName() const {
  return Read(hwnd_, std::wstring(), [](const AniGifModel& m) { return m.FileName(); });
}

void AniGif::SetFileName(const std::wstring& path) const {
  Act(hwnd_, [&](AniGifModel& m) { m.SetFileName(path); });
}

AniGifEarly AniGifEarly::Create(HWND parent, int id, int x, int y, int width, int height, DWORD style) {
  return AniGifEarly(CreateGif(true, parent, id, x, y, width, height, style));
}

void AniGifEarly::LoadFile(const std::wstring& FileName, bool DoNotStart) const {
  int frames = 0;
  Act(hwnd_, [&](AniGifModel& m) { frames = m.LoadFile(FileName, DoNotStart); });
  FitToPicture(hwnd_, frames);
}

}  // namespace controls
