// The kit's check list against real input: what the user does to a row, and whether its check
// turns over; the boxes and the selected row it draws.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

#include "support/host_window.h"
#include "support/list_clicks.h"
#include "support/offscreen_canvas.h"
#include "ui/check_list_view.h"

namespace {

// A model of three rows for the list under test; the tests read and rewrite `checked` directly and
// compare it before and after each gesture.
class Rows : public ui::CheckListModel {
 public:
  // One entry per row; RowCount follows its size, so assigning 500 entries gives a 500-row model
  // once the list is synced again.
  std::vector<bool> checked = std::vector<bool>(3, false);
  int toggles = 0;
  std::size_t RowCount() const override { return checked.size(); }
  // The text is built into a member and returned by reference, so each returned reference holds
  // only until the next CellText call.
  const std::wstring& CellText(std::size_t row, int column) override {
    text_ = L"row " + std::to_wstring(row) + L" column " + std::to_wstring(column);
    return text_;
  }
  int RowIcon(std::size_t) const override { return I_IMAGENONE; }
  bool RowChecked(std::size_t row) const override { return checked[row]; }
  // Flips the row's entry and always reports success; a toggle of the wrong row shows as a change
  // in the compared vector.
  bool ToggleRow(std::size_t row) override {
    checked[row] = !checked[row];
    ++toggles;
    return true;
  }
  // Only row 1 draws green text, RGB(0, 128, 0); the draw test finds it by its green channel
  // exceeding red and blue by more than 40 (128 against 0 and 0).
  COLORREF RowTextColour(std::size_t row) const override { return row == 1 ? RGB(0, 128, 0) : CLR_DEFAULT; }

 private:
  std::wstring text_;
};

// Set only after Create succeeds and cleared in TearDown, so notifications sent while the list is
// created, or after the fixture ends, fall through to DefWindowProcW.
ui::CheckListView* g_list = nullptr;
// Host procedure: each WM_NOTIFY goes to the list's Notify first, and when it reports the message
// handled its result is returned instead of the default one.
LRESULT CALLBACK ForwardingProc(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == WM_NOTIFY && g_list) {
    LRESULT result = 0;
    if (g_list->Notify(reinterpret_cast<NMHDR*>(l), &result)) return result;
  }
  return DefWindowProcW(h, m, w, l);
}

class CheckListTest : public testing::Test {
 protected:
  // The order matters: the list-view classes are registered before Create, the model is attached
  // before Create, and the three 130-pixel columns (390 of the 420-pixel width) exist before Sync
  // fills the rows.
  void SetUp() override {
    INITCOMMONCONTROLSEX icc{sizeof(icc), ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&icc);
    host_ = testsupport::MakeHostWindow(ui::Placement{nullptr, 0, 0, 0, 420, 200, WS_POPUP | WS_VISIBLE},
                                        ForwardingProc);
    ASSERT_NE(host_, nullptr);
    list_.Attach(&rows_);
    // Fails the test at once when the list window cannot be made, before g_list would point at it.
    ASSERT_NE(list_.Create(host_, 7, nullptr, WS_VISIBLE, 0), nullptr);
    g_list = &list_;
    MoveWindow(list_.hWnd(), 0, 0, 420, 200, TRUE);
    for (int c = 0; c < 3; ++c) {
      LVCOLUMNW col{};
      col.mask = LVCF_WIDTH;
      col.cx = 130;
      ListView_InsertColumn(list_.hWnd(), c, &col);
    }
    list_.Sync();
    // Paints now, so hit tests and captures in the tests see laid-out rows.
    UpdateWindow(list_.hWnd());
  }
  void TearDown() override {
    g_list = nullptr;
    DestroyWindow(host_);
  }
  HWND List() const { return list_.hWnd(); }
  // Box and Text give client points of a row's check box and of a column's text; Post sends a
  // mouse message at such a point.
  POINT Box(int position) const { return testsupport::CheckBoxPoint(List(), position); }
  POINT Text(int position, int column) const { return testsupport::TextPoint(List(), position, column); }
  void Post(UINT msg, WPARAM wp, POINT at) { testsupport::PostAt(List(), msg, wp, at); }

  HWND host_ = nullptr;
  Rows rows_;
  ui::CheckListView list_;
};

}  // namespace

TEST_F(CheckListTest, OnlyTheBoxSpaceAndTheOwnersCommandsTurnACheckOver) {
  LVHITTESTINFO hit{};
  // Precondition for the click cases: the point used as "the box" must hit row 1's state icon and
  // not its label, or a click there would test nothing about the box.
  hit.pt = Box(1);
  ASSERT_EQ(ListView_HitTest(List(), &hit), 1);
  ASSERT_EQ(hit.flags & LVHT_ONITEM, static_cast<UINT>(LVHT_ONITEMSTATEICON)) << "the point is on the box";

  enum class Where { Box, FirstText, OtherText, None };
  enum class Gesture { Click, RightClick, DoubleClick, ReleaseOnly, Space, ArrowDown };
  struct Case {
    const char* what;
    Where where;
    Gesture gesture;
    bool toggles;
  };
  const Case cases[] = {
      {"left click on the box", Where::Box, Gesture::Click, true},
      {"left click on the first column's text", Where::FirstText, Gesture::Click, false},
      {"left click on another column's text", Where::OtherText, Gesture::Click, false},
      {"right click on the box", Where::Box, Gesture::RightClick, false},
      {"right click on the text", Where::OtherText, Gesture::RightClick, false},
      {"double click on the text", Where::OtherText, Gesture::DoubleClick, false},
      {"a release without its press (a closing box's click)", Where::Box, Gesture::ReleaseOnly, false},
      {"Space on the selected row", Where::None, Gesture::Space, true},
      {"selection by the keyboard", Where::None, Gesture::ArrowDown, false},
  };
  for (const Case& c : cases) {
    // The row under test is selected and focused first, as after a click on its text.
    ListView_SetItemState(List(), -1, 0, LVIS_SELECTED | LVIS_FOCUSED);
    ListView_SetItemState(List(), 1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    SetFocus(List());
    const std::vector<bool> before = rows_.checked;
    // Box and FirstText points lie on row 1; every other case uses column 2's text of row 1, and
    // the keyboard cases ignore the point.
    const POINT at = c.where == Where::Box ? Box(1) : c.where == Where::FirstText ? Text(1, 0) : Text(1, 2);
    switch (c.gesture) {
      case Gesture::Click:
        Post(WM_LBUTTONDOWN, MK_LBUTTON, at);
        Post(WM_LBUTTONUP, 0, at);
        break;
      case Gesture::RightClick:
        Post(WM_RBUTTONDOWN, MK_RBUTTON, at);
        Post(WM_RBUTTONUP, 0, at);
        break;
      case Gesture::DoubleClick:
        Post(WM_LBUTTONDOWN, MK_LBUTTON, at);
        Post(WM_LBUTTONUP, 0, at);
        // The order the system sends for a double click: press, release, double-click message,
        // release.
        Post(WM_LBUTTONDBLCLK, MK_LBUTTON, at);
        Post(WM_LBUTTONUP, 0, at);
        break;
      // A release with no press before it, as a box closing on its own click leaves one for the
      // list beneath.
      case Gesture::ReleaseOnly: Post(WM_LBUTTONUP, 0, at); break;
      case Gesture::Space:
        PostMessageW(List(), WM_KEYDOWN, VK_SPACE, 0);
        PostMessageW(List(), WM_KEYUP, VK_SPACE, 0);
        break;
      case Gesture::ArrowDown:
        PostMessageW(List(), WM_KEYDOWN, VK_DOWN, 0);
        PostMessageW(List(), WM_KEYUP, VK_DOWN, 0);
        break;
    }
    // Lets the posted messages run through the list before the checks.
    testsupport::PumpFor(60);
    std::vector<bool> expected = before;
    // Only row 1 may change, and only in the cases marked to toggle; for example Space turns row 1
    // from false to true.
    if (c.toggles) expected[1] = !expected[1];
    EXPECT_EQ(rows_.checked, expected) << c.what;
    EXPECT_EQ(rows_.checked[0], before[0]) << c.what << ": another row changed";
    EXPECT_EQ(rows_.checked[2], before[2]) << c.what << ": another row changed";
  }
}

// Printed, the list draws its rows' images itself; on screen it paints through its buffer and
// the images are blended after each line: both show the same.
class CheckListDrawTest : public CheckListTest, public testing::WithParamInterface<bool> {};

TEST_P(CheckListDrawTest, DrawsCheckedAndUncheckedBoxesAndKeepsASelectedRowsColour) {
  // true: paints through the window and copies the screen pixels; false: the list prints itself
  // into the canvas through WM_PRINTCLIENT.
  const bool onScreen = GetParam();
  // The model changed behind the list's back, so Refresh is needed before drawing: row 0 checked,
  // rows 1 and 2 unchecked, row 1 selected.
  rows_.checked = {true, false, false};
  ListView_SetItemState(List(), 1, LVIS_SELECTED, LVIS_SELECTED);
  list_.Refresh();
  RECT client;
  GetClientRect(List(), &client);
  testsupport::OffscreenCanvas canvas(client.right, client.bottom, RGB(255, 255, 255));
  if (onScreen) {
    UpdateWindow(List());
    HDC screen = GetDC(List());
    BitBlt(canvas.Dc(), 0, 0, client.right, client.bottom, screen, 0, 0, SRCCOPY);
    ReleaseDC(List(), screen);
  } else {
    SendMessageW(List(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.Dc()), PRF_CLIENT | PRF_ERASEBKGND);
  }
  // The tick is the only green of a box; a checked box shows it, an unchecked one does not.
  auto tickIn = [&](int position) {
    // Counts pixels within 40 of the tick's green in a 16 by 16 square centred on the row's box.
    const POINT box = Box(position);
    int green = 0;
    for (int y = box.y - 8; y < box.y + 8; ++y)
      for (int x = box.x - 8; x < box.x + 8; ++x)
        if (testsupport::OffscreenCanvas::Distance(canvas.At(x, y), RGB(33, 161, 33)) < 40) ++green;
    return green;
  };
  // More than 3 such pixels for the checked row, none at all for the unchecked one.
  EXPECT_GT(tickIn(0), 3) << "checked";
  EXPECT_EQ(tickIn(1), 0) << "unchecked";
  // The selected row's text keeps its green on the selection's light background: no pixel of
  // the system's selection colour.
  RECT row{};
  // The scan runs from the start of row 1's first text to the row's right edge, one pixel inside
  // the top, bottom and right, so edges and grid lines stay out.
  ListView_GetItemRect(List(), 1, &row, LVIR_BOUNDS);
  int highlight = 0, back = 0, text = 0;
  for (int y = row.top + 1; y < row.bottom - 1; ++y) {
    for (int x = Text(1, 0).x; x < row.right - 1; ++x) {
      const COLORREF p = canvas.At(x, y);
      // A pixel within 8 of the system highlight counts against the test; kSelectedBack must match
      // exactly.
      if (testsupport::OffscreenCanvas::Distance(p, GetSysColor(COLOR_HIGHLIGHT)) < 8) ++highlight;
      if (p == ui::CheckListView::kSelectedBack) ++back;
      if (GetGValue(p) > GetRValue(p) + 40 && GetGValue(p) > GetBValue(p) + 40) ++text;
    }
  }
  EXPECT_EQ(highlight, 0);
  EXPECT_GT(back, 0) << "the selection shows";
  EXPECT_GT(text, 0) << "the row's green text shows";
}

// Runs the draw test once printed (false) and once on screen (true).
INSTANTIATE_TEST_SUITE_P(PrintedAndOnScreen, CheckListDrawTest, testing::Bool());

// The list draws its edge and scroll bars itself, through a buffer: on screen they look as the
// system draws them for a plain list of the same size, rows, columns and scroll position.
TEST_F(CheckListTest, DrawsItsFrameAsTheSystemDoesForAPlainList) {
  // 500 rows overflow 190 pixels of height, and three 130-pixel columns overflow a width of 200,
  // so both lists get both scroll bars.
  rows_.checked.assign(500, false);
  ui::CheckListView framed;
  framed.Attach(&rows_);
  // Style of the plain reference list; with LVS_OWNERDATA an item count alone gives it rows, as
  // ListView_SetItemCountEx does below.
  const DWORD style = WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_SHOWSELALWAYS | LVS_SINGLESEL | LVS_OWNERDATA;
  HWND own = framed.Create(host_, 8, nullptr, WS_VISIBLE, WS_EX_CLIENTEDGE);
  HWND plain = CreateWindowExW(WS_EX_CLIENTEDGE, WC_LISTVIEWW, L"", style, 0, 0, 10, 10, host_, nullptr,
                               GetModuleHandleW(nullptr), nullptr);
  ASSERT_TRUE(own && plain);
  // The fixture's list spans the host and would lie over the two lists being captured.
  ShowWindow(List(), SW_HIDE);
  ListView_SetExtendedListViewStyle(plain, LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
  for (HWND list : {own, plain}) {
    // Side by side at x 0 and 210, each 200 by 190, the size of the canvases.
    MoveWindow(list, list == own ? 0 : 210, 0, 200, 190, TRUE);
    for (int c = 0; c < 3; ++c) {
      LVCOLUMNW col{};
      col.mask = LVCF_WIDTH;
      col.cx = 130;
      ListView_InsertColumn(list, c, &col);
    }
  }
  framed.Sync();
  ListView_SetItemCountEx(plain, 500, 0);
  for (HWND list : {own, plain}) {
    // Both lists get the same scroll position, row 250 in view and 60 pixels across, so the thumbs
    // sit away from the ends and must match too.
    ListView_EnsureVisible(list, 250, FALSE);
    ListView_Scroll(list, 60, 0);
    // RDW_FRAME with RDW_UPDATENOW redraws the non-client edge and bars before the capture.
    RedrawWindow(list, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  }
  // Without both bars the frame comparison below would cover only the edge.
  ASSERT_EQ(GetWindowLongW(own, GWL_STYLE) & (WS_HSCROLL | WS_VSCROLL), WS_HSCROLL | WS_VSCROLL) << "both bars show";
  // The window DC covers the whole window, edge and bars included, from the window's top-left
  // corner.
  auto frame = [](HWND list, testsupport::OffscreenCanvas& canvas) {
    HDC dc = GetWindowDC(list);
    BitBlt(canvas.Dc(), 0, 0, canvas.Width(), canvas.Height(), dc, 0, 0, SRCCOPY);
    ReleaseDC(list, dc);
  };
  testsupport::OffscreenCanvas mine(200, 190), theirs(200, 190);
  frame(own, mine);
  frame(plain, theirs);
  RECT client;
  GetClientRect(own, &client);
  POINT origin{0, 0};
  ClientToScreen(own, &origin);
  RECT window;
  GetWindowRect(own, &window);
  // Moves the client rectangle into window coordinates: the client origin in screen coordinates
  // minus the window's screen corner, so that only edge and bars are compared.
  OffsetRect(&client, origin.x - window.left, origin.y - window.top);
  // The corner between the two bars is left out: it is filled plain.
  SCROLLBARINFO v{sizeof(v)}, h{sizeof(h)};
  ASSERT_TRUE(GetScrollBarInfo(own, OBJID_VSCROLL, &v) && GetScrollBarInfo(own, OBJID_HSCROLL, &h));
  // The corner takes its columns from the vertical bar and its rows from the horizontal bar, in
  // screen coordinates, then is shifted to window coordinates.
  RECT corner{v.rcScrollBar.left, h.rcScrollBar.top, v.rcScrollBar.right, h.rcScrollBar.bottom};
  OffsetRect(&corner, -window.left, -window.top);
  int differ = 0, frameArea = 0;
  for (int y = 0; y < 190; ++y)
    for (int x = 0; x < 200; ++x) {
      if (PtInRect(&client, POINT{x, y}) || PtInRect(&corner, POINT{x, y})) continue;
      ++frameArea;
      if (testsupport::OffscreenCanvas::Distance(mine.At(x, y), theirs.At(x, y)) > 24) ++differ;
    }
  // More than 1900 compared pixels, ten full-height columns' worth, shows the bars were really in
  // the compared area.
  EXPECT_GT(frameArea, 190 * 10) << "the bars take room";
  EXPECT_EQ(differ, 0);
  DestroyWindow(plain);
}

// A fill with the redraw held still ends with the last row in view and the rows drawn.
TEST_F(CheckListTest, AHeldFillScrollsToTheLastRowWhenLetGo) {
  rows_.checked.assign(500, false);
  // The fill runs while redraw is held, and the scroll to the end must still hold once the hold is
  // released.
  list_.HoldRedraw(true);
  list_.Sync(true);
  list_.HoldRedraw(false);
  const int top = ListView_GetTopIndex(List()), page = ListView_GetCountPerPage(List());
  EXPECT_EQ(ListView_GetItemCount(List()), 500);
  EXPECT_GT(top, 0);
  // The last index is 499; with the top row plus a page of rows reaching it, the last row is in
  // view.
  EXPECT_GE(top + page, 499);
  RECT last{LVIR_BOUNDS};
  ASSERT_TRUE(ListView_GetItemRect(List(), 499, &last, LVIR_BOUNDS));
  RECT client;
  GetClientRect(List(), &client);
  // The last row lies wholly inside the client area, not cut by its bottom edge.
  EXPECT_LE(last.bottom, client.bottom);
}
