// The kit button: clicks from mouse, keyboard and BM_CLICK, the check-box mode's flip, and its
// two faces in the back colour.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "controls/kit_button.h"
#include "support/host_window.h"
#include "support/offscreen_canvas.h"

using controls::KitButton;

namespace {

std::vector<std::wstring> g_log;

LRESULT CALLBACK HostProc(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == WM_COMMAND && HIWORD(w) == BN_CLICKED) g_log.push_back(L"Command" + std::to_wstring(LOWORD(w)));
  return DefWindowProcW(h, m, w, l);
}

class KitButtonTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    ui::Placement at{nullptr, 0, 40, 40, 300, 200, WS_POPUP | WS_VISIBLE};
    host = testsupport::MakeHostWindow(at, HostProc, COLOR_WINDOW);
  }
  static void TearDownTestSuite() { DestroyWindow(host); }
  void SetUp() override {
    ASSERT_TRUE(host);
    button = KitButton::Create(host, 12, 10, 10, 120, 30, L"Page 1");
    ASSERT_TRUE(button);
    button->Click = [this] { g_log.push_back(button->Value() ? L"Click1" : L"Click0"); };
    g_log.clear();
  }
  void TearDown() override { DestroyWindow(button->Handle()); }
  std::wstring Log() const {
    std::wstring s;
    for (const auto& e : g_log) s += (s.empty() ? L"" : L" ") + e;
    return s;
  }
  COLORREF CentrePixel() {
    testsupport::OffscreenCanvas canvas(120, 30);
    SendMessageW(button->Handle(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.Dc()), PRF_CLIENT);
    return canvas.At(60, 25);  // below the caption
  }

  static HWND host;
  KitButton* button = nullptr;
};

HWND KitButtonTest::host = nullptr;

}  // namespace

TEST_F(KitButtonTest, EveryWayOfClickingFlipsTheCheckFirstInCheckBoxMode) {
  const HWND h = button->Handle();
  SendMessageW(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  SendMessageW(h, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  EXPECT_EQ(Log(), L"Click0 Command12");  // a plain button keeps Value

  g_log.clear();
  button->SetCheckBoxMode(true);
  SendMessageW(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  SendMessageW(h, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  SendMessageW(h, WM_KEYDOWN, VK_SPACE, 0);
  SendMessageW(h, WM_KEYUP, VK_SPACE, 0);
  SendMessageW(h, WM_KEYDOWN, VK_RETURN, 0);
  SendMessageW(h, BM_CLICK, 0, 0);
  EXPECT_EQ(Log(), L"Click1 Command12 Click0 Command12 Click1 Command12 Click0 Command12");

  // The program's own SetValue raises nothing; a release beside the button is no click.
  g_log.clear();
  button->SetValue(true);
  EXPECT_EQ(SendMessageW(h, BM_GETCHECK, 0, 0), BST_CHECKED);
  SendMessageW(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  SendMessageW(h, WM_LBUTTONUP, 0, MAKELPARAM(500, 5));
  EXPECT_EQ(Log(), L"");
  EXPECT_TRUE(button->Value());
  EXPECT_FALSE(button->Pressed());

  button->SetEnabled(false);
  SendMessageW(h, BM_CLICK, 0, 0);
  EXPECT_EQ(Log(), L"");
}

TEST_F(KitButtonTest, BothFacesShowTheBackColour) {
  button->SetBackColor(RGB(0xAD, 0xD0, 0xFF));
  button->SetStyle(KitButton::kStyleFlat);
  EXPECT_EQ(CentrePixel(), RGB(0xAD, 0xD0, 0xFF));
  button->SetCheckBoxMode(true);
  button->SetValue(true);  // the chosen category keeps its colour and gains a frame
  EXPECT_EQ(CentrePixel(), RGB(0xAD, 0xD0, 0xFF));

  // The glass face's lower half is the back colour, darkened at most a little towards the foot.
  button->SetValue(false);
  button->SetStyle(KitButton::kStyleGlass);
  button->SetBackColor(RGB(224, 224, 224));
  EXPECT_LE(testsupport::OffscreenCanvas::Distance(CentrePixel(), RGB(224, 224, 224)), 16);
  button->SetBackColor(RGB(200, 30, 30));
  EXPECT_LE(testsupport::OffscreenCanvas::Distance(CentrePixel(), RGB(200, 30, 30)), 16);
}
