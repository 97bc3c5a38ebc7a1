/*
 * Keeps the launcher's identity in one function-local static. InitIdentity writes it and
 * ThisLauncher hands it out read-only. Until InitIdentity runs, every field is an empty string.
 */
#include "launcher/identity.h"

namespace launcher {

namespace {
Identity& Mutable() {
  static Identity identity;
  return identity;
}
}  // namespace

const Identity& ThisLauncher() { return Mutable(); }

// The years come from to_wstring, giving "2004" and "2012", which the About notice joins as
// "2004-2012".
void InitIdentity() {
  Identity& id = Mutable();
  id.AppVersion = L"8.0";
  id.AppBuild = L"15032012";
  id.CompanyWebSite = L"https://www.olvaren.example/pc-velmora/";
  id.MakerWebSite = L"https://www.olvaren.example/";
  id.CompanyEmail = L"support@olvaren.example";
  id.NoticeFirstYear = std::to_wstring(2004);
  id.NoticeLastYear = std::to_wstring(2012);
  id.ProgramTitle = L"Olvaren PC Velmora";
}

}  // namespace launcher
