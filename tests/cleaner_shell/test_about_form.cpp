// The About window: its texts from the product constants and the language, its links through the
// shell, the close button, dragging by any mouse button, and one window at a time.
#include <gtest/gtest.h>
#include <windows.h>

#include "cleaner_shell/common/shell_texts.h"
#include "cleaner_shell/dialogs/about_form.h"
#include "cleaner_shell/shell_state.h"
#include "engine/engine_state.h"
#include "engine/product_info.h"
#include "platform/language.h"
#include "platform/program_folder.h"
#include "platform/sounds.h"
#include "support/fake_services.h"
#include "support/host_window.h"
#include "support/text_fit.h"

using cleaner::AboutForm;
using testsupport::Fake;

namespace {

class AboutFormTest : public testing::Test {
 protected:
  // Every test starts from reset engine state, product constants, fake services and sounds, with
  // English loaded.
  void SetUp() override {
    engine::ResetState();
    engine::SetProductConstants();
    Fake().Reset();
    platform::LoadSoundPaths();
    platform::LoadLanguageFile(platform::ProgramFolder() + L"\\Lang\\English.lng");
  }
  void TearDown() override {
    // A form a test leaves open is destroyed so the single-instance state does not carry into the
    // next test.
    if (AboutForm* open = AboutForm::Instance()) DestroyWindow(open->hwnd());
  }
  static RECT Place(HWND w) {
    RECT r{};
    GetWindowRect(w, &r);
    return r;
  }
};

}  // namespace

TEST_F(AboutFormTest, ShowsVersionBuildEngineAndNoticeInEachLanguageAndEveryTextFits) {
  for (const wchar_t* file : {L"English.lng", L"German.lng"}) {
    // A load result of 0 is required before that language's texts are compared.
    ASSERT_EQ(platform::LoadLanguageFile(platform::ProgramFolder() + L"\\Lang\\" + file), 0);
    AboutForm* form = AboutForm::Open(nullptr);
    ASSERT_NE(form, nullptr);
    const engine::ProductInfo& app = engine::Product();
    EXPECT_EQ(form->Text(0), platform::Lang(cleaner::texts::kAbout));
    EXPECT_EQ(form->Text(cleaner::kVersionL), L"Version: " + app.AppVersion);
    // The build text is the build value with "F" appended directly.
    EXPECT_EQ(form->Text(cleaner::kBuildL), L"Build: " + app.AppBuild + L"F");  // no space before the F
    EXPECT_EQ(form->Text(cleaner::kScanEngL), platform::Lang(cleaner::texts::kScanEngine) + L": " + app.ScanEngineVersion);
    EXPECT_EQ(form->Text(cleaner::kCoRightsL), cleaner::LegalNotice());
    EXPECT_EQ(form->Text(cleaner::kWarningL), platform::Lang(cleaner::texts::kAboutWarning) + L" " + cleaner::LegalNotice());
    EXPECT_NE(cleaner::LegalNotice().find(platform::Lang(cleaner::texts::kLegalNotice)), std::wstring::npos);
    EXPECT_EQ(form->Text(cleaner::kSiteURLL), app.CompanyWebSite);
    EXPECT_EQ(form->Text(cleaner::kSiteEmailL), app.CompanyEmail);
    EXPECT_EQ(form->Text(cleaner::kBtnCloseAbout), L"X");
    const LONG_PTR ex = GetWindowLongPtrW(form->hwnd(), GWL_EXSTYLE);
    EXPECT_TRUE(ex & WS_EX_TOOLWINDOW);  // not in the taskbar
    EXPECT_FALSE(GetWindowLongPtrW(form->hwnd(), GWL_STYLE) & WS_CAPTION);
    // Any control whose text the helper finds not fitting fails the test, with a description of
    // the misfits.
    const auto misfits = testsupport::TextsThatDoNotFit(form->hwnd());
    EXPECT_TRUE(misfits.empty()) << testsupport::DescribeMisfits(misfits);
    testsupport::HoldForScreenshot(form->hwnd());
    DestroyWindow(form->hwnd());
  }
}

TEST_F(AboutFormTest, LinksOpenTheSiteAndTheMailProgramAndTheWindowStays) {
  AboutForm* form = AboutForm::Open(nullptr);
  ASSERT_NE(form, nullptr);
  // Each click arrives as a static control's STN_CLICKED, with the control's handle as lParam.
  for (int id : {cleaner::kSiteURLL, cleaner::kSiteEmailL})
    SendMessageW(form->hwnd(), WM_COMMAND, MAKEWPARAM(id, STN_CLICKED), reinterpret_cast<LPARAM>(form->Control(id)));
  // Exactly two shell calls are made: the site address as it stands, and the e-mail address with a
  // "mailto:" prefix.
  ASSERT_EQ(Fake().shellCalls.size(), 2u);
  EXPECT_EQ(Fake().shellCalls[0].file, engine::Product().CompanyWebSite);
  EXPECT_EQ(Fake().shellCalls[1].file, L"mailto:" + engine::Product().CompanyEmail);
  for (const auto& call : Fake().shellCalls) {
    EXPECT_EQ(call.verb, L"");  // the shell's default action
    EXPECT_EQ(call.params, L"");
  }
  EXPECT_EQ(Fake().sounds.size(), 2u);  // a click sound each
  EXPECT_TRUE(IsWindow(form->hwnd()));
}

TEST_F(AboutFormTest, OneWindowAtATimeAndXClosesIt) {
  // Under a hidden owner (the tray's item) it opens modeless: the call returns with it open.
  const HWND hidden = testsupport::MakeHostWindow(ui::Placement{nullptr, 0, 0, 0, 50, 50, WS_POPUP});
  // Because the hidden owner stays enabled, the form did not open modal.
  AboutForm::Show(hidden);
  AboutForm* form = AboutForm::Instance();
  ASSERT_NE(form, nullptr);
  EXPECT_TRUE(IsWindowEnabled(hidden));
  // A second Open returns the window already open rather than a new one.
  EXPECT_EQ(AboutForm::Open(nullptr), form);
  // The modal show of an open window only brings it forward and returns.
  AboutForm::ShowModal(nullptr);
  EXPECT_EQ(AboutForm::Instance(), form);
  const HWND w = form->hwnd();
  // The close button is pressed as a BN_CLICKED command. The pump then lets the destruction finish
  // before the checks.
  SendMessageW(w, WM_COMMAND, MAKEWPARAM(cleaner::kBtnCloseAbout, BN_CLICKED),
               reinterpret_cast<LPARAM>(form->Control(cleaner::kBtnCloseAbout)));
  testsupport::PumpFor(30);
  EXPECT_FALSE(IsWindow(w));
  EXPECT_EQ(AboutForm::Instance(), nullptr);
  DestroyWindow(hidden);
}

TEST_F(AboutFormTest, AnyMouseButtonDragsTheWindow) {
  AboutForm* form = AboutForm::Open(nullptr);
  ASSERT_NE(form, nullptr);
  struct Button { UINT down, up; WPARAM held; };
  // Each button's down message carries its MK_ flag, and the same flag stays held through the
  // move.
  const Button buttons[] = {{WM_LBUTTONDOWN, WM_LBUTTONUP, MK_LBUTTON},
                            {WM_RBUTTONDOWN, WM_RBUTTONUP, MK_RBUTTON},
                            {WM_MBUTTONDOWN, WM_MBUTTONUP, MK_MBUTTON}};
  for (const Button& b : buttons) {
    const RECT before = Place(form->hwnd());
    // A press at (10,10) and a move to (40,30) should shift the window by 30 across and 20 down.
    SendMessageW(form->hwnd(), b.down, b.held, MAKELPARAM(10, 10));
    SendMessageW(form->hwnd(), WM_MOUSEMOVE, b.held, MAKELPARAM(40, 30));
    SendMessageW(form->hwnd(), b.up, 0, MAKELPARAM(40, 30));
    const RECT after = Place(form->hwnd());
    EXPECT_EQ(after.left - before.left, 30) << b.down;
    EXPECT_EQ(after.top - before.top, 20) << b.down;
    // Released: moving the pointer no longer moves the window.
    SendMessageW(form->hwnd(), WM_MOUSEMOVE, 0, MAKELPARAM(90, 90));
    EXPECT_EQ(Place(form->hwnd()).left, after.left);
  }
}
