// The window base: binding at creation, who deletes the object, the guard around handlers, paint
// through OnPaint, and one registration per class.
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <stdexcept>

#include "ui/gdi.h"
#include "ui/window.h"

namespace {

// g_alive counts live Probe objects and g_deleted counts destructor runs; SetUp resets both to
// zero.
int g_alive = 0;
int g_deleted = 0;

// Records what it saw; throws or fails creation on request.
class Probe : public ui::Window<Probe> {
 public:
  Probe() { ++g_alive; }
  ~Probe() {
    --g_alive;
    ++g_deleted;
  }
  // The class name under which Probe windows are registered; Register and Create use it.
  static ui::WindowClass Class() { return ui::WindowClass{L"KitProbe"}; }

  HWND boundAtCreate = nullptr;
  bool failCreate = false;

  LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
      case WM_CREATE:
        // hwnd_ is already set while WM_CREATE is handled, which the first test checks.
        boundAtCreate = hwnd_;
        // Returning -1 from WM_CREATE makes window creation fail.
        return failCreate ? -1 : 0;
      case WM_APP:
        // A handler fault; NoExceptionLeavesTheProcedure expects the send to return 0 and the
        // window to keep working.
        throw std::runtime_error("handler fault");
      case WM_APP + 1:
        return 42;
      default:
        return Default(msg, wp, lp);
    }
  }
};

// A second base before the window's: the object does not start where its window base does.
struct Elsewhere {
  virtual ~Elsewhere() = default;
  // Gives Elsewhere a non-empty layout, so the Window<Painter> part sits at an offset inside
  // Painter.
  int padding[4] = {};
};

// Paints its whole client area in one colour; counts paints. Its handlers are private, as a
// window's usually are.
class Painter : public Elsewhere, public ui::Window<Painter> {
 public:
  static ui::WindowClass Class() { return ui::WindowClass{L"KitPainter"}; }
  COLORREF colour = RGB(10, 200, 30);
  int paints = 0;
  bool throwInPaint = false;

 private:
  // Lets the base call the private HandleMessage and OnPaint.
  friend class ui::Window<Painter>;
  LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp) { return Default(msg, wp, lp); }
  // Runs for WM_PAINT and for WM_PRINTCLIENT; paints counts each call.
  void OnPaint(HDC dc) {
    ++paints;
    if (throwInPaint) throw std::runtime_error("paint fault");
    RECT rc;
    GetClientRect(hwnd_, &rc);
    ui::Brush b = ui::SolidBrush(colour);
    FillRect(dc, &rc, b);
  }
};

// Shown ones stay in a corner where no other test program reads the screen.
ui::Placement Popup(int w = 40, int h = 30) { return ui::Placement{nullptr, 0, 1200, 960, w, h, WS_POPUP}; }

class WindowKit : public testing::Test {
 protected:
  void SetUp() override {
    g_alive = 0;
    g_deleted = 0;
  }
};

}  // namespace

TEST_F(WindowKit, BindsAtCreationAndFindsOnlyItsOwnWindows) {
  // Create takes over the object and returns a plain pointer that stays valid while the window
  // lives.
  Probe* p = Probe::Create(std::make_unique<Probe>(), Popup());
  ASSERT_TRUE(p);
  HWND h = p->hwnd();
  EXPECT_EQ(p->boundAtCreate, h) << "the object knows its window before WM_CREATE";
  EXPECT_EQ(Probe::FromHandle(h), p);
  EXPECT_EQ(SendMessageW(h, WM_APP + 1, 0, 0), 42);

  HWND stranger = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(Probe::FromHandle(stranger), nullptr);
  // FromHandle checks the window's kit type, not just whether an object is bound to it.
  EXPECT_EQ(Painter::FromHandle(h), nullptr) << "another kit type's window is not a Probe";
  EXPECT_EQ(Probe::FromHandle(nullptr), nullptr);
  DestroyWindow(stranger);
  DestroyWindow(h);
  // Once the window is destroyed, its handle no longer finds the object.
  EXPECT_EQ(Probe::FromHandle(h), nullptr);
}

TEST_F(WindowKit, AWindowOwnedObjectGoesWithItsWindow) {
  Probe* p = Probe::Create(std::make_unique<Probe>(), Popup());
  ASSERT_TRUE(p);
  // Objects made through Create belong to their window, so DestroyWindow deletes them.
  EXPECT_EQ(p->owner(), ui::Owner::Window);
  EXPECT_EQ(g_alive, 1);
  DestroyWindow(p->hwnd());
  EXPECT_EQ(g_alive, 0);
  EXPECT_EQ(g_deleted, 1);
}

TEST_F(WindowKit, ACallerOwnedObjectOutlivesItsWindowAndTakesALiveOneAlong) {
  {
    // CreateFor on an object the caller holds marks it as caller-owned.
    Probe kept;
    ASSERT_TRUE(kept.CreateFor(Popup()));
    EXPECT_EQ(kept.owner(), ui::Owner::Caller);
    HWND h = kept.hwnd();
    DestroyWindow(h);
    EXPECT_EQ(g_alive, 1) << "the window does not delete what the caller owns";
    EXPECT_EQ(kept.hwnd(), nullptr);
  }
  EXPECT_EQ(g_alive, 0);

  auto owned = std::make_unique<Probe>();
  ASSERT_TRUE(owned->CreateFor(Popup()));
  HWND h = owned->hwnd();
  // Deleting the object destroys its window. g_deleted reaches 2, counting kept and owned, with no
  // second delete from the window.
  owned.reset();
  EXPECT_FALSE(IsWindow(h)) << "deleting the object destroys its window";
  EXPECT_EQ(g_deleted, 2) << "and the window does not delete it a second time";
}

TEST_F(WindowKit, AFailedCreationDeletesTheObjectOnce) {
  auto refused = std::make_unique<Probe>();
  refused->failCreate = true;
  // A refused WM_CREATE makes Create return null and deletes the object exactly once.
  EXPECT_EQ(Probe::Create(std::move(refused), Popup()), nullptr);
  EXPECT_EQ(g_alive, 0);
  EXPECT_EQ(g_deleted, 1);

  // A class name another procedure already holds binds nothing of ours.
  WNDCLASSW foreign{};
  foreign.lpfnWndProc = DefWindowProcW;
  foreign.hInstance = GetModuleHandleW(nullptr);
  foreign.lpszClassName = L"KitForeignClass";
  ASSERT_TRUE(RegisterClassW(&foreign));
  // The class name is already registered with DefWindowProcW, so no Probe gets bound; Create fails
  // and deletes the second object.
  EXPECT_EQ(Probe::Create(std::make_unique<Probe>(), Popup(), ui::WindowClass{L"KitForeignClass"}), nullptr);
  EXPECT_EQ(g_alive, 0);
  EXPECT_EQ(g_deleted, 2);
}

TEST_F(WindowKit, NoExceptionLeavesTheProcedure) {
  Probe* p = Probe::Create(std::make_unique<Probe>(), Popup());
  ASSERT_TRUE(p);
  // The exception is caught inside the procedure, and the send returns 0.
  EXPECT_EQ(SendMessageW(p->hwnd(), WM_APP, 0, 0), 0);
  EXPECT_EQ(SendMessageW(p->hwnd(), WM_APP + 1, 0, 0), 42) << "the window goes on after a fault";
  DestroyWindow(p->hwnd());

  Painter* painter = Painter::Create(std::make_unique<Painter>(), Popup());
  ASSERT_TRUE(painter);
  painter->throwInPaint = true;
  ShowWindow(painter->hwnd(), SW_SHOWNA);
  UpdateWindow(painter->hwnd());
  EXPECT_GE(painter->paints, 1);
  // A FALSE from GetUpdateRect means the window was validated even though OnPaint threw.
  EXPECT_FALSE(GetUpdateRect(painter->hwnd(), nullptr, FALSE)) << "a failed paint still ends the paint";
  DestroyWindow(painter->hwnd());
}

TEST_F(WindowKit, PaintPrintAndEraseAllGoThroughOnPaint) {
  Painter* painter = Painter::Create(std::make_unique<Painter>(), Popup(40, 30));
  ASSERT_TRUE(painter);
  HWND h = painter->hwnd();
  EXPECT_EQ(Painter::FromHandle(h), painter);

  ShowWindow(h, SW_SHOWNA);
  UpdateWindow(h);
  EXPECT_GE(painter->paints, 1);

  ui::WindowDC screen;
  ui::MemoryDC mem(CreateCompatibleDC(screen));
  ui::Bitmap bmp(CreateCompatibleBitmap(screen, 40, 30));
  ui::SelectScope select(mem, bmp);
  const int before = painter->paints;
  // WM_PRINTCLIENT paints into the memory bitmap through OnPaint; pixel 20,15 lies inside the 40
  // by 30 client area.
  SendMessageW(h, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(mem.get()), PRF_CLIENT);
  EXPECT_EQ(painter->paints, before + 1);
  EXPECT_EQ(GetPixel(mem, 20, 15), RGB(10, 200, 30));
  // Erasing is left to OnPaint: the message returns 1 without painting.
  EXPECT_EQ(SendMessageW(h, WM_ERASEBKGND, reinterpret_cast<WPARAM>(mem.get()), 0), 1) << "nothing to erase";
  DestroyWindow(h);
}

TEST_F(WindowKit, AClassIsRegisteredOnce) {
  const ATOM first = Probe::Register();
  ASSERT_NE(first, 0);
  // A second Register returns the same atom rather than registering again.
  EXPECT_EQ(Probe::Register(), first);
  // Registering the same name with another procedure fails with 0.
  EXPECT_EQ(ui::RegisterWindowClass(Probe::Class(), DefWindowProcW), 0)
      << "the name is taken by the kit's procedure";
  Probe* a = Probe::Create(std::make_unique<Probe>(), Popup());
  Probe* b = Probe::Create(std::make_unique<Probe>(), Popup());
  ASSERT_TRUE(a && b);
  EXPECT_EQ(GetClassWord(a->hwnd(), GCW_ATOM), first);
  EXPECT_EQ(GetClassWord(b->hwnd(), GCW_ATOM), first);
  DestroyWindow(a->hwnd());
  DestroyWindow(b->hwnd());
}
