/*
 * Builds and runs a launcher dialog from a DlgSpec table. Build sizes the window from twips and
 * centres it, then creates each row's control and applies the language captions, in that order,
 * since SetText finds controls in controls_. HandleMessage turns Esc, Enter, label clicks and list
 * selection changes into CloseRequest or Command, while button clicks reach Command through their
 * Click callbacks. OnPaint draws the background picture or fill, each Picture row and, for
 * untitled boxes, a black outline.
 */
#include "launcher/launcher_dialog.h"

#include <memory>

#include "controls/kit_button.h"
#include "controls/styler_button.h"
#include "platform/language.h"
#include "platform/program_folder.h"
#include "platform/window_utils.h"
#include "ui/check_box.h"
#include "ui/dialog_keys.h"
#include "ui/gdi.h"
#include "ui/modal.h"
#include "ui/twips.h"

namespace launcher {

namespace {

// Scales origin and size separately, so right and bottom are the scaled origin plus the scaled
// size.
RECT Pixels(const DlgRow& r) {
  const int x = ui::TwipsToPixelsX(r.left), y = ui::TwipsToPixelsY(r.top);
  return RECT{x, y, x + ui::TwipsToPixelsX(r.width), y + ui::TwipsToPixelsY(r.height)};
}

// Picture files are looked up in the Graphics folder under the program folder.
std::wstring Graphics(const wchar_t* file) { return platform::ProgramFolder() + L"\\Graphics\\" + file; }

}  // namespace

ui::WindowClass LauncherDialog::Class() {
  ui::WindowClass c{kClassName, 0, IDC_ARROW};
  // The window icon is resource 1 of the executable.
  c.icon = LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1));
  return c;
}

LauncherDialog* LauncherDialog::Build(const DlgSpec& dlg, HWND owner) {
  // Titled dialogs get a modal frame and untitled boxes the tool-window style; WS_EX_CONTROLPARENT
  // lets Tab move into child containers.
  const DWORD exStyle = WS_EX_CONTROLPARENT | ((dlg.style & WS_CAPTION) ? WS_EX_DLGMODALFRAME : WS_EX_TOOLWINDOW);
  RECT rc{0, 0, ui::TwipsToPixelsX(dlg.width), ui::TwipsToPixelsY(dlg.height)};
  // The spec gives the client size; AdjustWindowRectEx grows it to the outer size for this style,
  // so the client area comes out as designed.
  AdjustWindowRectEx(&rc, dlg.style, FALSE, exStyle);
  ui::Placement at;
  at.parent = owner;
  at.width = rc.right - rc.left;
  at.height = rc.bottom - rc.top;
  const POINT centre = platform::CentredOnScreen(at.width, at.height);
  at.x = centre.x;
  at.y = centre.y;
  // Not clipping its children: the transparent labels show the background painted beneath them.
  at.style = dlg.style;
  at.exStyle = exStyle;
  at.text = dlg.caption ? dlg.caption : L"";
  LauncherDialog* dialog = Create(std::unique_ptr<LauncherDialog>(new LauncherDialog(dlg)), at);
  // A null result stops Build before any control, picture or caption is made.
  if (!dialog) return nullptr;
  dialog->ownerWindow_ = owner;
  if (dlg.background) dialog->background_.LoadFile(Graphics(dlg.background), 2048, 2048);
  // Controls must exist before ApplyCaptions, because SetText finds each control by its row id.
  dialog->CreateControls();
  dialog->ApplyCaptions();
  return dialog;
}

void LauncherDialog::RunModal() {
  // The first text box or list takes the focus; without one, the first control that takes it.
  for (const DlgRow& r : spec_.rows)
    if (r.visible && (r.kind == DlgKind::Masked || r.kind == DlgKind::List)) {
      // Only visible rows count; the first matching row in table order wins.
      ui::SetFirstFocus(hwnd_, Control(r.id));
      break;
    }
  ui::ShowModal(hwnd_, ownerWindow_);
}

void LauncherDialog::SetDefault(int id) {
  defaultId_ = id;
  ui::SetDefaultButton(hwnd_, id);
}

void LauncherDialog::CreateControls() {
  for (const DlgRow& r : spec_.rows) {
    const RECT at = Pixels(r);
    const int w = at.right - at.left, h = at.bottom - at.top;
    const DWORD shown = r.visible ? WS_VISIBLE : 0;
    // The row id becomes the child control id, so WM_COMMAND's LOWORD and GetDlgCtrlID give it
    // back.
    const HMENU menu = reinterpret_cast<HMENU>(static_cast<INT_PTR>(r.id));
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    HWND made = nullptr;
    const int id = r.id;
    const HWND self = hwnd_;
    // The button callbacks capture the handle and id, not this, and look the dialog up again on
    // each click; they do nothing when no dialog or no Command is found.
    auto raise = [self, id] {
      if (LauncherDialog* d = FromHandle(self); d && d->Command) d->Command(id);
    };
    switch (r.kind) {
      case DlgKind::Label:
        // SS_NOTIFY makes the label send STN_CLICKED, which HandleMessage turns into Command.
        made = CreateWindowExW(0, L"STATIC", r.text, WS_CHILD | SS_LEFT | SS_NOTIFY | shown, at.left, at.top, w, h,
                               hwnd_, menu, instance, nullptr);
        if (made) {
          colours_.SetText(made, r.colour);
          colours_.SetTransparent(made);
        }
        break;
      case DlgKind::Masked:
        made = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"", WS_CHILD | WS_TABSTOP | ES_PASSWORD | ES_AUTOHSCROLL | shown,
                               at.left, at.top, w, h, hwnd_, menu, instance, nullptr);
        break;
      case DlgKind::List:
        // LBS_SORT keeps items in alphabetical order whatever order they are added in;
        // LBS_NOINTEGRALHEIGHT keeps the exact designed height.
        made = CreateWindowExW(WS_EX_CLIENTEDGE, L"LISTBOX", L"",
                               WS_CHILD | WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_SORT | LBS_NOINTEGRALHEIGHT | shown,
                               at.left, at.top, w, h, hwnd_, menu, instance, nullptr);
        break;
      case DlgKind::Check:
        if (ui::CheckBox* c = ui::CheckBox::New(hwnd_, r.id, at)) {
          made = c->hwnd();
          // The check box factory takes no visibility, so a hidden row is hidden after creation.
          if (!r.visible) ShowWindow(made, SW_HIDE);
        }
        break;
      case DlgKind::Kit:
        if (controls::KitButton* b = controls::KitButton::Create(hwnd_, r.id, at.left, at.top, w, h, r.text)) {
          made = b->Handle();
          b->SetFont(r.font);
          b->SetBackColor(RGB(224, 224, 224));
          b->Click = raise;
          if (!r.visible) ShowWindow(made, SW_HIDE);
        }
        break;
      case DlgKind::Styler:
        if (controls::StylerButton* b = controls::StylerButton::Create(hwnd_, r.id, at.left, at.top, w, h)) {
          made = b->Handle();
          b->SetCaption(r.text);
          b->SetTheme(5);
          b->SetFont(r.font);
          b->SetCaptionDisableColor(RGB(183, 182, 186));
          b->SetCaptionEffectColor(RGB(255, 255, 255));
          b->Click = raise;
          if (!r.visible) ShowWindow(made, SW_HIDE);
        }
        break;
      case DlgKind::Picture:
        // Pictures make no window: they are loaded for the row's pixel size and drawn by OnPaint,
        // so made stays null.
        pictures_[r.id].LoadFile(Graphics(r.text), w, h);
        break;
    }
    // Picture rows and controls that could not be made stay out of controls_, so Control returns
    // nullptr for their ids.
    if (!made) continue;
    // Only the standard controls take their font by WM_SETFONT; the custom buttons got theirs
    // through SetFont.
    if (r.kind == DlgKind::Label || r.kind == DlgKind::Masked || r.kind == DlgKind::List)
      SendMessageW(made, WM_SETFONT, reinterpret_cast<WPARAM>(fonts_.Get(r.font)), FALSE);
    controls_[r.id] = made;
  }
}

HWND LauncherDialog::Control(int id) const {
  const auto it = controls_.find(id);
  return it == controls_.end() ? nullptr : it->second;
}

std::wstring LauncherDialog::Text(int id) const {
  const HWND c = Control(id);
  if (!c) return L"";
  // Room for the terminator; the string is then cut to the count GetWindowTextW copied, which is 0
  // on failure.
  std::wstring text(static_cast<size_t>(GetWindowTextLengthW(c)) + 1, L'\0');
  text.resize(static_cast<size_t>(GetWindowTextW(c, text.data(), static_cast<int>(text.size()))));
  return text;
}

void LauncherDialog::SetText(int id, const std::wstring& text) {
  const HWND c = Control(id);
  if (!c) return;
  // The custom buttons keep their own caption, so they are tried first by handle; any other
  // control takes the window text.
  if (controls::KitButton* k = controls::KitButton::FromHandle(c))
    k->SetCaption(text);
  else if (controls::StylerButton* s = controls::StylerButton::FromHandle(c))
    s->SetCaption(text);
  else
    SetWindowTextW(c, text.c_str());
  // A transparent label leaves its old text behind unless what lies beneath is drawn again.
  RECT rc;
  GetWindowRect(c, &rc);
  // The control's two screen corners are mapped into the dialog's client coordinates.
  MapWindowPoints(nullptr, hwnd_, reinterpret_cast<POINT*>(&rc), 2);
  InvalidateRect(hwnd_, &rc, TRUE);
}

void LauncherDialog::ApplyCaptions() {
  // A zero entry leaves the caption set at creation.
  if (spec_.captionEntry) SetWindowTextW(hwnd_, platform::Lang(spec_.captionEntry).c_str());
  for (const DlgRow& r : spec_.rows)
    if (r.entry) SetText(r.id, platform::Lang(r.entry));
}

void LauncherDialog::Unload() {
  // Repeated calls, such as Esc followed by the close box, post only one unload.
  if (unloading_) return;
  unloading_ = true;
  PostUnload();
}

LRESULT LauncherDialog::HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_COMMAND: {
      const int id = LOWORD(wp);
      const WORD code = HIWORD(wp);
      // Esc from the dialog keys arrives as IDCANCEL with no control handle; a child control with
      // that id has lp set and falls through.
      if (id == IDCANCEL && code == BN_CLICKED && !lp) {  // Esc
        if (CloseRequest) CloseRequest(); else Unload();
        return 0;
      }
      // Enter arrives as IDOK with no handle; it only presses a control after SetDefault stored a
      // nonzero id.
      if (id == IDOK && !lp) {  // Enter
        if (defaultId_ && Command) Command(defaultId_);
        return 0;
      }
      const HWND from = reinterpret_cast<HWND>(lp);
      // Commands without a control handle are ignored, as is everything when no Command is set.
      if (!from || !Command) return 0;
      const wchar_t* kind = nullptr;
      wchar_t cls[16] = {};
      // A 16-character buffer holds both names compared; a longer class name is cut off and
      // matches neither.
      GetClassNameW(from, cls, 16);
      kind = cls;
      // Only label clicks and list selection changes raise Command; edit notifications and other
      // codes are ignored.
      if ((_wcsicmp(kind, L"Static") == 0 && code == STN_CLICKED) ||
          (_wcsicmp(kind, L"ListBox") == 0 && code == LBN_SELCHANGE))
        Command(id);
      return 0;
    }
    case WM_SETCURSOR:
      // wp is the window under the pointer; its control id decides whether SetHandCursor asked for
      // the hand.
      if (hand_.count(GetDlgCtrlID(reinterpret_cast<HWND>(wp)))) {
        SetCursor(LoadCursorW(nullptr, IDC_HAND));
        return TRUE;
      }
      return Default(msg, wp, lp);
    case WM_CTLCOLORSTATIC:
      return reinterpret_cast<LRESULT>(colours_.Answer(reinterpret_cast<HDC>(wp), reinterpret_cast<HWND>(lp)));
    case WM_CLOSE:
      // The close box takes the same path as Esc.
      if (CloseRequest) CloseRequest(); else Unload();
      return 0;
    default:
      return Default(msg, wp, lp);
  }
}

void LauncherDialog::OnPaint(HDC dc) {
  RECT rc;
  GetClientRect(hwnd_, &rc);
  // The spec's back colour fills the area when there is no background picture or it fails to draw.
  if (background_.Empty() || !background_.Render(dc, 0, 0, rc.right, rc.bottom)) {
    FillRect(dc, &rc, ui::SolidBrush(spec_.back));
  }
  // Pictures are drawn in table order, so a later row covers an earlier one where they overlap.
  for (const DlgRow& r : spec_.rows) {
    const auto it = pictures_.find(r.id);
    if (it == pictures_.end() || it->second.Empty()) continue;
    const RECT at = Pixels(r);
    it->second.Render(dc, at.left, at.top, at.right - at.left, at.bottom - at.top);
  }
  if (!(spec_.style & WS_CAPTION)) {  // the box without a title draws its own one-pixel outline
    FrameRect(dc, &rc, ui::SolidBrush(RGB(0, 0, 0)));
  }
}

}  // namespace launcher
