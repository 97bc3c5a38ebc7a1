/*
 * Builds and runs the tweaks window: three page buttons, fourteen check boxes with their link
 * labels, two side-panel info labels, the help text, Apply, and a hidden owner panel of edit boxes
 * laid over the rows. All reads and writes go through model_, which the window shows through
 * ShowPage and ShowBoxes; clicks reach OnCommand and become row toggles, row selections and notice
 * changes. Leaving a rows page writes the owner texts and that page's changed rows before the next
 * page is read, and Apply also writes the notice. Open builds and loads the window in a fixed
 * order, and a short timer then replaces the design captions with language ones once.
 */
#include "tweaks/visual_window.h"

#include <windowsx.h>

#include "controls/kit_button.h"
#include "platform/language.h"
#include "platform/program_folder.h"
#include "platform/window_utils.h"
#include "tweaks/caption_ini.h"
#include "tweaks/owner_panel.h"
#include "tweaks/tweak_texts.h"
#include "tweaks/visual_layout.h"
#include "ui/background_drag.h"
#include "ui/check_box.h"
#include "ui/control_table.h"
#include "ui/twips.h"

namespace tweaks {

namespace {

// A one-shot timer: Load starts it, and the first WM_TIMER kills it before the language captions
// are set.
constexpr UINT_PTR kCaptionTimer = 1;
constexpr COLORREF kGreyText = RGB(64, 64, 64);
constexpr COLORREF kHeadingText = RGB(224, 224, 224);
// Has no WS_THICKFRAME or WS_MAXIMIZEBOX, so the fixed twips layout keeps its size.
constexpr DWORD kWindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

const ui::FontSpec kSmall{L"Tahoma", 8.25};
const ui::FontSpec kSmallBold{L"Tahoma", 8.25, FW_BOLD};
const ui::FontSpec kMedium{L"Tahoma", 9.75};
const ui::FontSpec kMediumBold{L"Tahoma", 9.75, FW_BOLD};
const ui::FontSpec kLarge{L"Tahoma", 14.25};

// Labels with a language entry (0: a design caption only) and their design captions.
struct LabelRow {
  // Place, font, colour and language entry of one label; the entry field is 0 for labels that keep
  // their design caption.
  ui::ControlRow row;
  // Set right after creation and kept when the label has no language entry or the entry is out of
  // range.
  const wchar_t* design;
};

// kTitleBlue, kTitle and kHelpLabel have no entry; the help label gets its text from ShowPage and
// SelectRow.
const LabelRow kWindowLabels[] = {
    {{kTitleBlue, ui::ControlKind::Label, 6960, 600, 2535, 495, kLarge, RGB(0, 0, 255)}, L"Visual Tweaking"},
    {{kTitle, ui::ControlKind::Label, 2040, 1200, 2535, 495, kMediumBold, RGB(0, 0, 0)}, L"Visual Tweaking"},
    {{kDescriptionLabel, ui::ControlKind::Label, 2040, 1560, 8055, 735, kSmall, RGB(0, 0, 0), kDescription},
     L"Make Windows look and behave the way you like."},
    {{kSideHeading, ui::ControlKind::Label, 8040, 2445, 1935, 300, kMediumBold, kHeadingText, kSidePanelHeading},
     L"Visual"},
    {{kHelpHeading, ui::ControlKind::Label, 8040, 5565, 1935, 300, kMediumBold, kHeadingText, kOnScreenHelpHeading},
     L"On Screen Help"},
    {{kHelpLabel, ui::ControlKind::Label, 8040, 6000, 1935, 1935, kSmall, kGreyText}, L""},
};

const LabelRow kPanelLabels[] = {
    {{kOwnerHeadingLabel, ui::ControlKind::Label, 120, 120, 6975, 255, kSmallBold, RGB(0, 0, 0), kOwnerHeading},
     L"Registered Owner name and Organization name"},
    {{kOrganisationLabelId, ui::ControlKind::Label, 120, 480, 6975, 255, kSmall, RGB(0, 0, 0), kOrganisationLabel},
     L"Organization:"},
    {{kOwnerLabelId, ui::ControlKind::Label, 120, 1200, 6975, 255, kSmall, RGB(0, 0, 0), kOwnerLabel}, L"Owner:"},
    {{kNoticeHeadingLabel, ui::ControlKind::Label, 360, 2640, 6735, 255, kSmallBold, RGB(0, 0, 0), kNoticeHeading},
     L"Welcome Message"},
    {{kNoticeDescriptionLabel, ui::ControlKind::Label, 120, 2880, 6975, 600, kSmall, RGB(0, 0, 0),
      kNoticeDescription},
     L"You can display an automatic message that the user must click on to confirm at every logon - for example "
     L"you could display a reminder about company policy or security information ."},
    {{kNoticeTitleLabelId, ui::ControlKind::Label, 120, 3480, 6975, 255, kSmall, RGB(0, 0, 0), kNoticeTitleLabel},
     L"Title bar:"},
    {{kNoticeMessageLabelId, ui::ControlKind::Label, 120, 4200, 6975, 255, kSmall, RGB(0, 0, 0),
      kNoticeMessageLabel},
     L"Message:"},
};

// An edit box of the owner panel by its id and its top in twips; all four share the same left,
// width and height.
struct EditRow {
  int id, top;
};
const EditRow kPanelEdits[] = {
    {kOrganisationBox, 720}, {kOwnerBox, 1440}, {kNoticeTitleBox, 3720}, {kNoticeMessageBox, 4440}};

// The kit's check box, which shows the focus also without a caption: the system's draws its focus
// around the caption only.
HWND MakeBox(HWND parent, int id, const TwipsRect& at, DWORD extraStyle = 0) {
  // The twips rectangle becomes pixels before the box is made, since the kit's check box takes a
  // RECT.
  const int x = ui::TwipsToPixelsX(at.left), y = ui::TwipsToPixelsY(at.top);
  ui::CheckBox* box =
      ui::CheckBox::New(parent, id, RECT{x, y, x + ui::TwipsToPixelsX(at.width), y + ui::TwipsToPixelsY(at.height)});
  if (!box) return nullptr;
  // The extra style is added after creation, on top of the style the kit gave the box.
  if (extraStyle) SetWindowLongW(box->hwnd(), GWL_STYLE, GetWindowLongW(box->hwnd(), GWL_STYLE) | extraStyle);
  return box->hwnd();
}

HWND MakeControl(HWND parent, const wchar_t* cls, DWORD style, int id, const TwipsRect& at, HFONT font,
                 DWORD exStyle = 0) {
  // Made at zero size; PlaceTwips then gives the real place in twips, after the font is set.
  HWND made = CreateWindowExW(exStyle, cls, L"", WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, parent,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
  if (!made) return nullptr;
  SendMessageW(made, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  ui::PlaceTwips(made, at.left, at.top, at.width, at.height);
  return made;
}

void MakeLabels(HWND parent, std::span<const LabelRow> labels, ui::FontCache& fonts, ui::LabelColours& colours) {
  for (const LabelRow& l : labels) {
    // Each label is made alone from a copy of its row and given its design caption at once.
    ui::ControlRow row = l.row;
    ui::CreateControls(std::span(&row, 1), {parent, &fonts, &colours, nullptr, {}});
    SetDlgItemTextW(parent, row.id, l.design);
  }
}

void DrawPicture(HDC dc, const ui::Image32& picture, const TwipsRect& at) {
  // Draws the picture over the whole rectangle, converted from twips to pixels.
  picture.Render(dc, ui::TwipsToPixelsX(at.left), ui::TwipsToPixelsY(at.top), ui::TwipsToPixelsX(at.width),
                 ui::TwipsToPixelsY(at.height));
}

void DrawFrame(HDC dc, const TwipsRect& at, bool whiteInside) {
  RECT r{ui::TwipsToPixelsX(at.left), ui::TwipsToPixelsY(at.top), ui::TwipsToPixelsX(at.left + at.width),
         ui::TwipsToPixelsY(at.top + at.height)};
  // Only frames marked whiteInside are filled before the grey border is drawn.
  if (whiteInside) FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  const ui::Brush grey = ui::SolidBrush(RGB(192, 192, 192));
  FrameRect(dc, &r, grey);
}

// Gives the offset of id inside base..base + count − 1, else −1; for example, id 214 with base 200
// and count 16 gives 14, a side-panel info label.
int RowFromId(int id, int base, int count) { return id >= base && id < base + count ? id - base : -1; }

}  // namespace

ui::WindowClass VisualWindow::Class() {
  // CS_DBLCLKS lets the window class get double clicks; icon resource 1 is added below.
  ui::WindowClass cls{L"PimselVisual", CS_DBLCLKS, IDC_ARROW, nullptr};
  cls.icon = LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1));
  return cls;
}

// Label text starts grey on a white background.
VisualWindow::VisualWindow() : colours_(kGreyText, RGB(255, 255, 255)) {}

VisualWindow* VisualWindow::Open() {
  // Takes the client area in twips as pixels; AdjustWindowRectEx grows it to the outer size for
  // the caption and border.
  RECT frame{0, 0, ui::TwipsToPixelsX(kClientWidth), ui::TwipsToPixelsY(kClientHeight)};
  AdjustWindowRectEx(&frame, kWindowStyle, FALSE, 0);
  const int width = frame.right - frame.left, height = frame.bottom - frame.top;
  ui::Placement at;
  at.style = kWindowStyle;
  at.exStyle = WS_EX_CONTROLPARENT;
  at.text = kToolTitle;
  at.width = width;
  at.height = height;
  const POINT centre = platform::CentredOnScreen(width, height);
  at.x = centre.x;
  at.y = centre.y;
  // Load runs only when Create returned a window; otherwise Open returns null.
  VisualWindow* window = Create(std::unique_ptr<VisualWindow>(new VisualWindow()), at);
  if (window) window->Load();
  return window;
}

void VisualWindow::Build() {
  // Every picture is a file under the program folder; OnPaint draws each one.
  const std::wstring pictures = platform::ProgramFolder() + L"\\Graphics\\Tweaks\\";
  background_.LoadFile(pictures + L"background.png");
  header_.LoadFile(pictures + L"header.png");
  tabBar_.LoadFile(pictures + L"tab_bar.png");
  headingBar_.LoadFile(pictures + L"heading_bar.png");
  side_.LoadFile(pictures + L"side.png");
  // A 48 by 48 copy of icon resource 1 for the logo box; OnPaint draws it only when it loaded.
  icon_.Reset(static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1), IMAGE_ICON, 48, 48, 0)));

  // Tab order: page buttons, rows, side panel, Apply.
  const wchar_t* pageDesign[] = {L"Page1", L"Page2", L"Page3"};
  for (int i = 0; i < 3; ++i) {
    // Buttons step 720 twips to the right, each 735 wide, so neighbours overlap by 15 twips.
    auto* b = controls::KitButton::Create(hwnd_, kPageButton + i, ui::TwipsToPixelsX(120 + 720 * i),
                                          ui::TwipsToPixelsY(2400), ui::TwipsToPixelsX(735), ui::TwipsToPixelsY(375),
                                          pageDesign[i], controls::KitButton::kStyleGlass);
    if (!b) continue;
    // In check-box mode a button stays pressed; ChoosePageButton keeps exactly one of them
    // pressed.
    b->SetCheckBoxMode(true);
    b->SetHandPointer(true);
    b->SetFont(kSmall);
    pageButtons_[i] = b;
    // i is captured by value, so each button reports its own index.
    b->Click = [this, i] { OnPageButton(i); };
  }
  for (int r = 0; r < kRowsPerPage; ++r) {
    // Each box sits 360 twips below the one before it; for example, row 3 is at 3000 + 3 × 360 =
    // 4080.
    MakeBox(hwnd_, kRowBox + r, {360, kRowTop + kRowStep * r, 255, 255}, WS_CLIPSIBLINGS);
  }
  for (int r = 0; r < 16; ++r) {
    // Labels share the top of their row's box; labels 14 and 15 are moved into the side frame,
    // with tops of 2880 and 4155.
    ui::ControlRow row{kRowLabel + r, ui::ControlKind::LinkLabel, 720, kRowTop + kRowStep * r,
                       r == 13 ? 4215 : 6255, 255, kSmall, kGreyText};
    if (r >= 14) row = {kRowLabel + r, ui::ControlKind::LinkLabel, 8040, r == 14 ? 2880 : 4155, 1935, 1215, kSmall,
                        kGreyText};
    ui::CreateControls(std::span(&row, 1), {hwnd_, &fonts_, &colours_, nullptr, {}});
    // WS_CLIPSIBLINGS is added after creation, on top of the style CreateControls gave.
    SetWindowLongW(Item(kRowLabel + r), GWL_STYLE, GetWindowLongW(Item(kRowLabel + r), GWL_STYLE) | WS_CLIPSIBLINGS);
  }
  MakeLabels(hwnd_, kWindowLabels, fonts_, colours_);
  // These labels lie over the drawn pictures; colours_ answers for them as transparent.
  for (int id : {kTitleBlue, kTitle, kDescriptionLabel, kSideHeading, kHelpHeading, kHelpLabel})
    colours_.SetTransparent(Item(id));

  apply_ = controls::KitButton::Create(hwnd_, kApply, ui::TwipsToPixelsX(120), ui::TwipsToPixelsY(8160),
                                       ui::TwipsToPixelsX(9945), ui::TwipsToPixelsY(405), L"Apply",
                                       controls::KitButton::kStyleGlass);
  if (apply_) {
    apply_->SetFont(kMedium);
    apply_->SetHandPointer(true);
    apply_->Click = [this] { OnApply(); };
  }
  // The focus goes here after every page change and Apply: a button out of sight.
  MakeControl(hwnd_, L"BUTTON", BS_PUSHBUTTON, kFocusSink, {-6000, 7200, 255, 255}, fonts_.Get(kSmall));

  // The owner panel, hidden, over the rows.
  ui::Placement panelAt;
  panelAt.parent = hwnd_;
  panelAt.id = kOwnerPanel;
  panelAt.x = ui::TwipsToPixelsX(kOwnerFrame.left);
  panelAt.y = ui::TwipsToPixelsY(kOwnerFrame.top);
  panelAt.width = ui::TwipsToPixelsX(kOwnerFrame.width);
  panelAt.height = ui::TwipsToPixelsY(kOwnerFrame.height);
  panelAt.style = WS_CHILD | WS_CLIPSIBLINGS;
  panelAt.exStyle = WS_EX_CONTROLPARENT;
  auto* panel = ui::Window<OwnerPanel>::Create(std::make_unique<OwnerPanel>(&colours_), panelAt);
  // Without a panel, panel_ stays null and the rest of the panel is not built.
  if (!panel) return;
  panel_ = panel->hwnd();
  // Raised to the top of the z-order so it lies over the row boxes and labels it covers.
  SetWindowPos(panel_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  MakeLabels(panel_, kPanelLabels, fonts_, colours_);
  // The four edit boxes are children of the panel, so Item() misses them and the lookups fall back
  // to panel_.
  for (const EditRow& e : kPanelEdits)
    MakeControl(panel_, L"EDIT", ES_AUTOHSCROLL | WS_TABSTOP, e.id, {120, e.top, 6975, 285}, fonts_.Get(kSmall),
                WS_EX_CLIENTEDGE);
  MakeBox(panel_, kNoticeBox, {120, 2640, 255, 255});
  // Tab order inside the panel follows the page from top to bottom.
  HWND after = nullptr;
  for (int id : {kOrganisationBox, kOwnerBox, kNoticeBox, kNoticeTitleBox, kNoticeMessageBox}) {
    // Chains the z-order: the first id goes to the top and each next one right behind the one
    // before it.
    SetWindowPos(GetDlgItem(panel_, id), after ? after : HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    after = GetDlgItem(panel_, id);
  }
}

void VisualWindow::Load() {
  Build();
  // The whole window is drawn slightly see-through, at 238 out of 255.
  platform::SetWindowAlpha(hwnd_, 238);
  ShowWindow(hwnd_, SW_SHOW);
  // While this is set, any EN_CHANGE raised by the SetText calls below leaves the notice box
  // alone.
  loading_ = true;
  const OwnerTexts& owner = model_.ReadOwner();
  SetText(kOwnerBox, owner.owner);
  SetText(kOrganisationBox, owner.organisation);
  SetText(kNoticeTitleBox, owner.noticeCaption);
  SetText(kNoticeMessageBox, owner.noticeText);
  loading_ = false;
  // After loading, the notice box is ticked once from both texts together.
  OnNoticeChanged();
  ChoosePageButton(0);
  ShowPage(1);
  UpdateWindow(hwnd_);
  // The design captions show first; the language captions follow 20 ms later.
  SetTimer(hwnd_, kCaptionTimer, 20, nullptr);
}

void VisualWindow::SetLanguageCaptions() {
  for (std::span<const LabelRow> labels : {std::span<const LabelRow>(kWindowLabels), std::span<const LabelRow>(kPanelLabels)})
    for (const LabelRow& l : labels) {
      const int entry = l.row.caption;
      // Entries of 0 and entries past the language file's Bound() keep their design caption.
      if (entry <= 0 || entry > platform::LanguageTexts().Bound()) continue;
      HWND control = Item(l.row.id);
      // Panel labels are children of panel_, not of the window, so a miss in the window is looked
      // up there.
      if (!control && panel_) control = GetDlgItem(panel_, l.row.id);
      if (control) SetWindowTextW(control, platform::Lang(entry).c_str());
    }
  if (apply_) apply_->SetCaption(platform::Lang(kApplyCaption));
  const wchar_t* numbers[] = {L" 1", L" 2", L" 3"};
  // Each caption is the language entry's word followed by " 1", " 2" or " 3".
  for (int i = 0; i < 3; ++i)
    if (pageButtons_[i]) pageButtons_[i]->SetCaption(platform::Lang(kPageWord) + numbers[i]);
  // Transparent captions leave their old text behind unless what lies under them is drawn again.
  RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

HWND VisualWindow::Item(int id) const { return GetDlgItem(hwnd_, id); }

void VisualWindow::SetText(int id, const std::wstring& text) {
  HWND control = Item(id);
  // Ids not found among the window's children are looked for in the owner panel.
  if (!control && panel_) control = GetDlgItem(panel_, id);
  if (!control) return;
  SetWindowTextW(control, text.c_str());
  if (id == kHelpLabel) {
    // Drawn over the side picture: what lies under the old text is drawn again first.
    RECT r{};
    GetWindowRect(control, &r);
    MapWindowPoints(nullptr, hwnd_, reinterpret_cast<POINT*>(&r), 2);
    RedrawWindow(hwnd_, &r, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
  }
}

std::wstring VisualWindow::Text(int id) const {
  HWND control = Item(id);
  if (!control && panel_) control = GetDlgItem(panel_, id);
  if (!control) return {};
  // Leaves room for the terminating null; the resize then keeps only the characters copied.
  std::wstring text(static_cast<size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
  text.resize(GetWindowTextW(control, text.data(), static_cast<int>(text.size())));
  return text;
}

// False also when the panel was never made.
bool VisualWindow::OwnerPanelShown() const { return panel_ && IsWindowVisible(panel_); }

void VisualWindow::ShowPage(int page) {
  // The model reads the page before the boxes show it, so missing values already have their
  // defaults.
  model_.ReadPage(page);
  ShowBoxes();
  const std::wstring section = page == 2 ? L"visual2" : L"visual1";
  // Captions come from section visual1 or visual2, keys 0 to 15, so the two side-panel labels
  // change with the page too.
  for (int k = 0; k < 16; ++k) SetText(kRowLabel + k, Captions().GetValue(section, std::to_wstring(k)));
  SetText(kHelpLabel, Captions().GetValue(L"osh_caption", L"0"));
  ClearHighlights();
  // Moves the focus off any row box or button that had it.
  SetFocus(Item(kFocusSink));
}

void VisualWindow::ShowBoxes() {
  for (int r = 0; r < kRowsPerPage; ++r) {
    HWND box = Item(kRowBox + r);
    // Boxes show the model's tick and are enabled only when the row was readable.
    SendMessageW(box, BM_SETCHECK, model_.Row(r).ticked ? BST_CHECKED : BST_UNCHECKED, 0);
    EnableWindow(box, model_.Row(r).readable);
    // Greyed as well, so a row that cannot be read does not pass for an unticked one; it still
    // takes a click, which says why.
    colours_.SetText(Item(kRowLabel + r), model_.Row(r).readable ? kGreyText : GetSysColor(COLOR_GRAYTEXT));
  }
}

void VisualWindow::ClearHighlights() {
  for (int k = 0; k < kRowsPerPage; ++k) {
    HWND label = Item(kRowLabel + k);
    const LONG style = GetWindowLongW(label, GWL_STYLE);
    // Labels without a border are skipped.
    if (!(style & WS_BORDER)) continue;
    SetWindowLongW(label, GWL_STYLE, style & ~WS_BORDER);
    // SWP_FRAMECHANGED is needed for the style change to take effect on the frame.
    SetWindowPos(label, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
  }
}

void VisualWindow::SelectRow(int row) {
  // Side-panel labels 14 and 15 reach here from a click but get no highlight.
  if (row < 0 || row >= kRowsPerPage) return;
  ClearHighlights();
  HWND label = Item(kRowLabel + row);
  SetWindowLongW(label, GWL_STYLE, GetWindowLongW(label, GWL_STYLE) | WS_BORDER);
  SetWindowPos(label, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
  // An unreadable row shows the language file's help in place of its own.
  if (!model_.Row(row).readable) {
    SetText(kHelpLabel, platform::Lang(kUnreadableHelp));
    return;
  }
  // The help for a readable row comes by row number, so row 5 of page 2 reads key 5 of
  // osh_visual2.
  SetText(kHelpLabel, Captions().GetValue(model_.Page() == 2 ? L"osh_visual2" : L"osh_visual1",
                                          std::to_wstring(row)));
}

void VisualWindow::ToggleRow(int row) {
  // SetTicked refuses an unreadable row, and the model then keeps its old tick.
  model_.SetTicked(row, !model_.Row(row).ticked);
  ShowBoxes();  // the box a click flipped shows the model's state again
  SelectRow(row);
}

void VisualWindow::ChoosePageButton(int index) {
  // Every button is set, so exactly the chosen one stays pressed.
  for (int i = 0; i < 3; ++i)
    if (pageButtons_[i]) pageButtons_[i]->SetValue(i == index);
}

// The owner box text goes first, then the organisation text.
bool VisualWindow::WriteOwner() { return model_.WriteOwner(Text(kOwnerBox), Text(kOrganisationBox)); }

void VisualWindow::OnPageButton(int index) {
  // The kit flips a pressed button back on a second click: the chosen one stays pressed.
  ChoosePageButton(index);
  // Opening the panel writes nothing; page_ still names the rows page shown before, so that page's
  // changes are written when a page is chosen later.
  if (index == 2) {
    for (int r = 0; r < kRowsPerPage; ++r) {
      ShowWindow(Item(kRowBox + r), SW_HIDE);
      ShowWindow(Item(kRowLabel + r), SW_HIDE);
    }
    ShowWindow(panel_, SW_SHOW);
    return;
  }
  // The owner texts are written even if the panel was never opened; WriteText skips texts that did
  // not change.
  bool written = WriteOwner();
  // ApplyPage runs whatever WriteOwner returned; written is false if either one failed.
  written = model_.ApplyPage().empty() && written;
  ShowWindow(panel_, SW_HIDE);
  for (int r = 0; r < kRowsPerPage; ++r) {
    ShowWindow(Item(kRowBox + r), SW_SHOW);
    ShowWindow(Item(kRowLabel + r), SW_SHOW);
  }
  // Index 0 or 1 becomes page 1 or 2; choosing the page already on view reads it again.
  ShowPage(index + 1);
  // The failure box comes after the new page is shown.
  if (!written) ReportWriteFailure(hwnd_);
}

void VisualWindow::OnApply() {
  bool written = WriteOwner();
  // The notice is written only here, from the box's tick and the two texts.
  const bool notice = SendMessageW(GetDlgItem(panel_, kNoticeBox), BM_GETCHECK, 0, 0) == BST_CHECKED;
  written = model_.WriteNotice(notice, Text(kNoticeTitleBox), Text(kNoticeMessageBox)) && written;
  written = model_.ApplyPage().empty() && written;
  // Shows rows whose failed write put the model back on the stored state.
  ShowBoxes();
  SetFocus(Item(kFocusSink));
  if (!written) ReportWriteFailure(hwnd_);
  // The log-off question follows every Apply, also after failures or when nothing changed.
  AskLogoff(hwnd_);
}

void VisualWindow::OnNoticeChanged() {
  if (loading_) return;
  // The box is ticked when either text is non-empty and unticked when both are empty.
  const bool any = !Text(kNoticeTitleBox).empty() || !Text(kNoticeMessageBox).empty();
  SendMessageW(GetDlgItem(panel_, kNoticeBox), BM_SETCHECK, any ? BST_CHECKED : BST_UNCHECKED, 0);
}

void VisualWindow::OnNoticeBoxClicked() {
  // The click has flipped the box already.
  const bool ticked = SendMessageW(GetDlgItem(panel_, kNoticeBox), BM_GETCHECK, 0, 0) == BST_CHECKED;
  // Clearing the texts raises EN_CHANGE, and OnNoticeChanged then finds both empty and keeps the
  // box unticked; a tick leaves the texts as they are.
  if (!ticked) {
    SetText(kNoticeTitleBox, L"");
    SetText(kNoticeMessageBox, L"");
  }
}

void VisualWindow::ShowOwnerHelp() {
  const std::wstring& help = platform::Lang(kOwnerHelp);
  // English is used when the language entry is empty.
  SetText(kHelpLabel, help.empty() ? L"Get and change Registered Owner name and Organization name" : help);
}

void VisualWindow::OnCommand(int id, int code, HWND) {
  // Box ids 100 to 113 give rows 0 to 13; only a click toggles them.
  if (const int row = RowFromId(id, kRowBox, kRowsPerPage); row >= 0 && code == BN_CLICKED) {
    ToggleRow(row);
    return;
  }
  // Label ids 200 to 215 cover the fourteen row labels and the two side-panel labels.
  if (const int row = RowFromId(id, kRowLabel, 16); row >= 0) {
    if (code == STN_CLICKED) SelectRow(row);
    // A double click toggles only rows 0 to 13, which also lets the label of a disabled box be
    // used.
    if (code == STN_DBLCLK && row < kRowsPerPage) ToggleRow(row);
    return;
  }
  // Typing in either notice text updates the notice box.
  if ((id == kNoticeTitleBox || id == kNoticeMessageBox) && code == EN_CHANGE) OnNoticeChanged();
  // Focus in the owner or organisation box shows the owner help.
  if ((id == kOwnerBox || id == kOrganisationBox) && code == EN_SETFOCUS) ShowOwnerHelp();
  if (id == kNoticeBox && code == BN_CLICKED) OnNoticeBoxClicked();
}

LRESULT VisualWindow::HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_COMMAND:
      // LOWORD of wp is the control id and HIWORD the notification code.
      OnCommand(LOWORD(wp), HIWORD(wp), reinterpret_cast<HWND>(lp));
      return 0;
    case WM_PARENTNOTIFY:
      // A press in the owner or organisation box explains what they are.
      if (LOWORD(wp) == WM_LBUTTONDOWN && panel_) {
        // The point is taken as client coordinates of this window, mapped into the panel, and the
        // panel's child under it is found.
        POINT pt{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
        MapWindowPoints(hwnd_, panel_, &pt, 1);
        HWND child = ChildWindowFromPoint(panel_, pt);
        // A hidden panel shows no help.
        if (child && (GetDlgCtrlID(child) == kOwnerBox || GetDlgCtrlID(child) == kOrganisationBox) &&
            IsWindowVisible(panel_))
          ShowOwnerHelp();
      }
      return 0;
    case WM_TIMER:
      // Only the caption timer is handled; other timer ids are ignored.
      if (wp == kCaptionTimer) {
        KillTimer(hwnd_, kCaptionTimer);
        SetLanguageCaptions();
      }
      return 0;
    case WM_MOUSEMOVE:
      // Dragged by its background with the left button.
      if (wp & MK_LBUTTON) ui::DragByBackground(hwnd_);
      return 0;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
      // colours_ decides the colours and the brush returned for labels and buttons.
      return reinterpret_cast<LRESULT>(colours_.Answer(reinterpret_cast<HDC>(wp), reinterpret_cast<HWND>(lp)));
    case WM_CLOSE:
      // The close box ends the tool without writing.
      DestroyWindow(hwnd_);
      return 0;
    case WM_DESTROY:
      KillTimer(hwnd_, kCaptionTimer);
      icon_.Reset();
      // The Closed callback runs only when one is set.
      if (Closed) Closed();
      return 0;
    default:
      return Default(msg, wp, lp);
  }
}

void VisualWindow::OnPaint(HDC dc) {
  RECT client{};
  GetClientRect(hwnd_, &client);
  const ui::Brush red = ui::SolidBrush(RGB(255, 0, 0));
  // The client area is filled red first, then the background picture is drawn over it.
  FillRect(dc, &client, red);
  background_.Render(dc, 0, 0, client.right, client.bottom);
  // The header picture spans the full width and kHeaderHeight twips of height.
  header_.Render(dc, 0, 0, client.right, ui::TwipsToPixelsY(kHeaderHeight));
  DrawFrame(dc, kLogoBox, true);
  // Centred in the logo box with 720 twips as its size: a left of 120 + (1695 − 720) / 2 = 607 and
  // a top of 960 + (855 − 720) / 2 = 1027 twips.
  if (icon_)
    DrawIconEx(dc, ui::TwipsToPixelsX(kLogoBox.left + (kLogoBox.width - 720) / 2),
               ui::TwipsToPixelsY(kLogoBox.top + (kLogoBox.height - 720) / 2), icon_, 48, 48, 0, nullptr, DI_NORMAL);
  DrawPicture(dc, tabBar_, kTabBar);
  DrawFrame(dc, kRowsFrame, true);
  DrawFrame(dc, kSideFrame, true);
  DrawPicture(dc, headingBar_, kSideBar);
  DrawFrame(dc, kHelpFrame, true);
  // The side picture starts 22 twips inside the help frame and is 2250 twips wide, narrower than
  // the frame's 2295.
  DrawPicture(dc, side_, {kHelpFrame.left + 22, kHelpFrame.top, 2250, 2175});
  DrawPicture(dc, headingBar_, kHelpBar);
}

}  // namespace tweaks
