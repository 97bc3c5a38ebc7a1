/*
 * Builds and runs the ignore-list editor window. Build sizes and centres it, and creating it sends
 * WM_CREATE, where CreateControls lays out the kRows table and the File menu; Build then fills in
 * the captions and the rows from the engine's lists. IgnoreListModel holds the rows, and
 * FillIgnoreLV rebuilds the list view from it after every Add or Remove, so a list index is always
 * a model index. Apply writes the model through the engine. g_open allows one editor at a time,
 * and Open and ShowModalOver each activate that editor rather than making a second.
 */
#include "restore/ignore_form.h"

#include <vector>

#include "controls/styler_button.h"
#include "engine/product_info.h"
#include "platform/language.h"
#include "platform/services.h"
#include "platform/window_utils.h"
#include "restore/backup_list_texts.h"
#include "restore/form_parts.h"
#include "ui/frame.h"
#include "ui/dialog_keys.h"
#include "ui/modal.h"
#include "ui/option_button.h"
#include "ui/twips.h"

namespace restore {

namespace {

namespace lt = listtexts;

// The client area that holds the controls' places (the design's outer size leaves less room
// under a caption and a menu bar of this system), in twips.
constexpr int kClientWidth = 6540, kClientHeight = 5895;
// Text colour of every list row, applied item by item in OnCustomDraw.
constexpr COLORREF kRowColour = RGB(0, 0, 255);

// Selects how CreateControls makes a row of kRows.
enum class Kind { Label, List, Option, Edit, Button };

// One control of the form: its id and its place in twips, turned into pixels only when the control
// is created.
struct Row {
  int id;
  Kind kind;
  int left, top, width, height;  // twips
};

// The Tab order is the table's order.
constexpr Row kRows[] = {
    {kLblInfo, Kind::Label, 120, 0, 6375, 390},
    {kLvIgnore, Kind::List, 120, 480, 6255, 3135},
    {kOptSubKey, Kind::Option, 120, 3720, 1935, 255},
    {kOptValueName, Kind::Option, 2160, 3720, 1935, 255},
    {kOptValueData, Kind::Option, 4200, 3720, 2175, 255},
    {kLblString, Kind::Label, 120, 4080, 1125, 195},
    {kTxtString, Kind::Edit, 120, 4320, 6255, 285},
    {kCmdRemove, Kind::Button, 3480, 4680, 1455, 495},
    {kCmdAdd, Kind::Button, 4920, 4680, 1455, 495},
    {kCmdApply, Kind::Button, 150, 5280, 6255, 495},
};

// The editor currently open. Build sets it once the window exists, and WM_DESTROY or the
// destructor clears it, but only when it still points at this form.
IgnoreForm* g_open = nullptr;

// Bold 9.75-point font used only by Apply, which is why CreateControls skips it when giving every
// other control the default font.
ui::FontSpec ApplyFont() {
  ui::FontSpec f;
  f.points = 9.75;
  f.weight = FW_BOLD;
  return f;
}

// Returns a control's whole text without its terminating null.
std::wstring TextOf(HWND control) {
  const int n = GetWindowTextLengthW(control);
  // Room for n characters plus the null that GetWindowTextW always writes; the resize then drops
  // that null.
  std::wstring text(static_cast<size_t>(n) + 1, L'\0');
  GetWindowTextW(control, text.data(), n + 1);
  text.resize(static_cast<size_t>(n));
  return text;
}

}  // namespace

// Labels draw in the system's window-text colour on white, matching the class background.
IgnoreForm::IgnoreForm() : colours_(GetSysColor(COLOR_WINDOWTEXT), RGB(255, 255, 255)) {}

// Clears g_open as well if the object goes without a WM_DESTROY reaching it.
IgnoreForm::~IgnoreForm() {
  if (g_open == this) g_open = nullptr;
}

// White background, so the form and its labels look like one surface.
ui::WindowClass IgnoreForm::Class() {
  ui::WindowClass cls{kClassName};
  cls.background = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  return cls;
}

IgnoreForm* IgnoreForm::Instance() { return g_open; }

// When an editor is already open, it is activated and returned, so there is only one at a time.
IgnoreForm* IgnoreForm::Open(HWND owner) {
  if (g_open) {
    ActivateOpenWindow(g_open->hwnd_);
    return g_open;
  }
  // Build leaves the window hidden, so it is shown here in its normal state.
  IgnoreForm* form = Build(owner);
  if (form) ShowWindow(form->hwnd_, SW_SHOWNORMAL);
  return form;
}

// The returned window is hidden, with its controls, captions and rows already in place. nullptr
// means the window could not be created.
IgnoreForm* IgnoreForm::Build(HWND owner) {
  ui::Placement at;
  at.parent = owner;
  at.style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
  at.exStyle = WS_EX_CONTROLPARENT;
  // The design's client size in pixels. At 96 DPI a twip is 1/15 pixel, so 6540 x 5895 twips comes
  // to 436 x 393 pixels.
  RECT outer{0, 0, ui::TwipsToPixelsX(kClientWidth), ui::TwipsToPixelsY(kClientHeight)};
  // TRUE adds room for the menu bar that BuildMenu attaches during WM_CREATE, so the client area
  // keeps the design's size.
  AdjustWindowRectEx(&outer, at.style, TRUE, at.exStyle);
  at.width = outer.right - outer.left;
  at.height = outer.bottom - outer.top;
  // Centred over its owner when the owner is on screen, else on the screen.
  RECT over = platform::ScreenRect();
  // A hidden or minimised owner has no useful on-screen rectangle, so the form stays centred on
  // the screen.
  if (owner && IsWindowVisible(owner) && !IsIconic(owner)) GetWindowRect(owner, &over);
  const POINT centre = platform::CentredIn(over, at.width, at.height);
  at.x = centre.x;
  at.y = centre.y;
  // Creating the window runs WM_CREATE, so the controls and the menu exist by the time Create
  // returns.
  IgnoreForm* form = Create(std::unique_ptr<IgnoreForm>(new IgnoreForm()), at);
  if (!form) return nullptr;
  // Set before anything else, so Instance already finds this form while it is still being filled.
  g_open = form;
  // The returned icons stay with the form while it lives; the window only borrows them.
  form->icons_ = SetFormIcon(form->hwnd_, L"IgnoreList.ico");
  form->LoadIgnoreFLang();
  form->ShowIgnoreList();
  // The text box takes the first focus, and Enter then presses Add.
  ui::SetFirstFocus(form->hwnd_, form->Control(kTxtString));
  ui::SetDefaultButton(form->hwnd_, kCmdAdd);
  return form;
}

// A modal editor is built only when none is open; otherwise the open one, modal or modeless, is
// brought forward and the call returns at once.
void IgnoreForm::ShowModalOver(HWND owner) {
  if (g_open) {
    Open(owner);  // activated, not opened twice
    return;
  }
  // Returns once the modal window is gone.
  if (IgnoreForm* form = Build(owner)) ui::ShowModal(form->hwnd_, owner);
}

HWND IgnoreForm::Control(int id) const { return GetDlgItem(hwnd_, id); }

void IgnoreForm::CreateControls() {
  // An empty FontSpec is the cache's default font, shared by every control except Apply.
  const HFONT font = fonts_.Get(ui::FontSpec{});
  // Controls are created in table order, which also makes that their Tab order.
  for (const Row& r : kRows) {
    const int x = ui::TwipsToPixelsX(r.left), y = ui::TwipsToPixelsY(r.top);
    const int w = ui::TwipsToPixelsX(r.width), h = ui::TwipsToPixelsY(r.height);
    HWND made = nullptr;
    auto child = [&](const wchar_t* cls, DWORD style, DWORD exStyle) {
      return CreateWindowExW(exStyle, cls, L"", WS_CHILD | WS_VISIBLE | style, x, y, w, h, hwnd_,
                             reinterpret_cast<HMENU>(static_cast<INT_PTR>(r.id)), GetModuleHandleW(nullptr), nullptr);
    };
    switch (r.kind) {
      case Kind::Label:
        made = child(L"STATIC", SS_LEFT | SS_NOPREFIX, 0);
        colours_.SetBack(made, RGB(255, 255, 255));  // the form's white: nothing shows through a child
        break;
      case Kind::List:
        // Report view with full-row selection, so Remove acts on whole rows and the selection
        // stays visible after focus leaves the list.
        made = child(WC_LISTVIEWW, LVS_REPORT | LVS_SHOWSELALWAYS | WS_TABSTOP, WS_EX_CLIENTEDGE);
        ListView_SetExtendedListViewStyle(made, LVS_EX_FULLROWSELECT);
        break;
      case Kind::Option:
        // Option buttons make their own window; made stays null when New fails, and the font step
        // below is then skipped.
        if (ui::OptionButton* o = ui::OptionButton::New(hwnd_, r.id, RECT{x, y, x + w, y + h})) made = o->hwnd();
        break;
      case Kind::Edit:
        made = child(L"EDIT", ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE);
        break;
      case Kind::Button:
        // A button that cannot be created leaves made null and no control under that id. Control()
        // then returns null, and the calls that use it find nothing.
        if (controls::StylerButton* b = controls::StylerButton::Create(hwnd_, r.id, x, y, w, h, nullptr, L"")) {
          b->SetTheme(4);
          b->SetRoundedValue(1);
          b->SetCaptionDisableColor(RGB(183, 182, 186));
          // Apply keeps its bold font because the WM_SETFONT below is not sent to it.
          if (r.id == kCmdApply) b->SetFont(ApplyFont());
          made = b->Handle();
        }
        break;
    }
    // FALSE: the controls are not shown yet, so there is nothing to redraw.
    if (made && r.id != kCmdApply) SendMessageW(made, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  }
  // The columns are sized here and get their captions in LoadIgnoreFLang.
  if (HWND list = Control(kLvIgnore)) {
    // The list's design width in pixels, the same 6255 twips as its kRows entry.
    const int width = ui::TwipsToPixelsX(6255);
    LVCOLUMNW column{};
    column.mask = LVCF_WIDTH | LVCF_TEXT;
    column.pszText = const_cast<wchar_t*>(L"");
    // The kind column takes a third of the width. At 96 DPI the list is 417 pixels wide, so this
    // is 139.
    column.cx = width / 3;
    ListView_InsertColumn(list, 0, &column);
    // The entry column takes the rest, less a vertical scroll bar and 4 pixels, so a long list
    // gets no horizontal scroll bar. With a 17-pixel scroll bar that is 417 - 139 - 17 - 4 = 257.
    column.cx = width - width / 3 - GetSystemMetrics(SM_CXVSCROLL) - 4;
    ListView_InsertColumn(list, 1, &column);
  }
  // Sub key is the kind chosen at the start, and ChosenKind also falls back to it.
  SendMessageW(Control(kOptSubKey), BM_SETCHECK, BST_CHECKED, 0);
  // The box is still empty here, so Add starts disabled. The menu does not exist yet, so only the
  // button is set now.
  UpdateAddEnabled();
  BuildMenu();
}

// Items and the bar entry get empty captions; LoadIgnoreFLang sets the words, addressing items by
// command id and the File entry by position 0.
void IgnoreForm::BuildMenu() {
  file_ = CreatePopupMenu();
  AppendMenuW(file_, MF_STRING, kMnuAdd, L"");
  AppendMenuW(file_, MF_SEPARATOR, 0, nullptr);
  AppendMenuW(file_, MF_STRING, kMnuRemove, L"");
  AppendMenuW(file_, MF_SEPARATOR, 0, nullptr);
  AppendMenuW(file_, MF_STRING, kMnuClose, L"");
  HMENU bar = CreateMenu();
  // The File popup is the bar's only entry, at position 0.
  AppendMenuW(bar, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(file_), L"");
  SetMenu(hwnd_, bar);  // the bar owns the menu now; both go with the window
  // Called again now that file_ exists, so the menu's Add item matches the button.
  UpdateAddEnabled();
}

// Every caption of the form, its list headers and its menu come from the current language.
void IgnoreForm::LoadIgnoreFLang() {
  SetWindowTextW(hwnd_, platform::Lang(lt::kIgnoreCaption).c_str());
  auto caption = [&](int id, const std::wstring& text) { SetWindowTextW(Control(id), text.c_str()); };
  caption(kLblInfo, platform::Lang(lt::kIgnoreInfo));
  caption(kOptSubKey, platform::Lang(lt::kKindSubKey));
  caption(kOptValueName, platform::Lang(lt::kKindValueName));
  caption(kOptValueData, platform::Lang(lt::kKindValueData));
  // The label before the text box carries a colon after the language text.
  caption(kLblString, platform::Lang(lt::kEntryText) + L":");
  // StylerButton draws its own caption, so it is set through the control object; a button that was
  // never created is skipped.
  for (auto [id, entry] : {std::pair{kCmdRemove, lt::kRemove}, std::pair{kCmdAdd, lt::kAdd}, std::pair{kCmdApply, lt::kApply}})
    if (auto* b = controls::StylerButton::FromHandle(Control(id))) b->SetCaption(platform::Lang(entry));
  // Only the header texts change here; the widths set in CreateControls stay.
  if (HWND list = Control(kLvIgnore)) {
    const int headers[] = {lt::kColumnKind, lt::kColumnEntry};
    for (int c = 0; c < 2; ++c) {
      const std::wstring text = platform::Lang(headers[c]);
      LVCOLUMNW column{};
      column.mask = LVCF_TEXT;
      column.pszText = const_cast<wchar_t*>(text.c_str());
      ListView_SetColumn(list, c, &column);
    }
  }
  // FALSE addresses these items by command id.
  SetMenuText(file_, kMnuAdd, FALSE, platform::Lang(lt::kAdd));
  SetMenuText(file_, kMnuRemove, FALSE, platform::Lang(lt::kRemove));
  SetMenuText(file_, kMnuClose, FALSE, platform::Lang(lt::kClose));
  // The bar's entry is addressed by position. DrawMenuBar repaints the bar, since it does not
  // redraw on its own after a caption changes.
  if (HMENU bar = GetMenu(hwnd_)) {
    SetMenuText(bar, 0, TRUE, platform::Lang(lt::kFileMenu));
    DrawMenuBar(hwnd_);
  }
}

// Loads the lists from the engine, copies them into the model, then shows the rows.
void IgnoreForm::ShowIgnoreList() {
  // The file, when it can be read, replaces the lists; the rows show the lists then in force.
  engine::LoadIgnoreList();
  // The model copies the engine's lists here, so edits change nothing in the engine until Apply.
  editor_.Fill(engine::Ignore());
  FillIgnoreLV();
  // An empty list keeps the widths set in CreateControls instead of being fitted to no rows.
  if (!editor_.Rows().empty()) platform::AutoSizeColumns(Control(kLvIgnore));
}

// Rebuilds every row of the list from the model, in model order.
void IgnoreForm::FillIgnoreLV() {
  HWND list = Control(kLvIgnore);
  if (!list) return;
  // Drawing is turned off while the rows are rebuilt and turned back on afterwards, so the list
  // repaints once rather than once per row.
  SendMessageW(list, WM_SETREDRAW, FALSE, 0);
  ListView_DeleteAllItems(list);
  const auto& rows = editor_.Rows();
  for (size_t i = 0; i < rows.size(); ++i) {
    // The kind is shown through the language, while the model keeps the kind itself.
    const std::wstring kind = platform::Lang(IgnoreKindEntry(rows[i].kind));
    LVITEMW item{};
    item.mask = LVIF_TEXT;
    item.iItem = static_cast<int>(i);
    item.pszText = const_cast<wchar_t*>(kind.c_str());
    // The entry text goes into column 1 of the index that the insert actually used.
    const int at = ListView_InsertItem(list, &item);
    ListView_SetItemText(list, at, 1, const_cast<wchar_t*>(rows[i].text.c_str()));
  }
  // The list repaints once the redraw flag is restored, with the invalidation below.
  SendMessageW(list, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(list, nullptr, TRUE);
}

// Reads the option buttons in order; when neither Value name nor Value data is checked, the kind
// is Sub key.
engine::IgnoreKind IgnoreForm::ChosenKind() const {
  if (SendMessageW(Control(kOptValueName), BM_GETCHECK, 0, 0) == BST_CHECKED) return engine::IgnoreKind::ValueName;
  if (SendMessageW(Control(kOptValueData), BM_GETCHECK, 0, 0) == BST_CHECKED) return engine::IgnoreKind::ValueData;
  return engine::IgnoreKind::SubKey;
}

// The button and the File menu's Add follow the same rule as the model's Add, checked against the
// box's current text.
void IgnoreForm::UpdateAddEnabled() {
  const bool enable = IgnoreListModel::CanAdd(TextOf(Control(kTxtString)));
  EnableWindow(Control(kCmdAdd), enable);  // the button takes the window's state as its own
  // Skipped until BuildMenu has made the menu.
  if (file_) EnableMenuItem(file_, kMnuAdd, MF_BYCOMMAND | (enable ? MF_ENABLED : MF_GRAYED));
}

// Adds the box's text as a row of the chosen kind, then shows it at the end of the list.
void IgnoreForm::AddIgnoreItem() {
  HWND box = Control(kTxtString);
  // A text that CanAdd refuses adds nothing and stays in the box. This matters for the menu path
  // and Enter, which reach here without the button.
  if (!editor_.Add(ChosenKind(), TextOf(box))) return;
  FillIgnoreLV();
  // The new row is always last, so the list scrolls to it.
  const int last = static_cast<int>(editor_.Rows().size()) - 1;
  ListView_EnsureVisible(Control(kLvIgnore), last, FALSE);
  platform::AutoSizeColumns(Control(kLvIgnore));
  SetWindowTextW(box, L"");  // Add is disabled again by the change
  UpdateAddEnabled();
}

// Removes every selected row from the model, then rebuilds the list, which also clears the
// selection.
void IgnoreForm::RemoveIgnoreItems() {
  HWND list = Control(kLvIgnore);
  std::vector<int> selected;
  // Walks the selection from the top. A list index is a model index because FillIgnoreLV inserts
  // the rows in model order.
  for (int i = ListView_GetNextItem(list, -1, LVNI_SELECTED); i >= 0; i = ListView_GetNextItem(list, i, LVNI_SELECTED))
    selected.push_back(i);
  if (selected.empty()) return;
  // The model accepts the indices in any order and skips any that are out of range.
  editor_.Remove(selected);
  FillIgnoreLV();
}

// Saves the model to the engine; only a failure shows anything, a warning that names the list's
// file.
void IgnoreForm::SaveIgnoreList() {
  // Success is silent.
  if (editor_.Apply()) return;
  // The lists took the rows all the same; the file kept what it held.
  const std::wstring text = platform::Lang(lt::kIgnoreNotSaved) + L"\n\n" + engine::IgnoreListPath();
  platform::Services().ShowMessage(hwnd_, text, engine::Product().AppTitle, MB_OK | MB_ICONWARNING);
}

// Closing asks only once: unloading_ makes a repeat Close, Escape or WM_CLOSE do nothing more.
void IgnoreForm::Unload() {
  if (unloading_) return;
  unloading_ = true;
  PostUnload();
}

// Custom draw for the list: asks to be told about each item and colours its text.
LRESULT IgnoreForm::OnCustomDraw(NMLVCUSTOMDRAW* draw) {
  switch (draw->nmcd.dwDrawStage) {
    case CDDS_PREPAINT:
      // Without this answer no CDDS_ITEMPREPAINT stage would arrive.
      return CDRF_NOTIFYITEMDRAW;
    case CDDS_ITEMPREPAINT:
      // Every row gets the same blue; the rest of the drawing is left to the list.
      draw->clrText = kRowColour;
      return CDRF_DODEFAULT;
    default:
      return CDRF_DODEFAULT;
  }
}

// Dispatches WM_COMMAND by control or menu id. Controls pass their notification code; a menu
// command arrives with code 0.
void IgnoreForm::OnCommand(int id, WORD code) {
  switch (id) {
    // Each edit of the text box rechecks whether Add may be used.
    case kTxtString:
      if (code == EN_CHANGE) UpdateAddEnabled();
      break;
    case kCmdAdd:
      if (code == BN_CLICKED) AddIgnoreItem();
      break;
    case kMnuAdd:
      // Code 0 is a menu pick; Add checks the text again either way.
      if (code == 0) AddIgnoreItem();
      break;
    case kCmdRemove:
      if (code == BN_CLICKED) RemoveIgnoreItems();
      break;
    case kMnuRemove:
      if (code == 0) RemoveIgnoreItems();
      break;
    case kCmdApply:
      if (code == BN_CLICKED) SaveIgnoreList();
      break;
    case kMnuClose:
    // The menu's Close and IDCANCEL both end in Unload.
    case IDCANCEL:
      Unload();
      break;
    default:
      break;
  }
}

// WM_CREATE builds the controls; commands, list notifications, label colours, closing and
// destruction are handled here, and everything else goes to the default handling.
LRESULT IgnoreForm::HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_CREATE:
      CreateControls();
      return 0;
    case WM_COMMAND:
      OnCommand(LOWORD(wp), HIWORD(wp));
      return 0;
    case WM_NOTIFY: {
      auto* hdr = reinterpret_cast<NMHDR*>(lp);
      // Only the ignore list's custom draw is handled; any other notification goes to the default
      // handling.
      if (hdr->idFrom == static_cast<UINT_PTR>(kLvIgnore) && hdr->code == NM_CUSTOMDRAW)
        return OnCustomDraw(reinterpret_cast<NMLVCUSTOMDRAW*>(lp));
      return Default(msg, wp, lp);
    }
    // Labels get the colours set up in the constructor and the white background each was given.
    case WM_CTLCOLORSTATIC:
      return reinterpret_cast<LRESULT>(colours_.Answer(reinterpret_cast<HDC>(wp), reinterpret_cast<HWND>(lp)));
    // Closing goes through Unload rather than the default, which would destroy the window at once.
    case WM_CLOSE:
      Unload();
      return 0;
    case WM_DESTROY:
      // Clears the open editor, so the next Open or ShowModalOver builds a new one.
      if (g_open == this) g_open = nullptr;
      return 0;
    default:
      return Default(msg, wp, lp);
  }
}

}  // namespace restore
