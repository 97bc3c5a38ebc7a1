/*
 * Turns each Layout() row into a window and records its handle, and a box also as itself, in
 * MadeControls. For each row it finds the parent (the window or an earlier box), converts twips to
 * pixels and creates the control of the row's kind with its look. Rows are handled in layout
 * order, and boxes are recorded as they are made, so a row whose parent box came later or failed
 * is skipped. Event handlers copy the ControlEvents and report clicks and frame requests through
 * it. A final pass sets the stacking order.
 */
#include "launcher/control_factory.h"

#include <algorithm>
#include <memory>

#include "controls/alpha_image_button.h"
#include "controls/ani_gif.h"
#include "controls/kit_button.h"
#include "controls/link_label.h"
#include "controls/styler_button.h"
#include "launcher/identity.h"
#include "launcher/launcher_box.h"
#include "launcher/launcher_layout.h"
#include "launcher/tool_start.h"
#include "platform/program_folder.h"
#include "ui/twips.h"

namespace launcher {

namespace {

// The border colour frames the please-wait box; the grey backs the minimise and close buttons.
constexpr COLORREF kSmallButtonBack = RGB(224, 224, 224), kPanelBorder = RGB(188, 245, 82);
constexpr COLORREF kLime = RGB(181, 238, 30);

// Layout rows are in twips. Horizontal measures (left, width) go through X, and vertical ones
// (top, height) through Y.
int X(int twips) { return ui::TwipsToPixelsX(twips); }
int Y(int twips) { return ui::TwipsToPixelsY(twips); }

// Indexed by id minus kHotSpot4, so kHotSpot4 to kHotSpot7 must be four consecutive ids in this
// order.
const wchar_t* const kHotSpotPictures[] = {L"quick1.png", L"quick2.png", L"quick3.png", L"quick4.png"};

const wchar_t* PictureOf(int id) {
  if (id == kTurboPicture) return L"turbo.png";
  if (id >= kHotSpot4 && id <= kHotSpot7) return kHotSpotPictures[id - kHotSpot4];
  if (const wchar_t* tool = ToolPictureOf(id)) return tool;
  return kCheckPicture;  // the status pictures start as the check
}

// Returns nullptr when the container's box was not made, or not made yet, and the caller then
// skips the row.
HWND ParentOf(HWND window, const MadeControls& made, int container) {
  if (container == kWindow) return window;
  const LauncherBox* box = made.Box(container);
  return box ? box->hwnd() : nullptr;
}

}  // namespace

// Example: a program folder C:\P and "link.cur" give C:\P\Graphics\link.cur.
std::wstring GraphicsFile(const wchar_t* file) { return platform::ProgramFolder() + L"\\Graphics\\" + file; }

HWND MadeControls::Control(int id) const {
  const auto it = controls.find(id);
  return it == controls.end() ? nullptr : it->second;
}

LauncherBox* MadeControls::Box(int id) const {
  const auto it = boxes.find(id);
  return it == boxes.end() ? nullptr : it->second;
}

void MakeControls(HWND window, ui::FontCache& fonts, const ControlEvents& events, MadeControls& made) {
  // Built once and set as the mouse icon of every link.
  const std::wstring cursor = GraphicsFile(L"link.cur");
  for (const Row& row : Layout()) {
    const HWND parent = ParentOf(window, made, row.parent);
    if (!parent) continue;
    const int x = X(row.left), y = Y(row.top), w = X(row.width), h = Y(row.height);
    // A hidden row is created without WS_VISIBLE. Links and pictures, whose Create takes no style,
    // are hidden after creation instead.
    const DWORD shown = row.visible ? WS_VISIBLE : 0;
    HWND control = nullptr;
    switch (row.kind) {
      case Kind::Box: {
        auto box = std::make_unique<LauncherBox>(RGB(255, 255, 255));
        if (row.id == kPleaseWait) box->SetBorder(kPanelBorder, 3);
        // The box is moved into Create, which returns a plain pointer that made.boxes keeps.
        LauncherBox* b = LauncherBox::Create(std::move(box), ui::Placement{parent, row.id, x, y, w, h,
                                                                          WS_CHILD | WS_CLIPSIBLINGS | shown});
        if (!b) break;
        // Recorded at once, so later rows that name this box as their parent find it.
        made.boxes[row.id] = b;
        control = b->hwnd();
        if (row.id == kQuickInfo)
          b->Click = [] { OpenAddress(ThisLauncher().CompanyWebSite); };
        break;
      }
      case Kind::Frame:
        // A frame gets no window of its own. It is a rectangle added to its parent box, so control
        // stays null and made.controls has no entry for it.
        if (LauncherBox* box = made.Box(row.parent)) box->AddFrame(row.id, RECT{x, y, x + w, y + h});
        break;
      case Kind::Line: {
        // A line is a box in the row's colour that lets clicks through to what lies below. Its
        // height is at least one pixel, so a row of zero height still shows.
        auto line = std::make_unique<LauncherBox>(row.colour);
        line->SetClickThrough();
        if (LauncherBox* b = LauncherBox::Create(std::move(line), ui::Placement{parent, row.id, x, y, w, std::max(h, 1),
                                                                               WS_CHILD | WS_CLIPSIBLINGS | shown}))
          control = b->hwnd();
        break;
      }
      case Kind::Label: {
        // The row id goes in as the child id through the HMENU argument.
        control = CreateWindowExW(0, L"STATIC", row.caption, WS_CHILD | WS_CLIPSIBLINGS | SS_LEFT | SS_NOPREFIX | shown,
                               x, y, w, h, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(row.id)),
                               GetModuleHandleW(nullptr), nullptr);
        if (!control) break;
        // FALSE skips an immediate redraw.
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(fonts.Get(FontOf(row.font))), FALSE);
        // Labels inside a box take the row's text colour and a transparent back; the please-wait
        // title alone gets lime. Labels placed directly on the window keep the STATIC class's own
        // look.
        if (LauncherBox* box = made.Box(row.parent)) {
          box->Labels().SetText(control, row.colour);
          if (row.id == kPleaseWaitTitle)
            box->Labels().SetBack(control, kLime);
          else
            box->Labels().SetTransparent(control);
        }
        break;
      }
      case Kind::Link: {
        const ui::FontSpec font = FontOf(row.font);
        // Normal and hover colours are both the row's colour, so hovering alone changes nothing.
        // Colour changes come from the mouse handlers below.
        controls::PropertyBag bag;
        bag.Set(L"BackStyle", 0)
            .Set(L"Caption", std::wstring(row.caption))
            .Set(L"Font", font)
            .Set(L"FontName", font.name)
            .Set(L"FontSize", font.points)
            .Set(L"FontBold", font.weight >= FW_BOLD)
            .Set(L"FontUnderline", font.underline)
            .Set(L"ForeColor", static_cast<std::int32_t>(row.colour))
            .Set(L"OverColor", static_cast<std::int32_t>(row.colour))
            .Set(L"MousePointer", 99)
            .Set(L"MouseIcon", cursor);
        controls::LinkLabel* link = controls::LinkLabel::Create(parent, row.id, x, y, w, h, &bag);
        if (!link) break;
        control = link->Handle();
        // Create takes no style, so WS_CLIPSIBLINGS is added afterwards.
        SetWindowLongPtrW(control, GWL_STYLE, GetWindowLongPtrW(control, GWL_STYLE) | WS_CLIPSIBLINGS);
        if (!row.visible) ShowWindow(control, SW_HIDE);
        const int id = row.id, frame = row.frame;
        // The handlers capture the HWND and look the label up on each event instead of keeping the
        // pointer.
        const HWND own = control;
        link->Click = [events, id] { events.click(id); };
        // On a move, a mode link gets its mode colour again and the header link turns blue. A link
        // with a frame shows it, except under HideOnMoveShowOnDown, where the move hides it.
        link->MouseMove = [events, own, id, frame](short&, short&, float&, float&) {
          controls::LinkLabel* label = controls::LinkLabel::FromHandle(own);
          if (const auto colour = ModeLinkColour(id); colour && label) label->SetForeColor(*colour);
          if (id == kHeaderLink && label) label->SetForeColor(RGB(0, 0, 255));
          const FrameBinding binding = BindingOf(id);
          if (frame) events.showFrame(id, frame, binding != FrameBinding::HideOnMoveShowOnDown);
        };
        // A press does nothing under Hover. Under HideOnMoveShowOnDown it shows the frame, and
        // under any other binding it hides it.
        link->MouseDown = [events, id, frame](short&, short&, float&, float&) {
          const FrameBinding binding = BindingOf(id);
          if (frame && binding != FrameBinding::Hover)
            events.showFrame(id, frame, binding == FrameBinding::HideOnMoveShowOnDown);
        };
        // So a Hover frame shows while the pointer moves over its link and hides when the pointer
        // leaves.
        link->MouseLeave = [events, own, id, frame] {
          controls::LinkLabel* label = controls::LinkLabel::FromHandle(own);
          if (const auto colour = ModeLinkColour(id); colour && label) label->SetForeColor(*colour);
          if (frame && BindingOf(id) == FrameBinding::Hover) events.showFrame(id, frame, false);
        };
        break;
      }
      case Kind::Kit: {
        // Every kit button except minimise and close belongs to the column. Column buttons are
        // flat, with a hand pointer, check-box mode, caption alignment 0 and the column colour.
        // Minimise and close are glass, with alignment 2 and the grey back.
        const bool column = row.id != kMinimise && row.id != kClose;
        controls::KitButton* b = controls::KitButton::Create(
            parent, row.id, x, y, w, h, row.caption,
            column ? controls::KitButton::kStyleFlat : controls::KitButton::kStyleGlass);
        if (!b) break;
        control = b->Handle();
        // Clipped by its siblings: the column's separator lines lie over the buttons.
        SetWindowLongPtrW(control, GWL_STYLE, GetWindowLongPtrW(control, GWL_STYLE) | WS_CLIPSIBLINGS);
        b->SetFont(FontOf(row.font));
        b->SetHandPointer(column);
        b->SetCheckBoxMode(column);
        b->SetCaptionAlign(column ? 0 : 2);
        b->SetBackColor(column ? kColumnBack : kSmallButtonBack);
        const int id = row.id;
        b->Click = [events, id] { events.click(id); };
        break;
      }
      case Kind::Styler: {
        controls::StylerButton* b = controls::StylerButton::Create(parent, row.id, x, y, w, h);
        if (!b) break;
        control = b->Handle();
        // The exit button gets theme 4 and a greyer disabled colour. The others get theme 3 and a
        // caption shifted 12 to the right.
        const bool exit = row.id == kExit;
        b->SetCaption(row.caption);
        b->SetTheme(exit ? 4 : 3);
        b->SetFont(FontOf(row.font));
        b->SetForeColor(RGB(255, 255, 255));
        b->SetCaptionEffect(4);
        b->SetCaptionEffectColor(RGB(128, 128, 128));
        b->SetCaptionDisableColor(exit ? RGB(183, 182, 186) : RGB(154, 183, 200));
        // Only About draws the dotted focus rectangle. Settings, Help and About get rounded value
        // 1.
        b->SetFocusDottedRect(row.id == kAbout);
        if (row.id == kSettings || row.id == kHelp || row.id == kAbout) b->SetRoundedValue(1);
        if (!exit) b->SetCaptionOffsetX(12);  // clear of the icon at the left
        const int id = row.id;
        b->Click = [events, id] { events.click(id); };
        break;
      }
      case Kind::Gif:
        control = controls::AniGifEarly::Create(parent, row.id, x, y, w, h, WS_CHILD | WS_CLIPSIBLINGS | shown).hWnd();
        break;
      case Kind::Picture: {
        controls::AlphaImageButton* p = controls::AlphaImageButton::Create(parent, row.id, x, y, w, h);
        if (!p) break;
        control = p->hwnd();
        if (!row.visible) ShowWindow(control, SW_HIDE);
        // The picture is chosen by id through PictureOf, so status pictures load the check picture
        // first.
        p->LoadPicture(GraphicsFile(PictureOf(row.id)));
        const int id = row.id;
        // The start page's tool and status pictures start nothing and take no click.
        if (ToolOf(id) || (id >= kHotSpot4 && id <= kHotSpot7)) p->Click = [events, id] { events.click(id); };
        break;
      }
    }
    // Frames and failed creations leave no entry here, so Control returns nullptr for them.
    if (control) made.controls[row.id] = control;
  }
  // A row's area link lies under its title, subtitle and description; the please-wait panel and
  // the cover lie over the start page's rows.
  for (const Row& row : Layout())
    if (CoversRow(row.id))
      SetWindowPos(made.Control(row.id), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  // Each id is raised to the top in turn. Among siblings, the last one, kLine4, therefore ends
  // highest and kCover lowest of the five.
  for (int id : {kCover, kPleaseWait, kLine2, kLine3, kLine4})
    SetWindowPos(made.Control(id), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

}  // namespace launcher
