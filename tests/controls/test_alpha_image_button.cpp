// The picture button: lit under the mouse, pressed while held, a click only when released over
// it, and drawn over its parent's own background.
#include <gtest/gtest.h>
#include <windows.h>

#include "controls/alpha_image_button.h"
#include "platform/program_folder.h"
#include "support/host_window.h"
#include "ui/gdi.h"
#include "ui/pump.h"

using controls::AlphaImageButton;

namespace {

// The host paints this red behind the button, and the tests count any pixel that is not this red
// as the button's own drawing.
constexpr COLORREF kParentBack = RGB(200, 0, 0);

// The host paints this red only when asked through WM_PRINTCLIENT, so any red in the button's
// output got there through that message.
LRESULT CALLBACK HostProc(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == WM_PRINTCLIENT) {
    RECT rc;
    GetClientRect(h, &rc);
    ui::Brush back(CreateSolidBrush(kParentBack));
    FillRect(reinterpret_cast<HDC>(w), &rc, back);
    return 0;
  }
  return DefWindowProcW(h, m, w, l);
}

class AlphaImageButtonTest : public testing::Test {
 protected:
  void SetUp() override {
    // The host is a topmost visible popup at (700, 500), so SetCursorPos can put the real cursor
    // over the button or away from it.
    ui::Placement at{nullptr, 0, 700, 500, 200, 120, WS_POPUP | WS_VISIBLE, WS_EX_TOPMOST};
    host_ = testsupport::MakeHostWindow(at, HostProc);
    ASSERT_NE(host_, nullptr);
    // This is control id 5, at (20, 20) in the host, and 25 x 25 pixels, which matches the bitmap
    // used in Pixel.
    button_ = AlphaImageButton::Create(host_, 5, 20, 20, 25, 25);
    ASSERT_NE(button_, nullptr);
    // Each click raised by the button is counted in clicks_, which the tests reset before every
    // case.
    button_->Click = [this] { ++clicks_; };
    ui::DoEvents();
  }
  void TearDown() override {
    DestroyWindow(host_);  // takes the button along; the window owns it
    ui::DoEvents();
  }
  // Gives screen coordinates, because SetCursorPos takes screen coordinates.
  POINT Centre() const {
    RECT r;
    GetWindowRect(button_->hwnd(), &r);
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  }
  // The colour of a pixel as the button paints itself; `covered` counts those other than the
  // parent's background.
  COLORREF Pixel(int x, int y, int* covered = nullptr) const {
    // The button is asked to paint itself into a 25 x 25 memory bitmap of its own size, so the
    // sampled colours come from its own paint code and not from the screen.
    ui::MemoryDC mem(CreateCompatibleDC(nullptr));
    ui::WindowDC screen;
    ui::Bitmap bitmap(CreateCompatibleBitmap(screen, 25, 25));
    ui::SelectScope selected(mem, bitmap);
    SendMessageW(button_->hwnd(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(static_cast<HDC>(mem)), PRF_CLIENT);
    if (covered) {
      *covered = 0;
      for (int py = 0; py < 25; ++py)
        for (int px = 0; px < 25; ++px) *covered += GetPixel(mem, px, py) != kParentBack;
    }
    return GetPixel(mem, x, y);
  }

  HWND host_ = nullptr;
  AlphaImageButton* button_ = nullptr;
  int clicks_ = 0;
};

TEST_F(AlphaImageButtonTest, LightsUnderTheMouseAndClicksOnlyWhenReleasedOverIt) {
  HWND w = button_->hwnd();
  EXPECT_EQ(AlphaImageButton::FromHandle(w), button_);
  // A mouse move lights the button to intensity 10, and WM_MOUSELEAVE puts it back to 0.
  SendMessageW(w, WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
  EXPECT_EQ(button_->Intensity(), 10);
  SendMessageW(w, WM_MOUSELEAVE, 0, 0);
  EXPECT_EQ(button_->Intensity(), 0);

  struct Case {
    bool pointerOver;
    int clicks;
  };
  // Every message carries the same client point (5, 5), so only the real cursor position, set
  // before each case, differs. The click and the glow after release therefore depend on where the
  // cursor is, not on the point in the message.
  for (const Case c : {Case{true, 1}, Case{false, 0}}) {
    SCOPED_TRACE(c.pointerOver ? "released over the button" : "released elsewhere");
    clicks_ = 0;
    const POINT p = c.pointerOver ? Centre() : POINT{5, 5};
    SetCursorPos(p.x, p.y);
    SendMessageW(w, WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    SendMessageW(w, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    EXPECT_TRUE(button_->Pressed());
    // While the button is held it captures the mouse, so the release reaches it even when the
    // cursor is elsewhere.
    EXPECT_EQ(GetCapture(), w);
    SendMessageW(w, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    EXPECT_FALSE(button_->Pressed());
    EXPECT_NE(GetCapture(), w);
    EXPECT_EQ(clicks_, c.clicks);
    EXPECT_EQ(button_->Intensity() > 0, c.pointerOver);
    SendMessageW(w, WM_MOUSELEAVE, 0, 0);
  }
}

TEST_F(AlphaImageButtonTest, DrawsOverTheParentsBackgroundAndWashesWhiteWhenLit) {
  // No picture: the parent's background shows through.
  int covered = -1;
  // With no picture loaded, every one of the 625 pixels is the host's red.
  EXPECT_EQ(Pixel(12, 12, &covered), kParentBack);
  EXPECT_EQ(covered, 0);
  SendMessageW(button_->hwnd(), WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
  // When lit, the pixel moves towards white. Red rises above 200, and green and blue rise above 0.
  const COLORREF lit = Pixel(12, 12);
  EXPECT_GT(GetRValue(lit), GetRValue(kParentBack));
  EXPECT_GT(GetGValue(lit), 0);
  EXPECT_GT(GetBValue(lit), 0);
  // A picture covers the background.
  EXPECT_FALSE(button_->LoadPicture(platform::ProgramFolder() + L"\\Graphics\\missing.png"));
  ASSERT_TRUE(button_->LoadPicture(platform::ProgramFolder() + L"\\Graphics\\001_04.png"));
  SendMessageW(button_->hwnd(), WM_MOUSELEAVE, 0, 0);
  Pixel(0, 0, &covered);
  EXPECT_GT(covered, 0);
}

}  // namespace
