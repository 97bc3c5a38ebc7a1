#include "wizard/hit_classifier.h"

#include <windows.h>

#include <array>
#include <initializer_list>

#include "engine/backup_format.h"
#include "engine/scan_ignore_list.h"
#include "engine/scan_path_rules.h"
#include "engine/scan_system_paths.h"
#include "platform/language.h"
#include "platform/pstring.h"
#include "platform/text_case.h"
#include "wizard/scan_categories.h"

namespace wizard {

int SeverityIndex(const std::wstring& riskText) {
  const engine::RiskTexts& r = RiskLevels();
  if (riskText == r.Low) return 1;
  if (riskText == r.Medium) return 2;
  return 3;
}

const std::wstring& RiskText(Risk risk) {
  const engine::RiskTexts& r = RiskLevels();
  switch (risk) {
    case Risk::Low: return r.Low;
    case Risk::Medium: return r.Medium;
    default: return r.High;
  }
}

namespace {

bool EqualsNoCase(const std::wstring& a, const std::wstring& b) {
  return a.size() == b.size() && CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b.c_str(),
                                                      static_cast<int>(b.size()), TRUE) == CSTR_EQUAL;
}

bool BeginsWithNoCase(const std::wstring& text, const std::wstring& prefix) {
  return text.size() >= prefix.size() &&
         CompareStringOrdinal(text.c_str(), static_cast<int>(prefix.size()), prefix.c_str(),
                              static_cast<int>(prefix.size()), TRUE) == CSTR_EQUAL;
}

std::wstring EnvVar(const wchar_t* name) {
  wchar_t buf[MAX_PATH * 2];
  DWORD n = GetEnvironmentVariableW(name, buf, static_cast<DWORD>(std::size(buf)));
  return (n == 0 || n >= std::size(buf)) ? std::wstring() : std::wstring(buf, n);
}

}  // namespace

namespace path_tests {

bool DataPathMissing(const std::wstring& text) {
  std::wstring p = engine::ExtractDataPath(text);
  return !p.empty() && engine::IsMissingLocalPath(p);
}

bool LastPathMissing(const std::wstring& text) {
  // The local path inside a network or device path ("\\.\C:\x") is that path's, not ours to probe.
  const std::wstring trimmed = platform::TrimBlanks(text);
  if (engine::IsNetworkOrDevicePath(!trimmed.empty() && trimmed[0] == L'"' ? trimmed.substr(1) : trimmed)) return false;
  return DataPathMissing(engine::GetLastLocalPath(text));
}

bool StartupPathMissing(const std::wstring& data) {
  if (data.find(L":\\") == std::wstring::npos) return false;
  std::wstring p = engine::ExtractDataPath(data);
  if (p.empty() || !engine::IsLocalPath(p)) return false;
  if (engine::CheckProgramExist(p)) return false;  // trims p
  return engine::IsMissingLocalPath(p);
}

bool TwoStageMissing(const std::wstring& text, std::wstring* extracted) {
  if (text.empty() || engine::JudgePath(text) == engine::PathState::Exists) return false;
  std::wstring p = engine::ExtractDataPath(text);
  if (extracted) *extracted = p;
  return !p.empty() && engine::IsMissingLocalPath(p);
}

bool DirectMissing(const std::wstring& path) { return engine::JudgePath(path) == engine::PathState::Missing; }

std::wstring Wow64Reading(const std::wstring& text) {
  const std::wstring& windows = engine::SystemPaths().WindowsDir;
  // Every change needs a token or "system32" in the text; most texts hold neither.
  const std::wstring folded = platform::LowerText(text);
  if (folded.find(L'%') == std::wstring::npos && (windows.empty() || folded.find(L"system32") == std::wstring::npos))
    return text;
  std::wstring r = text;
  if (!windows.empty()) {
    r = platform::PReplaceAll(r, L"%windir%", windows, false);
    r = platform::PReplaceAll(r, L"%SystemRoot%", windows, false);
  }
  std::wstring pf86 = EnvVar(L"ProgramFiles(x86)");
  if (!pf86.empty()) {
    for (const wchar_t* token : {L"%ProgramFiles%", L"%ProgramFilesDir%", L"%ProgramFilesPath%"})
      r = platform::PReplaceAll(r, token, pf86, false);
  }
  std::wstring cf86 = EnvVar(L"CommonProgramFiles(x86)");
  if (!cf86.empty()) {
    for (const wchar_t* token : {L"%CommonFilesDir%", L"%CommonProgramFiles%"})
      r = platform::PReplaceAll(r, token, cf86, false);
  }
  if (!windows.empty()) r = platform::PReplaceAll(r, windows + L"\\system32", windows + L"\\SysWOW64", false);
  return r;
}

}  // namespace path_tests

namespace {

enum class KeyTest { Equals, BeginsWith, Contains };
enum class PathTest { DataPath, LastPath, Startup, DirectName, DirectData, Help, Font, TwoStage };

struct Rule {
  const wchar_t* root;
  KeyTest test;
  std::array<const wchar_t*, 4> keys;  // any of them; unused slots are null
  PathTest path;
  Risk risk;
  std::int32_t category;
};

constexpr const wchar_t* kHKCR = L"HKEY_CLASSES_ROOT";
constexpr const wchar_t* kHKCU = L"HKEY_CURRENT_USER";
constexpr const wchar_t* kHKLM = L"HKEY_LOCAL_MACHINE";
constexpr const wchar_t* kHKU = L"HKEY_USERS";

const Rule kRules[] = {
    {kHKCR, KeyTest::BeginsWith, {L"CLSID", L"TypeLib"}, PathTest::DataPath, Risk::High, kCatActiveX},
    {kHKCR, KeyTest::Contains, {L"Installer\\Products"}, PathTest::DataPath, Risk::Medium, kCatInstall},
    {kHKCU, KeyTest::Equals,
     {L"Software\\Microsoft\\Windows\\CurrentVersion\\Run", L"Software\\Microsoft\\Windows\\CurrentVersion\\Runonce"},
     PathTest::Startup, Risk::High, kCatStartup},
    {kHKCU, KeyTest::Contains, {L"AppEvents\\Schemes\\Apps"}, PathTest::LastPath, Risk::High, kCatAppEvents},
    {kHKLM, KeyTest::Equals,
     {L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run", L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\RunOnce",
      L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\RunOnceEx",
      L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\RunServices"},
     PathTest::Startup, Risk::High, kCatStartup},
    {kHKLM, KeyTest::Equals, {L"Software\\Microsoft\\Windows\\CurrentVersion\\Installer\\Folders"},
     PathTest::DirectName, Risk::High, kCatInstall},
    {kHKLM, KeyTest::Contains, {L"SOFTWARE\\Classes\\Installer\\Products"}, PathTest::DataPath, Risk::High,
     kCatInstall},
    // Direct test on the data with its tokens expanded: DirectMissing expands them for every rule.
    {kHKLM, KeyTest::Equals, {L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders"},
     PathTest::DirectData, Risk::High, kCatShellFolders},
    {kHKLM, KeyTest::Equals, {L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders"},
     PathTest::DirectData, Risk::High, kCatShellFolders},
    {kHKLM, KeyTest::Contains, {L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall"}, PathTest::LastPath,
     Risk::High, kCatAddRemove},
    {kHKLM, KeyTest::Contains, {L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths"}, PathTest::LastPath,
     Risk::High, kCatAppPath},
    {kHKLM, KeyTest::Equals, {L"SOFTWARE\\Microsoft\\Windows\\Help", L"SOFTWARE\\Microsoft\\Windows\\HTML Help"},
     PathTest::Help, Risk::Low, kCatHelp},
    {kHKLM, KeyTest::Equals, {L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\SharedDlls"}, PathTest::DirectName,
     Risk::High, kCatSharedDlls},
    {kHKLM, KeyTest::Equals, {L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Fonts"}, PathTest::Font,
     Risk::High, kCatFonts},
    {kHKLM, KeyTest::Contains, {L"SOFTWARE\\Microsoft\\Shared Tools"}, PathTest::TwoStage, Risk::High,
     kCatSharedTools},
    {kHKU, KeyTest::Contains, {L".DEFAULT\\AppEvents"}, PathTest::LastPath, Risk::High, kCatAppEvents},
};

bool KeyMatches(const Rule& rule, const std::wstring& subKey) {
  for (const wchar_t* k : rule.keys) {
    if (!k) break;
    const std::wstring key = k;
    switch (rule.test) {
      case KeyTest::Equals:
        if (EqualsNoCase(subKey, key)) return true;
        break;
      case KeyTest::BeginsWith:
        if (BeginsWithNoCase(subKey, key)) return true;
        break;
      case KeyTest::Contains:
        if (platform::PContains(key, subKey, false)) return true;
        break;
    }
  }
  return false;
}

const Rule* FindRule(const std::wstring& root, const std::wstring& subKey) {
  for (const Rule& rule : kRules)
    if (root == rule.root && KeyMatches(rule, subKey)) return &rule;
  return nullptr;
}

// A Run entry the system keeps for itself, or one with nothing to check.
enum class StartupVerdict { Drop, Missing, Test };
StartupVerdict StartupPrecheck(const std::wstring& name, const std::wstring& data) {
  if (EqualsNoCase(name, L"OptionalComponents") || data == L"*") return StartupVerdict::Drop;
  if (EqualsNoCase(name, L"Synchronization Manager") || platform::PContains(L"mobsync.exe", data, false))
    return StartupVerdict::Drop;
  if (platform::TrimBlanks(data).empty()) return StartupVerdict::Missing;
  return StartupVerdict::Test;
}

// Missing for 64-bit and for 32-bit programs alike. A 32-bit program that writes
// "%SystemRoot%\System32\x.dll" means SysWOW64, and many keys (SharedDlls, TypeLib, the whole
// per-user Software key) are shared by both views, so a file that only the 32-bit reading finds
// is never reported.
template <typename Test>
bool MissingForBothViews(const std::wstring& text, Test test) {
  if (!test(text)) return false;
  std::wstring reading = path_tests::Wow64Reading(text);
  return reading == text || test(reading);
}

// A name or data text that is a file name alone, to be looked up in a known folder.
bool IsBareFileName(const std::wstring& text) { return text.find_first_of(L"\\/:") == std::wstring::npos; }

bool RuleFinds(const Rule& rule, const std::wstring& name, const WalkerHit& hit) {
  const std::wstring& data = hit.Value_Data;
  // The rules read a name without its leading backslash; a name that was a network or device
  // path as read ("\\host\...", "\\.\...") is still never probed.
  const bool nameIsRemote = engine::IsNetworkOrDevicePath(hit.Key_Name);
  switch (rule.path) {
    case PathTest::DataPath: return MissingForBothViews(data, path_tests::DataPathMissing);
    case PathTest::LastPath: return MissingForBothViews(data, path_tests::LastPathMissing);
    case PathTest::Startup:
      switch (StartupPrecheck(name, data)) {
        case StartupVerdict::Drop: return false;
        case StartupVerdict::Missing: return true;
        case StartupVerdict::Test: return MissingForBothViews(data, path_tests::StartupPathMissing);
      }
      return false;
    case PathTest::DirectName: return !nameIsRemote && MissingForBothViews(name, path_tests::DirectMissing);
    case PathTest::DirectData: return MissingForBothViews(data, path_tests::DirectMissing);
    case PathTest::Help: {
      // Only a help file's bare name is joined to its folder: a name that is a path of its own
      // would make a path that names nothing.
      if (!IsBareFileName(name)) return false;
      std::wstring path = (!data.empty() && data.back() == L'\\') ? data + name : data + L"\\" + name;
      return MissingForBothViews(path, path_tests::DirectMissing);
    }
    case PathTest::Font: {
      // Only a bare file name lives in the Fonts folder; any other text is judged as the path it
      // is, so a network or device path is never probed.
      std::wstring path = IsBareFileName(data) ? engine::SystemPaths().WindowsDir + L"\\Fonts\\" + data : data;
      return MissingForBothViews(path, path_tests::DirectMissing);
    }
    case PathTest::TwoStage: {
      if (hit.lFound == 1 && nameIsRemote) return false;
      const std::wstring& text = hit.lFound == 1 ? name : data;
      return MissingForBothViews(text, [](const std::wstring& t) { return path_tests::TwoStageMissing(t); });
    }
  }
  return false;
}

engine::DetectedError MakeRow(const WalkerHit& hit, const std::wstring& name, Risk risk, std::int32_t category) {
  engine::DetectedError row;
  row.Risk_Level = RiskText(risk);
  row.HKEY_Root = hit.Reg_Root_Key;
  row.Sub_Key = hit.Sub_Key;
  row.Value_Name = name;
  row.Value_Data = hit.Value_Data;
  const ScanCategoryInfo* info = FindCategory(category);
  row.Error_Description = info ? platform::Lang(info->titleEntry) : std::wstring();
  row.Category = category;
  row.Name_Had_Backslash = !hit.Key_Name.empty() && hit.Key_Name.front() == L'\\';
  if (hit.raw) {
    row.Has_Snapshot = true;
    row.Snapshot_Digest = engine::ValueDigest(hit.raw->type, hit.raw->data, hit.raw->size);
  }
  return row;
}

// HKEY_CLASSES_ROOT\X is HKEY_LOCAL_MACHINE\Software\Classes\X (or the per-user Classes key)
// under another name, and the deep scan walks both. An ignore entry written for one name keeps the
// key under the other name too.
bool IgnoredUnderOtherName(const std::wstring& root, const std::wstring& subKey) {
  static const std::wstring classes = L"Software\\Classes\\";
  if (root == L"HKEY_CLASSES_ROOT")
    return engine::IsIgnoredSubKey(L"HKEY_LOCAL_MACHINE\\" + classes + subKey) ||
           engine::IsIgnoredSubKey(L"HKEY_CURRENT_USER\\" + classes + subKey);
  if ((root == L"HKEY_LOCAL_MACHINE" || root == L"HKEY_CURRENT_USER") && BeginsWithNoCase(subKey, classes))
    return engine::IsIgnoredSubKey(L"HKEY_CLASSES_ROOT\\" + subKey.substr(classes.size()));
  return false;
}

bool IsDriverExtension(const std::wstring& path) {
  if (path.size() < 3) return false;
  std::wstring ext = platform::LowerText(path.substr(path.size() - 3));
  return ext == L"dll" || ext == L"sys" || ext == L"vxd" || ext == L"ocx";
}

}  // namespace

std::optional<engine::DetectedError> ClassifyWalkerHit(const WalkerHit& hit, std::int32_t scanCategory) {
  std::wstring name = hit.Key_Name;
  if (!name.empty() && name.front() == L'\\') name.erase(0, 1);
  // A key hit names a key, not a value, and its data is only the marker "*": no rule can judge a
  // path from it, and a row for it would ask the repair to delete a value of that name.
  if (hit.lFound == 0) return std::nullopt;
  if (IgnoredUnderOtherName(hit.Reg_Root_Key, hit.Sub_Key)) return std::nullopt;

  if (scanCategory == kCatSoftLoc) {
    if (hit.lFound == 1 && engine::IsNetworkOrDevicePath(hit.Key_Name)) return std::nullopt;
    const std::wstring& text = hit.lFound == 1 ? name : hit.Value_Data;
    std::wstring extracted;
    if (!path_tests::TwoStageMissing(text, &extracted)) return std::nullopt;
    std::wstring reading = path_tests::Wow64Reading(text);
    if (reading != text && !path_tests::TwoStageMissing(reading)) return std::nullopt;
    return MakeRow(hit, name, IsDriverExtension(extracted) ? Risk::High : Risk::Medium, kCatSoftLoc);
  }

  // A 32-bit view key is judged by the rule of its native twin.
  const Rule* rule = FindRule(hit.Reg_Root_Key, WithoutWow64Node(hit.Sub_Key));
  if (!rule || !RuleFinds(*rule, name, hit)) return std::nullopt;
  return MakeRow(hit, name, rule->risk, rule->category);
}

engine::DetectedError ClassifyFileExtHit(const std::wstring& valueData, const std::wstring& keyName,
                                         const std::wstring& subKey, const std::wstring& rootName) {
  engine::DetectedError row;
  row.Risk_Level = RiskText(Risk::Medium);
  row.HKEY_Root = rootName;
  row.Sub_Key = subKey;
  row.Value_Name = keyName;
  row.Value_Data = L"";
  row.Error_Description = platform::Lang(FindCategory(kCatFileExt)->titleEntry);
  row.Category = kCatFileExt;
  return row;
}

}  // namespace wizard
