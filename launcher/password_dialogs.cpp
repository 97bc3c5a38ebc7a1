// The password prompt shown at start and the dialog that sets or clears the password. Neither
// window ever holds the stored value: the prompt hands what was typed to the store's check.
#include "launcher/dialogs.h"
#include "launcher/identity.h"
#include "launcher/launcher_texts.h"
#include "launcher/password_store.h"
#include "launcher/start_language.h"
#include "platform/language.h"
#include "platform/services.h"
#include "platform/user_settings.h"

namespace launcher {

namespace {

const ui::FontSpec kTahoma{};
ui::FontSpec Arial() {
  ui::FontSpec f;
  f.name = L"Arial";
  return f;
}

const DlgRow kPromptRows[] = {
    {kPromptRequestLabel, DlgKind::Label, 240, 240, 6735, 735, texts::kPromptRequest, L"", kTahoma},
    {kPromptBoxLabel, DlgKind::Label, 960, 1080, 2415, 375, texts::kPasswordCaption, L"", kTahoma},
    {kPromptEntry, DlgKind::Masked, 960, 1440, 6135, 375, 0, L"", kTahoma},
    {kPromptPicture, DlgKind::Picture, 480, 1560, 240, 240, 0, L"lock16.png", kTahoma},
    {kPromptCancel, DlgKind::Kit, 4320, 2160, 1335, 375, texts::kCancel, L"Cancel", Arial()},
    {kPromptOk, DlgKind::Kit, 5760, 2160, 1335, 375, texts::kOk, L"OK", Arial()},
};

const DlgRow kSetRows[] = {
    {kSetPicture, DlgKind::Picture, 120, 240, 240, 240, 0, L"key16.png", kTahoma},
    {kSetExplain, DlgKind::Label, 600, 240, 5295, 615, texts::kPasswordExplain, L"", kTahoma},
    {kSetFirstLabel, DlgKind::Label, 240, 840, 1575, 375, texts::kPasswordCaption, L"", kTahoma},
    {kSetFirst, DlgKind::Masked, 2040, 840, 4215, 320, 0, L"", kTahoma},
    {kSetSecondLabel, DlgKind::Label, 240, 1320, 1575, 375, texts::kPasswordRepeat, L"", kTahoma},
    {kSetSecond, DlgKind::Masked, 2040, 1320, 4215, 320, 0, L"", kTahoma},
    {kSetSave, DlgKind::Kit, 2040, 2040, 1215, 375, texts::kSave, L"Save", kTahoma},
    {kSetDelete, DlgKind::Kit, 3480, 2040, 1215, 375, texts::kDeletePassword, L"Delete", kTahoma},
    {kSetClose, DlgKind::Kit, 4920, 2040, 1335, 375, texts::kCancel, L"Close", kTahoma},
};

constexpr DWORD kFixedDialog = WS_POPUP | WS_CAPTION | WS_SYSMENU;

void Say(HWND owner, const std::wstring& text, UINT icon) {
  platform::Services().ShowMessage(owner, text, ThisLauncher().ProgramTitle, MB_OK | icon);
}

// The typed text leaves no copy behind in the box or in freed memory of ours.
void Wipe(std::wstring& text) {
  SecureZeroMemory(text.data(), text.size() * sizeof(wchar_t));
  text.clear();
}

// How to remove a damaged lock, naming the value and its key in full: they hold underscores, which
// a language file would turn into line breaks, so the entry has placeholders for them.
std::wstring DamagedLockHowTo() {
  const std::wstring key = L"HKEY_CURRENT_USER\\" + platform::SettingsSectionKey(kSettingsApp, kSettingsSection);
  return platform::FillPlaceholders(platform::Lang(texts::kLockDamagedHowTo), {kPasswordKey, key});
}

void LimitEntries(LauncherDialog* d, std::initializer_list<int> ids) {
  for (int id : ids) SendMessageW(d->Control(id), EM_LIMITTEXT, kMaxPasswordChars, 0);
}

}  // namespace

LauncherDialog* OpenPasswordPrompt(HWND owner, std::shared_ptr<PromptOutcome> outcome) {
  // The launcher's own language, as the window will show it.
  LoadStartLanguage();
  LauncherDialog* d = LauncherDialog::Build(
      DlgSpec{7290, 2700, kFixedDialog, texts::kPromptCaption, nullptr, nullptr, GetSysColor(COLOR_BTNFACE), kPromptRows},
      owner);
  if (!d) return nullptr;
  const HWND self = d->hwnd();
  LimitEntries(d, {kPromptEntry});
  d->SetDefault(kPromptOk);
  if (ReadLockState() == LockState::Damaged) d->SetText(kPromptRequestLabel, platform::Lang(texts::kLockDamaged));
  auto cancel = [self] {
    LauncherDialog* d = LauncherDialog::FromHandle(self);
    if (!d) return;
    // Without the password the program does not run on, not even hidden.
    platform::Services().ExitProcess(0);
    d->Unload();
  };
  d->CloseRequest = cancel;
  d->Command = [self, outcome, cancel](int id) {
    LauncherDialog* d = LauncherDialog::FromHandle(self);
    if (!d) return;
    if (id == kPromptCancel) return cancel();
    if (id != kPromptOk) return;
    if (ReadLockState() == LockState::Damaged) return Say(self, DamagedLockHowTo(), MB_ICONSTOP);
    std::wstring typed = d->Text(kPromptEntry);
    if (typed.empty()) return Say(self, platform::Lang(texts::kPromptEmpty), MB_ICONEXCLAMATION);
    const bool right = CheckPassword(typed);
    Wipe(typed);
    if (!right) return Say(self, platform::Lang(texts::kPromptWrong), MB_ICONEXCLAMATION);
    outcome->accepted = true;
    d->SetText(kPromptEntry, L"");
    d->Unload();
  };
  return d;
}

bool AskPassword(HWND owner) {
  auto outcome = std::make_shared<PromptOutcome>();
  LauncherDialog* d = OpenPasswordPrompt(owner, outcome);
  if (!d) return false;  // no prompt, no way in
  d->RunModal();
  return outcome->accepted;
}

LauncherDialog* OpenSetPassword(HWND owner) {
  LauncherDialog* d = LauncherDialog::Build(
      DlgSpec{6705, 2535, kFixedDialog, texts::kPasswordCaption, nullptr, nullptr, GetSysColor(COLOR_BTNFACE), kSetRows},
      owner);
  if (!d) return nullptr;
  const HWND self = d->hwnd();
  LimitEntries(d, {kSetFirst, kSetSecond});
  d->SetDefault(kSetSave);
  d->Command = [self](int id) {
    LauncherDialog* d = LauncherDialog::FromHandle(self);
    if (!d) return;
    if (id == kSetClose) return d->Unload();
    if (id == kSetDelete) {
      const bool cleared = ClearPassword();
      return Say(self, platform::Lang(cleared ? texts::kPasswordDeleted : texts::kPasswordNotDeleted),
                 cleared ? MB_ICONINFORMATION : MB_ICONEXCLAMATION);
    }
    if (id != kSetSave) return;
    std::wstring first = d->Text(kSetFirst), second = d->Text(kSetSecond);
    if (first.empty() || second.empty())
      Say(self, platform::Lang(texts::kPasswordBoxEmpty), MB_ICONEXCLAMATION);
    else if (first != second)
      Say(self, platform::Lang(texts::kPasswordsDiffer), MB_ICONEXCLAMATION);
    else if (SavePassword(first))
      Say(self, L"The passwords was saved", MB_ICONEXCLAMATION);
    else
      Say(self, platform::Lang(texts::kPasswordNotSaved), MB_ICONEXCLAMATION);
    Wipe(first);
    Wipe(second);
  };
  return d;
}

void ShowSetPassword(HWND owner) {
  if (LauncherDialog* d = OpenSetPassword(owner)) d->RunModal();
}

}  // namespace launcher
