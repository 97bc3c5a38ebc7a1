// The About box: version, build, the legal notice and the two links, without a title bar; OK or
// Esc closes it.
#include "launcher/dialogs.h"
#include "launcher/identity.h"
#include "launcher/launcher_texts.h"
#include "platform/language.h"
#include "platform/shell_utils.h"

namespace launcher {

namespace {

// Builds a font spec from name, point size and weight; every other field keeps its FontSpec
// default.
ui::FontSpec Font(const wchar_t* name, double points, bool bold) {
  ui::FontSpec f;
  f.name = name;
  f.points = points;
  f.weight = bold ? FW_BOLD : FW_NORMAL;
  return f;
}

// Only the warning row takes its text from a language entry. The other labels get theirs in
// OpenAbout, or keep the caption given here.
const DlgRow kRows[] = {
    {kAboutOk, DlgKind::Styler, 4800, 240, 615, 375, 0, L"OK", Font(L"Arial", 8.25, false)},
    {kAboutVersion, DlgKind::Label, 600, 840, 1400, 255, 0, L"", Font(L"Tahoma", 9.75, false)},
    {kAboutBuild, DlgKind::Label, 2040, 840, 3300, 255, 0, L"", Font(L"Tahoma", 9.75, false), RGB(0, 0, 128)},
    {kAboutNotice, DlgKind::Label, 600, 1200, 4800, 300, 0, L"", Font(L"Tahoma", 11.25, true)},
    {kAboutWebCaption, DlgKind::Label, 240, 2160, 615, 255, 0, L"WWW :", Font(L"Arial", 8.25, true)},
    {kAboutWeb, DlgKind::Label, 960, 2160, 4400, 255, 0, L"", Font(L"Arial", 8.25, true), RGB(0, 0, 255)},
    {kAboutMailCaption, DlgKind::Label, 240, 2520, 615, 255, 0, L"Email :", Font(L"Arial", 8.25, true)},
    {kAboutMail, DlgKind::Label, 960, 2520, 4400, 255, 0, L"", Font(L"Arial", 8.25, true), RGB(0, 0, 255)},
    {kAboutWarning, DlgKind::Label, 360, 3240, 5175, 885, texts::kLegalWarning, L"", Font(L"Tahoma", 8.25, false)},
    {kAboutGerman, DlgKind::Label, 120, 9000, 4455, 1005, 0, L"", Font(L"Tahoma", 8.25, false), RGB(0, 0, 0), false},
};

// Example: with the years 2004 and 2012 set by InitIdentity, this yields "© 2004-2012 Olvaren. All
// rights reserved.". The identity is read at each call, so InitIdentity must have run first.
std::wstring Notice() {
  const Identity& id = ThisLauncher();
  return L"\x00A9 " + id.NoticeFirstYear + L"-" + id.NoticeLastYear + L" Olvaren. All rights reserved.";
}

}  // namespace

// Builds the box as a bare popup with a background picture and no caption, then fills the identity
// texts and wires the commands. Returns nullptr when building fails, and both callers then do
// nothing.
LauncherDialog* OpenAbout(HWND owner) {
  LauncherDialog* d = LauncherDialog::Build(
      DlgSpec{5550, 4125, WS_POPUP, 0, L"", L"about_back.png", RGB(255, 255, 255), kRows}, owner);
  if (!d) return nullptr;
  d->SetText(kAboutWeb, ThisLauncher().CompanyWebSite);
  d->SetText(kAboutMail, ThisLauncher().CompanyEmail);
  d->SetText(kAboutNotice, Notice());
  d->SetText(kAboutGerman, L"Dieses Programm ist urheberrechtlich gesch\x00FCtzt.\r\n\r\n" + Notice());
  // The version and build labels join a language entry with the identity's value, so they follow
  // the loaded language.
  d->SetText(kAboutVersion, platform::Lang(texts::kVersion) + L"  " + ThisLauncher().AppVersion);
  d->SetText(kAboutBuild, platform::Lang(texts::kBuild) + L" " + ThisLauncher().AppBuild);
  // The two link labels get a hand cursor, and the OK button becomes the default button, which
  // lets Enter close the box.
  d->SetHandCursor(kAboutWeb);
  d->SetHandCursor(kAboutMail);
  d->SetDefault(kAboutOk);
  // The handler captures the window handle, not d. It looks the dialog up again on each command,
  // so a command that arrives after the dialog is gone finds nothing and returns.
  const HWND self = d->hwnd();
  d->Command = [self](int id) {
    LauncherDialog* d = LauncherDialog::FromHandle(self);
    if (!d) return;
    // OK unloads the box. The web and mail labels hand the product page, or a mailto: address
    // built from the support address, to the platform shell.
    if (id == kAboutOk) return d->Unload();
    if (id == kAboutWeb) return platform::ShellOpen(ThisLauncher().CompanyWebSite, L"");
    if (id == kAboutMail) return platform::ShellOpen(L"mailto:" + ThisLauncher().CompanyEmail, L"");
  };
  return d;
}

// Waits in RunModal until the box is closed; nothing runs when building failed.
void ShowAbout(HWND owner) {
  if (LauncherDialog* d = OpenAbout(owner)) d->RunModal();
}

}  // namespace launcher
