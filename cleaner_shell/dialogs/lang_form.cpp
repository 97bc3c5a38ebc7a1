#include "cleaner_shell/dialogs/lang_form.h"

#include <commctrl.h>

#include <utility>

#include "cleaner_shell/common/shell_texts.h"
#include "cleaner_shell/common/shell_util.h"
#include "cleaner_shell/dialogs/lang_model.h"
#include "cleaner_shell/dialogs/settings_form.h"
#include "cleaner_shell/main/main_form.h"
#include "cleaner_shell/start/shell_globals.h"
#include "controls/styler_button.h"
#include "engine/app_paths.h"
#include "platform/dib.h"
#include "platform/language.h"
#include "platform/program_folder.h"
#include "platform/window_utils.h"
#include "ui/control_table.h"
#include "ui/dialog_keys.h"
#include "ui/image32.h"
#include "ui/modal.h"
#include "ui/twips.h"

namespace cleaner {

namespace {

constexpr int kClientWidthTwips = 5535;
constexpr int kClientHeightTwips = 3960;
constexpr int kFlagWidth = 32, kFlagHeight = 22;
ui::FontSpec Tahoma(double points, bool bold = false) {
  ui::FontSpec f;
  f.points = points;
  f.weight = bold ? FW_BOLD : FW_NORMAL;
  return f;
}

using ui::ControlKind;
const ui::ControlRow kControls[] = {
    {kLangLabel1, ControlKind::Label, 360, 120, 4815, 375, Tahoma(9.75, true), RGB(24, 58, 112), texts::kChooseLanguage},
    {kLangTransBy, ControlKind::Label, 360, 480, 4815, 855, Tahoma(8.25), RGB(64, 64, 64), texts::kTranslatedBy},
    {kLangList, ControlKind::Custom, 240, 1440, 5055, 1695, Tahoma(8.25)},
    {kSaveLangCB, ControlKind::Custom, 240, 3285, 5055, 495, Tahoma(8.25, true), ui::kNoColour, texts::kSaveLanguage},
};

HWND MakeControl(HWND parent, const ui::ControlRow& row) {
  if (row.id == kLangList) {
    return CreateWindowExW(WS_EX_CLIENTEDGE, WC_LISTVIEWW, L"",
                           WS_CHILD | WS_VISIBLE | WS_TABSTOP | LVS_ICON | LVS_SINGLESEL | LVS_SHOWSELALWAYS |
                               LVS_AUTOARRANGE,
                           0, 0, 1, 1, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(row.id)),
                           GetModuleHandleW(nullptr), nullptr);
  }
  controls::StylerButton* b = controls::StylerButton::Create(parent, row.id, 0, 0, 1, 1, nullptr, L"");
  if (!b) return nullptr;
  b->SetTheme(4);
  b->SetRoundedValue(1);
  return b->Handle();
}

// The picture as a 32-bit bitmap of the flag size on white, for the image list.
ui::Bitmap FlagBitmap(const std::wstring& path) {
  ui::Image32 picture;
  if (!picture.LoadFile(path)) return {};
  void* bits = nullptr;
  ui::Bitmap bitmap = platform::TopDownDib(kFlagWidth, kFlagHeight, &bits);
  if (!bitmap) return {};
  {
    ui::MemoryDC dc(CreateCompatibleDC(nullptr));
    ui::SelectScope select(dc, bitmap);
    RECT all{0, 0, kFlagWidth, kFlagHeight};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    picture.Render(dc, 0, 0, kFlagWidth, kFlagHeight);
  }
  // Opaque everywhere: the list draws the image with its alpha.
  auto* px = static_cast<DWORD*>(bits);
  for (int i = 0; i < kFlagWidth * kFlagHeight; ++i) px[i] |= 0xFF000000;
  return bitmap;
}

}  // namespace

LangForm::LangForm() : colours_(GetSysColor(COLOR_WINDOWTEXT), RGB(255, 255, 255)) {}

LangForm::~LangForm() = default;

ui::WindowClass LangForm::Class() { return ShellClass(kClassName, IDC_ARROW); }

LangForm* LangForm::Instance() { return FromHandle(OwnTopWindow(kClassName)); }

LangForm* LangForm::Open(HWND owner) {
  LangForm* form = Build(owner);
  if (form) ShowWindow(form->hwnd_, SW_SHOW);
  return form;
}

LangForm* LangForm::Build(HWND owner) {
  const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
  const DWORD exStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;
  RECT r{0, 0, ui::TwipsToPixelsX(kClientWidthTwips), ui::TwipsToPixelsY(kClientHeightTwips)};
  AdjustWindowRectEx(&r, style, FALSE, exStyle);
  ui::Placement at;
  at.parent = owner;
  at.width = r.right - r.left;
  at.height = r.bottom - r.top;
  // Centred on the main window; on the screen when there is none to see.
  RECT around = platform::ScreenRect();
  if (MainForm* main = MainForm::Instance(); main && IsWindowVisible(main->Handle()))
    GetWindowRect(main->Handle(), &around);
  const POINT centre = platform::CentredIn(around, at.width, at.height);
  at.x = centre.x;
  at.y = centre.y;
  at.style = style;
  at.exStyle = exStyle;
  LangForm* form = Create(std::unique_ptr<LangForm>(new LangForm()), at);
  if (!form) return nullptr;
  form->LoadLangFormLang();
  form->FillLangList();
  // Enter on the list saves, as a dialog's default button.
  ui::SetDefaultButton(form->hwnd_, kSaveLangCB);
  return form;
}

void LangForm::ShowModal(HWND owner) {
  LangForm* form = Build(owner);
  if (form) ui::ShowModal(form->hwnd_, owner);
}

void LangForm::CreateControls() {
  tips_.Create(hwnd_);
  ui::ControlHost host{hwnd_, &fonts_, &colours_, &tips_, &MakeControl};
  ui::CreateControls(kControls, host);
}

void LangForm::LoadLangFormLang() {
  SetWindowTextW(hwnd_, platform::Lang(texts::kChooseLanguage).c_str());
  ui::ControlHost host{hwnd_, &fonts_, &colours_, &tips_, nullptr};
  ui::SetCaptions(kControls, host, [](int entry) { return platform::Lang(entry); });
}

void LangForm::FillLangList() {
  HWND list = Control(kLangList);
  flags_.Reset(ImageList_Create(kFlagWidth, kFlagHeight, ILC_COLOR32, 4, 4));
  const std::wstring flagFolder = platform::ProgramFolder() + L"\\Lang\\Flags\\";
  // A picture that does not load adds none: the languages after it take the flags one later.
  for (const std::wstring& flag : FlagFiles()) {
    const ui::Bitmap bitmap = FlagBitmap(flagFolder + flag);
    if (!bitmap) continue;
    ImageList_Add(flags_, bitmap, nullptr);
  }
  ListView_SetImageList(list, flags_, LVSIL_NORMAL);
  ListView_SetImageList(list, flags_, LVSIL_SMALL);
  files_ = LanguageFiles();
  filling_ = true;
  const int flagCount = ImageList_GetImageCount(flags_);
  for (size_t n = 0; n < files_.size(); ++n) {
    std::wstring text = LanguageNameOf(files_[n]);
    LVITEMW item{};
    item.mask = LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM;
    item.iItem = static_cast<int>(n);
    item.pszText = text.data();
    // Flags pair with languages by position; a language past the last flag shows none.
    item.iImage = static_cast<int>(n) < flagCount ? static_cast<int>(n) : I_IMAGENONE;
    item.lParam = static_cast<LPARAM>(n);
    // The language in use shows selected.
    if (CompareStringOrdinal(text.c_str(), -1, Globals().LangName.c_str(), -1, TRUE) == CSTR_EQUAL) {
      item.mask |= LVIF_STATE;
      item.state = item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    }
    ListView_InsertItem(list, &item);
  }
  filling_ = false;
}

int LangForm::ItemCount() const { return ListView_GetItemCount(Control(kLangList)); }

std::wstring LangForm::ItemText(int item) const {
  wchar_t text[MAX_PATH] = L"";
  ListView_GetItemText(Control(kLangList), item, 0, text, MAX_PATH);
  return text;
}

std::wstring LangForm::ItemFile(int item) const {
  LVITEMW it{};
  it.mask = LVIF_PARAM;
  it.iItem = item;
  if (!ListView_GetItem(Control(kLangList), &it)) return L"";
  const size_t n = static_cast<size_t>(it.lParam);
  return n < files_.size() ? files_[n] : L"";
}

int LangForm::ItemImage(int item) const {
  LVITEMW it{};
  it.mask = LVIF_IMAGE;
  it.iItem = item;
  return ListView_GetItem(Control(kLangList), &it) ? it.iImage : I_IMAGENONE;
}

int LangForm::FlagCount() const { return flags_ ? ImageList_GetImageCount(flags_) : 0; }

void LangForm::OnLanguageClick(int item) {
  const std::wstring file = ItemFile(item);
  if (file.empty() || unloading_) return;
  // A refused file changed nothing: no captions to set again.
  if (!ApplyChosenLang(hwnd_, file)) return;
  LoadLangFormLang();
  RecaptionShellWindows();
}

void LangForm::OnSave() {
  if (unloading_) return;
  // Enter right after an arrow: the row the user sees chosen loads before it is stored.
  LoadPickedRow();
  SaveLang();
  // The stored language is loaded once more, as the one in use.
  if (!engine::Paths().LangFileName.empty() && ApplyChosenLang(hwnd_, engine::Paths().LangFileName)) RecaptionShellWindows();
  Unload();
}

void LangForm::Unload() {
  unloading_ = true;
  PostUnload();
}

// A language is picked when the user selects its row, by a click or by the keyboard (arrows,
// Home, End, typed letters), and by a click on the row already selected; the row shown selected
// at the opening was no pick.
void LangForm::OnListNotify(const NMHDR* hdr) {
  if (hdr->code == LVN_ITEMCHANGED) {
    const auto* change = reinterpret_cast<const NMLISTVIEW*>(hdr);
    const bool selected = (change->uChanged & LVIF_STATE) && (change->uNewState & LVIS_SELECTED) &&
                          !(change->uOldState & LVIS_SELECTED);
    if (filling_ || !selected || change->iItem < 0) return;
    pickedBySelection_ = change->iItem;
    Pick(change->iItem);
  } else if (hdr->code == NM_CLICK) {
    // The click that selected the row picked it already.
    const int item = reinterpret_cast<const NMITEMACTIVATE*>(hdr)->iItem;
    const bool picked = item == pickedBySelection_;
    pickedBySelection_ = -1;
    if (item >= 0 && !picked) Pick(item);
  }
}

// The load (and its could-not-load box) waits until the list's notification has returned: a box
// inside it would run its own loop while the list is midway through a key or a click. One load
// waits at a time, of the row picked last.
void LangForm::Pick(int item) {
  if (pickedRow_ < 0 && !loading_) PostMessageW(hwnd_, kLoadPickedMessage, 0, 0);
  pickedRow_ = item;
}

void LangForm::LoadPickedRow() {
  // A box shows: its loop runs posted messages too, and the row picked meanwhile loads after it.
  if (loading_) return;
  loading_ = true;
  for (int row; (row = std::exchange(pickedRow_, -1)) >= 0;) OnLanguageClick(row);
  loading_ = false;
}

LRESULT LangForm::HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_CREATE:
      CreateControls();
      return 0;
    case kLoadPickedMessage:
      LoadPickedRow();
      return 0;
    case WM_NOTIFY: {
      const auto* hdr = reinterpret_cast<const NMHDR*>(lp);
      if (hdr->idFrom == kLangList) OnListNotify(hdr);
      return 0;
    }
    case WM_COMMAND:
      if (HIWORD(wp) == BN_CLICKED && LOWORD(wp) == kSaveLangCB) OnSave();
      if (LOWORD(wp) == IDCANCEL) Unload();  // Escape, as the close box
      return 0;
    case WM_CTLCOLORSTATIC:
      return reinterpret_cast<LRESULT>(colours_.Answer(reinterpret_cast<HDC>(wp), reinterpret_cast<HWND>(lp)));
    case WM_CLOSE:
      Unload();
      return 0;
    default:
      break;
  }
  return Default(msg, wp, lp);
}

void RecaptionShellWindows() {
  if (MainForm* main = MainForm::Instance()) main->LangMainForm();
  if (SettingsForm* settings = SettingsForm::FromHandle(OwnTopWindow(SettingsForm::kClassName)))
    settings->LoadSettingsFormLang();
}

}  // namespace cleaner
