// What windows share beside the base: the font cache, the label colour table, tool tips, the
// control table and the close that waits for running work.
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "ui/control_table.h"
#include "ui/deferred_close.h"
#include "ui/fonts.h"
#include "ui/gdi.h"
#include "ui/label_colours.h"
#include "ui/tool_tips.h"
#include "ui/twips.h"
#include "ui/window.h"

namespace {

// An unshown STATIC popup that serves as a parent for the controls under test.
HWND Popup() {
  return CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr, nullptr, nullptr);
}

// The id passed as HMENU becomes the child's control id, which GetDlgItem looks up.
HWND Label(HWND parent, int id) {
  return CreateWindowExW(0, L"STATIC", L"", WS_CHILD, 0, 0, 50, 20, parent,
                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
}

// Reads a brush's colour back through its LOGBRUSH.
COLORREF BrushColour(HBRUSH brush) {
  LOGBRUSH lb{};
  GetObjectW(brush, sizeof(lb), &lb);
  return lb.lbColor;
}

}  // namespace

TEST(FontCache, MakesEachDescribedFontOnceAndFreesThemWithItself) {
  HFONT bold = nullptr;
  {
    ui::FontCache cache;
    ui::FontSpec plain;
    ui::FontSpec heavy;
    heavy.weight = FW_BOLD;
    // A default FontSpec; the face name checked below is the one a default spec gives.
    HFONT a = cache.Get(plain);
    bold = cache.Get(heavy);
    ASSERT_TRUE(a && bold);
    EXPECT_NE(a, bold);
    EXPECT_EQ(cache.Get(plain), a);
    EXPECT_EQ(cache.Get(heavy), bold);
    ui::FontSpec clear = plain;
    clear.quality = CLEARTYPE_QUALITY;
    // Changing only the quality still makes a new font, which gives the third cache entry.
    EXPECT_NE(cache.Get(clear), a) << "every field of the description is part of the key";
    EXPECT_EQ(cache.Size(), 3u);
    EXPECT_EQ(ui::FontSpecOf(bold).weight, FW_BOLD);
    EXPECT_EQ(ui::FontSpecOf(bold).name, L"Tahoma");
  }
  // GetObjectType returns 0 for a deleted object, so the font went when the cache did.
  EXPECT_EQ(GetObjectType(bold), 0u) << "the cache's fonts go with it";
}

TEST(LabelColours, AnswersEachLabelWithItsOwnTheParentsOrTheDefaultColours) {
  HWND parent = Popup();
  HWND panel = Label(parent, 1);
  HWND plain = Label(parent, 2), own = Label(parent, 3), inPanel = Label(panel, 4), clear = Label(parent, 5);
  // The default text colour, then the default back colour, used when a label has nothing of its
  // own.
  ui::LabelColours colours(RGB(1, 2, 3), RGB(255, 255, 255));
  colours.SetText(own, RGB(200, 0, 0));
  colours.SetBack(own, RGB(0, 0, 128));
  // Sets the back colour for labels whose parent is panel, which covers inPanel.
  colours.SetParentBack(panel, RGB(222, 231, 245));
  colours.SetTransparent(clear);

  ui::WindowDC screen;
  ui::MemoryDC dc(CreateCompatibleDC(screen));
  struct Case {
    HWND label;
    COLORREF text, back;
  };
  const Case cases[] = {{plain, RGB(1, 2, 3), RGB(255, 255, 255)},
                        {own, RGB(200, 0, 0), RGB(0, 0, 128)},
                        {inPanel, RGB(1, 2, 3), RGB(222, 231, 245)}};
  for (const Case& c : cases) {
    HBRUSH brush = colours.Answer(dc, c.label);
    EXPECT_EQ(GetTextColor(dc), c.text);
    // Every answer draws the text on a transparent background; the returned brush fills the back.
    EXPECT_EQ(GetBkMode(dc), TRANSPARENT);
    EXPECT_EQ(BrushColour(brush), c.back);
  }
  // The same colour gives the same brush each time, kept by the table.
  EXPECT_EQ(colours.Answer(dc, own), colours.Answer(dc, own)) << "one brush per colour, kept";
  // A transparent label gets the stock null brush, so the parent's painting shows through.
  EXPECT_EQ(colours.Answer(dc, clear), static_cast<HBRUSH>(GetStockObject(NULL_BRUSH)));
  DestroyWindow(parent);
}

namespace {

// A painted parent whose labels take their colours from one table.
class LabelHost : public ui::Window<LabelHost> {
 public:
  static ui::WindowClass Class() { return ui::WindowClass{L"KitLabelHost"}; }
  // White text on black, unless a label sets its own colours.
  ui::LabelColours colours{RGB(255, 255, 255), RGB(0, 0, 0)};

 private:
  friend class ui::Window<LabelHost>;
  LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
    // For WM_CTLCOLORSTATIC, wp is the label's DC and lp the label; the brush returned fills its
    // back.
    if (msg == WM_CTLCOLORSTATIC) return reinterpret_cast<LRESULT>(colours.Answer(reinterpret_cast<HDC>(wp), reinterpret_cast<HWND>(lp)));
    return Default(msg, wp, lp);
  }
  // The green fill is what textPixels treats as background.
  void OnPaint(HDC dc) {
    RECT rc;
    GetClientRect(hwnd_, &rc);
    ui::Brush green = ui::SolidBrush(RGB(0, 128, 0));
    FillRect(dc, &rc, green);
  }
};

// Dispatches every queued message without waiting, so pending paints are done.
void Pump() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
}

}  // namespace

TEST(LabelColours, ATransparentLabelsNewTextReplacesTheOldOne) {
  LabelHost* host = LabelHost::Create(std::make_unique<LabelHost>(),
                                      ui::Placement{nullptr, 0, 1000, 900, 200, 40, WS_POPUP | WS_VISIBLE});
  ASSERT_NE(host, nullptr);
  // Sixteen wide letters reach well past x = 40 in a 200-pixel label.
  HWND label = CreateWindowExW(0, L"STATIC", L"WWWWWWWWWWWWWWWW", WS_CHILD | WS_VISIBLE, 0, 0, 200, 40, host->hwnd(),
                               nullptr, nullptr, nullptr);
  host->colours.SetTransparent(label);
  UpdateWindow(host->hwnd());
  Pump();
  // Counts the non-green pixels of the label from column fromX to its right edge.
  const auto textPixels = [label](int fromX) {
    ui::WindowDC dc(label);
    int count = 0;
    for (int y = 0; y < 40; ++y)
      for (int x = fromX; x < 200; ++x)
        if (GetPixel(dc, x, y) != RGB(0, 128, 0)) ++count;
    return count;
  };
  ASSERT_GT(textPixels(40), 0) << "the long text shows past its first letters";
  SetWindowTextW(label, L".");
  Pump();
  // With a transparent label, the parent's green must cover the old glyphs when the text changes.
  EXPECT_EQ(textPixels(40), 0) << "nothing of the old text is left beside the new one";
  DestroyWindow(host->hwnd());
}

TEST(ToolTips, OneTipPerControlAndAnEmptyTextRemovesIt) {
  HWND parent = Popup();
  HWND a = Label(parent, 1), b = Label(parent, 2);
  ui::ToolTips tips;
  ASSERT_TRUE(tips.Create(parent));
  tips.Set(a, L"first");
  // Setting a control again replaces its text and still keeps one tip for it.
  tips.Set(a, L"first, again");
  tips.Set(b, L"second");
  EXPECT_EQ(tips.Count(), 2);
  // An empty text removes a's tip, leaving b's alone.
  tips.Set(a, L"");
  EXPECT_EQ(tips.Count(), 1);
  HWND window = tips.hwnd();
  DestroyWindow(parent);
  EXPECT_FALSE(IsWindow(window)) << "the tips go with their owner";
}

TEST(ControlTable, CreatesPlacesColoursAndCaptionsEveryRow) {
  HWND parent = Popup();
  ui::FontSpec small;
  ui::FontSpec bold;
  bold.weight = FW_BOLD;
  const ui::ControlRow rows[] = {
      {10, ui::ControlKind::Label, 120, 240, 1440, 300, small, RGB(128, 0, 0), 7, 8},
      {11, ui::ControlKind::LinkLabel, 0, 600, 720, 240, bold, ui::kNoColour, 9, 0},
      {12, ui::ControlKind::Custom, 1440, 0, 720, 720, small, ui::kNoColour, 0, 8, false},
  };
  ui::FontCache fonts;
  ui::LabelColours colours(RGB(0, 0, 0), RGB(255, 255, 255));
  ui::ToolTips tips;
  tips.Create(parent);
  std::vector<int> custom;
  // Holds the parent and the shared caches; the lambda makes Custom rows and must give the control
  // the row's id so GetDlgItem finds it.
  ui::ControlHost host{parent, &fonts, &colours, &tips, [&](HWND p, const ui::ControlRow& row) {
                         custom.push_back(row.id);
                         return CreateWindowExW(0, L"BUTTON", L"", WS_CHILD | (row.visible ? WS_VISIBLE : 0), 0, 0,
                                                1, 1, p, reinterpret_cast<HMENU>(static_cast<INT_PTR>(row.id)),
                                                nullptr, nullptr);
                       }};
  ui::CreateControls(rows, host);
  // Captions come from this callback: entries 7 and 9 become "entry 7" and "entry 9".
  ui::SetCaptions(rows, host, [](int entry) { return L"entry " + std::to_wstring(entry); });

  // Only the Custom row goes to the factory.
  EXPECT_EQ(custom, std::vector<int>{12});
  HWND label = GetDlgItem(parent, 10), link = GetDlgItem(parent, 11), button = GetDlgItem(parent, 12);
  ASSERT_TRUE(label && link && button);
  RECT r{};
  GetWindowRect(label, &r);
  // Converts the screen rectangle into the parent's client coordinates.
  MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
  // Position and width are given in twips and converted per axis.
  EXPECT_EQ(r.left, ui::TwipsToPixelsX(120));
  EXPECT_EQ(r.top, ui::TwipsToPixelsY(240));
  EXPECT_EQ(r.right - r.left, ui::TwipsToPixelsX(1440));
  // A link label is given SS_NOTIFY.
  EXPECT_TRUE(GetWindowLongPtrW(link, GWL_STYLE) & SS_NOTIFY);
  EXPECT_FALSE(IsWindowVisible(button) || (GetWindowLongPtrW(button, GWL_STYLE) & WS_VISIBLE));
  EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0)), fonts.Get(small));
  EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageW(link, WM_GETFONT, 0, 0)), fonts.Get(bold));
  EXPECT_EQ(fonts.Size(), 2u) << "rows of one font share it";
  EXPECT_EQ(colours.Text(label), RGB(128, 0, 0));
  // kNoColour leaves the table's default text colour.
  EXPECT_EQ(colours.Text(link), RGB(0, 0, 0));
  wchar_t text[32] = {};
  GetWindowTextW(label, text, 32);
  EXPECT_STREQ(text, L"entry 7");
  GetWindowTextW(link, text, 32);
  EXPECT_STREQ(text, L"entry 9");
  EXPECT_EQ(tips.Count(), 2);
  // RowOf finds a row by id, or returns null when no row has it.
  EXPECT_EQ(ui::RowOf(rows, 11), &rows[1]);
  EXPECT_EQ(ui::RowOf(rows, 99), nullptr);
  DestroyWindow(parent);
}

TEST(DeferredClose, ClosesOnceWhenTheLastRunningWorkHasEnded) {
  int closes = 0;
  bool othersBusy = false;
  // The first callback closes; the second reports whether other work is still running.
  ui::DeferredClose close([&] { ++closes; }, [&] { return othersBusy; });

  EXPECT_TRUE(close.Request()) << "nothing runs: at once";
  EXPECT_EQ(closes, 1);

  {
    // Work objects nest, and a close requested inside them waits for the last one to end.
    ui::DeferredClose::Work outer(close);
    {
      ui::DeferredClose::Work inner(close);
      // While work runs, Request returns false and leaves the close pending.
      EXPECT_FALSE(close.Request());
      EXPECT_TRUE(close.Pending());
    }
    EXPECT_EQ(closes, 1) << "outer work still runs";
  }
  EXPECT_EQ(closes, 2);
  EXPECT_FALSE(close.Pending());

  // When only the other work is busy, the close waits for WorkEnded notices; the first one that
  // finds nothing busy closes, and later notices do nothing.
  othersBusy = true;
  EXPECT_FALSE(close.Request());
  close.WorkEnded();
  EXPECT_EQ(closes, 2) << "a repair elsewhere still runs";
  othersBusy = false;
  close.WorkEnded();
  close.WorkEnded();
  EXPECT_EQ(closes, 3) << "closed once, not per notice";

  // Begin and end with no close requested never close.
  close.BeginWork();
  close.EndWork();
  EXPECT_EQ(closes, 3) << "work that ends with no close asked closes nothing";
}
