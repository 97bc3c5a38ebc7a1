// The link label: the pointer test, hover tracking with an injected pointer and ticks by hand,
// sizes, persistence, clicks and its transparent paint; one pass with the real pointer.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "controls/link_label.h"
#include "support/host_window.h"
#include "support/offscreen_canvas.h"
#include "ui/pump.h"
#include "ui/twips.h"

using controls::LinkLabel;
using controls::LinkLabelInside;
using controls::PropertyBag;

namespace {

POINT g_cursor{0, 0};

class LinkLabelTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    ui::Placement at{nullptr, 0, 700, 500, 420, 240, WS_POPUP | WS_VISIBLE, WS_EX_TOPMOST};
    at.text = L"host";
    host = testsupport::MakeHostWindow(at, DefWindowProcW, COLOR_WINDOW);
  }
  static void TearDownTestSuite() {
    LinkLabel::SetCursorSource(nullptr);
    DestroyWindow(host);
    host = nullptr;
  }
  void SetUp() override {
    ASSERT_TRUE(host);
    LinkLabel::SetCursorSource([] { return g_cursor; });
    label = LinkLabel::Create(host, 5, 20, 30, 0, 0);
    ASSERT_TRUE(label);
    Bind(label);
    log.clear();
  }
  void TearDown() override {
    std::vector<HWND> children;
    EnumChildWindows(
        host, [](HWND c, LPARAM l) { reinterpret_cast<std::vector<HWND>*>(l)->push_back(c); return TRUE; },
        reinterpret_cast<LPARAM>(&children));
    for (HWND c : children)
      if (IsWindow(c) && GetParent(c) == host) DestroyWindow(c);
  }
  void Bind(LinkLabel* l) {
    l->MouseMove = [this](short&, short&, float&, float&) { log.push_back(L"Move"); };
    l->MouseDown = [this](short& b, short&, float&, float&) { log.push_back(L"Down" + std::to_wstring(b)); };
    l->MouseUp = [this](short& b, short&, float&, float&) { log.push_back(L"Up" + std::to_wstring(b)); };
    l->Click = [this] { log.push_back(L"Click"); };
    l->DblClick = [this] { log.push_back(L"DblClick"); };
    l->MouseLeave = [this] { log.push_back(L"Leave"); };
    l->EnabledChanged = [this](bool v) { log.push_back(v ? L"Enabled1" : L"Enabled0"); };
  }
  // A move reported at (x, y) of the control while the pointer stands at `cursor`.
  void MoveAt(LinkLabel* l, int x, int y, POINT cursor) {
    g_cursor = cursor;
    SendMessageW(l->Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(x, y));
  }
  SIZE SizeOf(LinkLabel* l) const {
    RECT r;
    GetClientRect(l->Handle(), &r);
    return SIZE{r.right, r.bottom};
  }
  std::wstring Log() const {
    std::wstring s;
    for (const auto& e : log) s += (s.empty() ? L"" : L" ") + e;
    return s;
  }

  static HWND host;
  LinkLabel* label = nullptr;
  std::vector<std::wstring> log;
};

HWND LinkLabelTest::host = nullptr;

}  // namespace

TEST(LinkLabelInsideTest, BothEdgesCountAndOneFurtherDoesNot) {
  struct Case {
    float ox, oy;
    int w, h;
    POINT p;
    bool inside;
  };
  const Case cases[] = {
      {100, 50, 20, 10, {100, 50}, true},    // top-left corner
      {100, 50, 20, 10, {120, 60}, true},    // the column and row just past the last ones
      {100, 50, 20, 10, {121, 55}, false},   // one column further
      {100, 50, 20, 10, {110, 61}, false},   // one row further
      {100, 50, 20, 10, {99, 55}, false},    // left of the control
      {100, 50, 20, 10, {110, 49}, false},   // above it
      {100.5f, 50, 20, 10, {100, 55}, false},  // a fractional origin is not rounded
      {-30, -20, 20, 10, {-10, -10}, true},  // a control on a screen left of the main one
      {100, 50, 0, 0, {100, 50}, true},      // an empty control still has its origin
  };
  for (const Case& c : cases)
    EXPECT_EQ(LinkLabelInside(c.ox, c.oy, c.w, c.h, c.p), c.inside) << c.p.x << "," << c.p.y;
}

TEST_F(LinkLabelTest, NewInstanceShowsItsNameAndHoversBlackAndUnderlined) {
  EXPECT_EQ(label->Caption(), L"LinkLabel1");
  const SIZE s = SizeOf(label);
  EXPECT_EQ(s.cx, ui::TwipsToPixelsX(1215));
  EXPECT_EQ(s.cy, ui::TwipsToPixelsY(495));
  EXPECT_EQ(label->ForeColor(), LinkLabel::kButtonText);
  EXPECT_EQ(label->OverColor(), 0u);

  MoveAt(label, 10, 5, POINT{510, 305});
  EXPECT_EQ(Log(), L"Move");
  EXPECT_TRUE(label->Tracking());
  EXPECT_FLOAT_EQ(label->OriginX(), 500);
  EXPECT_FLOAT_EQ(label->OriginY(), 300);
  EXPECT_FALSE(label->FontUnderline());  // nothing shows before the first tick

  label->Tick();
  EXPECT_TRUE(label->FontUnderline());
  EXPECT_EQ(label->ForeColor(), 0u);

  g_cursor = POINT{499, 305};
  label->Tick();
  EXPECT_FALSE(label->FontUnderline());
  EXPECT_EQ(label->ForeColor(), LinkLabel::kButtonText);
  EXPECT_FALSE(label->Tracking());
  label->Tick();  // a stopped timer raises nothing more
  EXPECT_EQ(Log(), L"Move Leave");

  // Saved and loaded again, the black hover colour comes back as the text colour.
  PropertyBag bag;
  label->WriteProperties(bag);
  EXPECT_FALSE(bag.Has(L"OverColor"));
  LinkLabel* loaded = LinkLabel::Create(host, 6, 20, 100, 80, 20, &bag, L"LinkLabel1");
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->OverColor(), LinkLabel::kButtonText);
  EXPECT_EQ(loaded->Caption(), L"LinkLabel1");
}

TEST_F(LinkLabelTest, OneLeavePerTrackingAlsoWhenTheLookNeverShowed) {
  MoveAt(label, 3, 3, POINT{203, 203});
  MoveAt(label, 4, 3, POINT{204, 203});  // a second move keeps the one tracking
  g_cursor = POINT{10, 10};
  label->Tick();
  label->Tick();
  EXPECT_EQ(Log(), L"Move Move Leave");
  EXPECT_FALSE(label->FontUnderline());
  EXPECT_EQ(label->ForeColor(), LinkLabel::kButtonText);
}

TEST_F(LinkLabelTest, TheTestUsesTheOriginOfTheLastMoveAndTheCurrentSize) {
  const SIZE s = SizeOf(label);
  MoveAt(label, 0, 0, POINT{300, 300});
  // Moving the control during tracking changes nothing: the origin is the last move's.
  SetWindowPos(label->Handle(), nullptr, 200, 150, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  g_cursor = POINT{300 + s.cx, 300 + s.cy};  // the column and row past the edges
  label->Tick();
  EXPECT_TRUE(label->Tracking());
  // A narrower control makes the same point outside at the next tick.
  SetWindowPos(label->Handle(), nullptr, 0, 0, s.cx - 5, s.cy, SWP_NOMOVE | SWP_NOZORDER);
  label->Tick();
  EXPECT_FALSE(label->Tracking());
  EXPECT_EQ(Log(), L"Move Leave");
}

TEST_F(LinkLabelTest, HoverStylesAndColoursComeBackAsTheyWere) {
  struct Case {
    const wchar_t* name;
    bool baseUnderline, overBold, overItalic;
    bool hoverBold, hoverItalic, afterUnderline;
  };
  const Case cases[] = {
      {L"plain", false, false, false, false, false, false},
      {L"bold and italic hover", false, true, true, true, true, false},
      // An underlined font (the start-scan links) keeps its underline after leaving.
      {L"underlined font", true, false, false, false, false, true},
  };
  for (const Case& c : cases) {
    ui::FontSpec f;
    f.underline = c.baseUnderline;
    label->SetFont(f);
    label->SetForeColor(RGB(0, 0, 128));  // OverColor follows: no colour change on hover
    label->SetOverBold(c.overBold);
    label->SetOverItalicize(c.overItalic);
    MoveAt(label, 1, 1, POINT{101, 101});
    label->Tick();
    EXPECT_TRUE(label->FontUnderline()) << c.name;
    EXPECT_EQ(label->FontBold(), c.hoverBold) << c.name;
    EXPECT_EQ(label->FontItalic(), c.hoverItalic) << c.name;
    EXPECT_EQ(label->ForeColor(), RGB(0, 0, 128)) << c.name;
    g_cursor = POINT{0, 0};
    label->Tick();
    EXPECT_EQ(label->FontUnderline(), c.afterUnderline) << c.name;
    EXPECT_FALSE(label->FontBold()) << c.name;
    EXPECT_FALSE(label->FontItalic()) << c.name;
  }

  // A hover colour of its own is taken back on leaving; a colour the host writes during the hover
  // (the option links) stays.
  label->SetOverColor(RGB(255, 0, 0));
  MoveAt(label, 1, 1, POINT{101, 101});
  label->Tick();
  EXPECT_EQ(label->ForeColor(), RGB(255, 0, 0));
  g_cursor = POINT{0, 0};
  label->Tick();
  EXPECT_EQ(label->ForeColor(), RGB(0, 0, 128));
  label->MouseMove = [this](short&, short&, float&, float&) { label->SetForeColor(RGB(0, 128, 0)); };
  MoveAt(label, 1, 1, POINT{101, 101});
  label->Tick();
  g_cursor = POINT{0, 0};
  label->Tick();
  EXPECT_EQ(label->ForeColor(), RGB(0, 128, 0));
}

TEST_F(LinkLabelTest, AutoSizeFollowsTheWritersAndAHostResizeStretchesTheLabel) {
  label->SetAutoSize(true);
  const SIZE first = SizeOf(label);
  const RECT r = label->LabelRect();
  EXPECT_EQ(first.cx, r.right);
  EXPECT_EQ(first.cy, r.bottom);
  label->SetCaption(L"A much longer caption than before");
  EXPECT_GT(SizeOf(label).cx, first.cx);
  EXPECT_EQ(SizeOf(label).cy, first.cy);

  // With word wrap the width stays and the height takes the wrapped lines.
  SetWindowPos(label->Handle(), nullptr, 0, 0, 40, 10, SWP_NOMOVE | SWP_NOZORDER);
  label->SetWordWrap(true);
  EXPECT_EQ(SizeOf(label).cx, 40);
  EXPECT_GT(SizeOf(label).cy, first.cy);

  // Without AutoSize a caption leaves the size alone and a resize stretches the label.
  label->SetAutoSize(false);
  SetWindowPos(label->Handle(), nullptr, 0, 0, 150, 30, SWP_NOMOVE | SWP_NOZORDER);
  label->SetCaption(L"x");
  EXPECT_EQ(SizeOf(label).cx, 150);
  EXPECT_EQ(label->LabelRect().right, 150);
  EXPECT_EQ(label->LabelRect().bottom, 30);
}

TEST_F(LinkLabelTest, PropertiesLoadWithoutRegardToCaseAndTheSingleFontValuesWin) {
  ui::FontSpec stored;
  stored.name = L"Tahoma";
  stored.points = 8.25;
  stored.weight = FW_BOLD;
  PropertyBag bag;
  bag.Set(L"caption", std::wstring(L"Registry Cleaner"))
      .Set(L"FONT", stored)
      .Set(L"fontname", std::wstring(L"Tahoma"))
      .Set(L"FontSize", 8.25)
      .Set(L"backstyle", 0)
      .Set(L"MousePointer", 99);
  LinkLabel* loaded = LinkLabel::Create(host, 7, 10, 10, 100, 20, &bag, L"lblTool");
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->Caption(), L"Registry Cleaner");
  EXPECT_EQ(loaded->BackStyle(), 0);
  EXPECT_EQ(loaded->MousePointer(), 99);
  EXPECT_FALSE(loaded->FontBold());  // no FontBold stored: its load default wins over Font
  EXPECT_EQ(loaded->FontName(), L"Tahoma");
  EXPECT_FLOAT_EQ(loaded->FontSize(), 8.25f);

  // A missing name takes its load default; FontName and FontSize are always stored.
  PropertyBag empty;
  LinkLabel* bare = LinkLabel::Create(host, 8, 10, 40, 100, 20, &empty, L"lblBare");
  ASSERT_TRUE(bare);
  EXPECT_EQ(bare->Caption(), L"lblBare");
  EXPECT_EQ(bare->FontName(), L"MS Sans Serif");
  EXPECT_FLOAT_EQ(bare->FontSize(), 8.0f);
  PropertyBag saved;
  bare->WriteProperties(saved);
  EXPECT_TRUE(saved.Has(L"FontName"));
  EXPECT_TRUE(saved.Has(L"FontSize"));
  EXPECT_FALSE(saved.Has(L"Caption"));
}

TEST_F(LinkLabelTest, WritersRefuseBadValuesAndEnabledAlwaysRaises) {
  std::vector<std::wstring> changed;
  label->PropertyChanged = [&](const wchar_t* name) { changed.push_back(name); };
  EXPECT_FALSE(label->SetAlignment(3));
  EXPECT_FALSE(label->SetBackStyle(70000));
  EXPECT_FALSE(label->SetMousePointer(100));
  EXPECT_TRUE(changed.empty());
  EXPECT_TRUE(label->SetAlignment(2));
  label->SetForeColor(RGB(1, 2, 3));
  EXPECT_EQ(label->OverColor(), RGB(1, 2, 3));
  EXPECT_EQ(changed, (std::vector<std::wstring>{L"Alignment", L"ForeColor", L"OverColor"}));

  label->SetEnabled(true);
  label->SetEnabled(true);
  label->SetEnabled(false);
  EXPECT_EQ(Log(), L"Enabled1 Enabled1 Enabled0");
  EXPECT_FALSE(IsWindowEnabled(label->Handle()));
}

TEST_F(LinkLabelTest, ClickNeedsPressAndReleaseOverTheLabel) {
  const HWND h = label->Handle();
  SendMessageW(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  SendMessageW(h, WM_LBUTTONUP, 0, MAKELPARAM(6, 5));
  EXPECT_EQ(Log(), L"Down1 Up1 Click");
  log.clear();
  SendMessageW(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  SendMessageW(h, WM_LBUTTONUP, 0, MAKELPARAM(-20, 5));  // released beside it
  SendMessageW(h, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(5, 5));
  SendMessageW(h, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  SendMessageW(h, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(5, 5));
  SendMessageW(h, WM_RBUTTONUP, 0, MAKELPARAM(5, 5));
  EXPECT_EQ(Log(), L"Down1 Up1 DblClick Up1 Down2 Up2");
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(LinkLabelTest, TransparentShowsTheParentOpaqueItsBackColourAndTheCursorIsAHand) {
  label->SetCaption(L"");
  testsupport::OffscreenCanvas canvas(20, 10, RGB(1, 2, 3));
  label->SetBackStyle(0);
  SendMessageW(label->Handle(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.Dc()), PRF_CLIENT);
  EXPECT_EQ(canvas.At(3, 3), GetSysColor(COLOR_WINDOW));
  label->SetBackStyle(1);
  label->SetBackColor(RGB(200, 10, 20));
  SendMessageW(label->Handle(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.Dc()), PRF_CLIENT);
  EXPECT_EQ(canvas.At(3, 3), RGB(200, 10, 20));

  SendMessageW(label->Handle(), WM_SETCURSOR, reinterpret_cast<WPARAM>(label->Handle()),
               MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
  EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_HAND));
}

// The real pointer and the real 5 ms timer, on the shared display.
TEST_F(LinkLabelTest, RealPointerHoversAndLeaves) {
  LinkLabel::SetCursorSource(nullptr);
  RECT r;
  GetWindowRect(label->Handle(), &r);
  SetCursorPos((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  const auto pumpUntil = [](auto done) {
    const ULONGLONG end = GetTickCount64() + 3000;
    while (!done() && GetTickCount64() < end) testsupport::PumpFor(10);
    return done();
  };
  EXPECT_TRUE(pumpUntil([&] { return label->FontUnderline(); }));
  SetCursorPos(r.right + 200, r.bottom + 200);
  EXPECT_TRUE(pumpUntil([&] { return !label->Tracking(); }));
  EXPECT_FALSE(label->FontUnderline());
  EXPECT_EQ(std::count(log.begin(), log.end(), L"Leave"), 1);
  LinkLabel::SetCursorSource([] { return g_cursor; });
}
