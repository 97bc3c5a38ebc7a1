#include "engine/scan_path_rules.h"

#include <windows.h>

#include <array>
#include <cwchar>
#include <cwctype>
#include <memory>
#include <optional>
#include <unordered_map>

#include "engine/scan_system_paths.h"
#include "platform/check_path.h"
#include "platform/pstring.h"
#include "platform/text_case.h"

namespace engine {

namespace {

// Any of these inside a text, without case, keeps the text out of every report.
constexpr std::array<const wchar_t*, 12> kProtectedNames = {
    L"svchost",     L"%CLRVERSION%",        L"hiberfil.sys", L"pagefile.sys",
    L"rundll32",    L"rundll.exe",          L"directdb.dll", L"Gemeinsame Dateien",
    L"iexplore.exe", L"Internet Explorer",  L"msimn.exe",    L"Outlook Express"};

// The order the walker's token test tries them in; the answer does not depend on it.
constexpr std::array<const wchar_t*, 17> kTokenTestOrder = {
    L"%CommonFilesDir%", L"%DevicePath%",  L"%MediaPath%",  L"%MediaPathUnexpanded%", L"%ProgramFilesDir%",
    L"%ProgramFilesPath%", L"%ProgramFiles%", L"%WallPaperDir%", L"%SystemDrive%", L"%SystemRoot%",
    L"%windir%",         L"%TEMP%",        L"%TMP%",        L"%USERPROFILE%",         L"%HOMEDRIVE%",
    L"%APPDATA%",        L"%ALLUSERSPROFILE%"};

// Whether token (already lower case) occurs at position i of the lower-case text.
bool TokenAt(const std::wstring& lowerText, size_t i, const std::wstring& lowerToken) {
  return lowerText.compare(i, lowerToken.size(), lowerToken) == 0 && i + lowerToken.size() <= lowerText.size();
}

struct Token {
  const wchar_t* text;
  std::wstring value;
};

std::wstring EnvVar(const wchar_t* name) {
  std::wstring value(256, L'\0');
  for (;;) {
    const DWORD n = GetEnvironmentVariableW(name, value.data(), static_cast<DWORD>(value.size()));
    if (n == 0) return {};
    if (n < value.size()) { value.resize(n); return value; }
    value.resize(n);
  }
}

// The seventeen tokens in the order the expansion tries them, with their values and their
// lower-case forms.
struct TokenTable {
  std::array<Token, 17> tokens;
  std::array<std::wstring, 17> lower;
};

TokenTable ReadTokenTable() {
  const SystemFolders& f = SystemPaths();
  const std::wstring programFiles = EnvVar(L"ProgramFiles");
  TokenTable t{{{{L"%windir%", f.WindowsDir},
                 {L"%SystemRoot%", f.WindowsDir},
                 {L"%TEMP%", EnvVar(L"TEMP")},
                 {L"%TMP%", EnvVar(L"TMP")},
                 {L"%ProgramFiles%", programFiles},
                 {L"%ProgramFilesDir%", programFiles},
                 {L"%ProgramFilesPath%", programFiles},
                 {L"%CommonFilesDir%", f.CommonFilesFolder},
                 {L"%DevicePath%", f.DeviceFolder},
                 {L"%MediaPath%", f.MediaFolder},
                 {L"%MediaPathUnexpanded%", f.MediaFolder},
                 {L"%WallPaperDir%", f.WallPaperFolder},
                 {L"%HOMEDRIVE%", f.WindowsDrive},
                 {L"%SystemDrive%", f.WindowsDrive},
                 {L"%USERPROFILE%", EnvVar(L"USERPROFILE")},
                 {L"%ALLUSERSPROFILE%", EnvVar(L"ALLUSERSPROFILE")},
                 {L"%APPDATA%", EnvVar(L"AppData")}}},
               {}};
  for (size_t i = 0; i < t.tokens.size(); ++i) t.lower[i] = platform::LowerText(t.tokens[i].text);
  return t;
}

struct Known {
  bool exists, notFound;
};

// What a scan keeps while a ScanPathFacts lives.
struct PathFacts {
  std::array<UINT, 26> driveTypes{};
  std::array<bool, 26> driveKnown{};
  std::optional<TokenTable> tokens;
  std::unordered_map<std::wstring, Known> exists;
  // The last answer: a value's derivation asks about the same path several times in a row.
  std::wstring lastPath;
  Known lastKnown{};
  bool lastKnownValid = false;
};

// A scan probes a few path forms per value; the bound only keeps a huge scan's memory in check.
constexpr size_t kMaxKnownPaths = 100000;

// The scan's path facts, owned by the outermost ScanPathFacts scope while it lives.
struct FactsOwner {
  int depth = 0;
  std::unique_ptr<PathFacts> current;
  // The last scan's facts, freed after its end has been shown: dropping a hundred thousand probed
  // paths would hold up the end state by tens of milliseconds.
  std::unique_ptr<PathFacts> retired;
};
FactsOwner& Facts() {
  static FactsOwner owner;
  return owner;
}

UINT DriveTypeOf(wchar_t letter) {
  const wchar_t root[] = {letter, L':', L'\\', L'\0'};
  PathFacts* facts = Facts().current.get();
  if (!facts) return GetDriveTypeW(root);
  const size_t i = static_cast<size_t>((letter | 0x20) - L'a');
  if (!facts->driveKnown[i]) {
    facts->driveTypes[i] = GetDriveTypeW(root);
    facts->driveKnown[i] = true;
  }
  return facts->driveTypes[i];
}

// Read anew at every call outside a scan.
const TokenTable& Tokens(std::optional<TokenTable>& local) {
  std::optional<TokenTable>& table = Facts().current ? Facts().current->tokens : local;
  if (!table) table = ReadTokenTable();
  return *table;
}

// A name the system turns into a device whatever folder it stands in ("C:\x\nul.txt").
bool IsDeviceName(const std::wstring& component) {
  std::wstring base = platform::LowerText(component.substr(0, component.find(L'.')));
  while (!base.empty() && base.back() == L' ') base.pop_back();
  if (base == L"con" || base == L"prn" || base == L"aux" || base == L"nul" || base == L"conin$" ||
      base == L"conout$")
    return true;
  return base.size() == 4 && (base.compare(0, 3, L"com") == 0 || base.compare(0, 3, L"lpt") == 0) &&
         base[3] >= L'0' && base[3] <= L'9';
}

// The end of the folder part of a drive path when "that folder is missing" proves the path
// missing: the path names each folder literally, with nothing the system would rewrite (dots,
// blanks at an edge, empty names, streams, wildcards, devices) and no long-path form. Otherwise
// npos; the parent is never the root folder.
size_t LiteralParentEnd(const std::wstring& p) {
  if (p.size() >= MAX_PATH || p.size() < 4 || p.back() == L'\\') return std::wstring::npos;
  size_t componentStart = 3;
  for (size_t i = 3; i <= p.size(); ++i) {
    const wchar_t c = i < p.size() ? p[i] : L'\\';
    if (c < 32 || c == L'/' || c == L':' || c == L'*' || c == L'?' || c == L'"' || c == L'<' || c == L'>' ||
        c == L'|')
      return std::wstring::npos;
    if (c != L'\\') continue;
    if (i == componentStart) return std::wstring::npos;  // an empty name
    const wchar_t first = p[componentStart], last = p[i - 1];
    if (first == L' ' || last == L' ' || last == L'.') return std::wstring::npos;
    componentStart = i + 1;
  }
  const size_t slash = p.find_last_of(L'\\');
  if (slash <= 2 || IsDeviceName(p.substr(slash + 1))) return std::wstring::npos;
  return slash;
}

PathProbeObserver g_probeObserver = nullptr;

Known ProbeNow(const std::wstring& p) {
  if (g_probeObserver) g_probeObserver(p);
  Known k{};
  k.exists = platform::CheckPathExist(p, k.notFound);
  return k;
}

// Whether the drive path exists, remembered for the scan. A folder the system does not find
// answers for every literal path inside it.
Known KnownPath(const std::wstring& p) {
  PathFacts& facts = *Facts().current;
  if (facts.lastKnownValid && facts.lastPath == p) return facts.lastKnown;
  Known k{false, true};
  const size_t parent = LiteralParentEnd(p);
  // Most paths a scan derives lie in a folder already found missing: that answer is not kept
  // for each of them.
  const auto parentKnown =
      parent == std::wstring::npos ? facts.exists.end() : facts.exists.find(p.substr(0, parent));
  if (parentKnown != facts.exists.end() && parentKnown->second.notFound) {
  } else if (const auto known = facts.exists.find(p); known != facts.exists.end()) {
    k = known->second;
  } else {
    if (parent == std::wstring::npos || !KnownPath(p.substr(0, parent)).notFound) k = ProbeNow(p);
    if (facts.exists.size() >= kMaxKnownPaths) facts.exists.clear();
    facts.exists.emplace(p, k);
  }
  facts.lastPath = p;
  facts.lastKnown = k;
  facts.lastKnownValid = true;
  return k;
}

bool PathExists(const std::wstring& p) { return Facts().current ? KnownPath(p).exists : platform::CheckPathExist(p); }

std::int32_t CountOf(const std::wstring& text, const std::wstring& find) {
  return text.empty() ? 0 : platform::PFind(text, find, 0, 1, true);
}

// Two percent signs or more: the text may hold a token. Asked for every examined path.
bool MayHoldToken(const std::wstring& text) {
  const size_t first = text.find(L'%');
  return first != std::wstring::npos && text.find(L'%', first + 1) != std::wstring::npos;
}

bool IsSlash(wchar_t c) { return c == L'\\' || c == L'/'; }
bool IsDriveLetter(wchar_t c) { return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z'); }

// "X:\..." with a letter for X.
bool IsDrivePath(const std::wstring& p) { return p.size() >= 3 && IsDriveLetter(p[0]) && p[1] == L':' && IsSlash(p[2]); }

// "\\?\C:\..." is the local path behind the prefix.
bool HasLongPathPrefix(const std::wstring& p) {
  return p.size() >= 7 && p.compare(0, 4, L"\\\\?\\") == 0 && IsDriveLetter(p[4]) && p[5] == L':' && IsSlash(p[6]);
}

// Whatever the system environment can still expand, then: does a %Name% remain that nobody
// could resolve? Placeholders such as %1 and %* are not tokens.
bool ExpandRemaining(std::wstring& p) {
  const DWORD n = ExpandEnvironmentStringsW(p.c_str(), nullptr, 0);
  if (n > 0) {
    std::wstring out(n, L'\0');
    if (ExpandEnvironmentStringsW(p.c_str(), out.data(), n) == n) {
      out.resize(n - 1);
      p = out;
    }
  }
  for (size_t open = p.find(L'%'); open != std::wstring::npos; open = p.find(L'%', open + 1)) {
    const size_t close = p.find(L'%', open + 1);
    if (close == std::wstring::npos) break;
    const std::wstring name = p.substr(open + 1, close - open - 1);
    if (!name.empty() && (std::iswalpha(name[0]) || name[0] == L'_') &&
        name.find_first_of(L"\\/: \"") == std::wstring::npos)
      return true;
  }
  return false;
}

enum class Probe { Exists, NotFound, Untouchable };

struct Examined {
  Probe probe = Probe::NotFound;
  UINT driveType = DRIVE_UNKNOWN;  // for a fully qualified drive path
  bool qualified = false;
};

// The one place a registry text reaches the file system: tokens are expanded first, network
// and device paths are not touched, and only fully qualified drive paths are probed.
Examined Examine(const std::wstring& path) {
  Examined e;
  // The caller's text as it stands unless a step rewrites it: most texts need no copy.
  std::wstring rewritten;
  const std::wstring* text = &path;
  if (MayHoldToken(path)) {
    rewritten = ExpandEnvTokens(path);
    if (ExpandRemaining(rewritten)) { e.probe = Probe::Untouchable; return e; }
    text = &rewritten;
  }
  if (IsNetworkOrDevicePath(*text)) { e.probe = Probe::Untouchable; return e; }
  if (HasLongPathPrefix(*text)) {
    rewritten = text->substr(4);
    text = &rewritten;
  }
  const std::wstring& p = *text;
  if (!IsDrivePath(p)) return e;  // relative or rooted: it names nothing we can know
  e.qualified = true;
  e.driveType = DriveTypeOf(p[0]);
  if (e.driveType == DRIVE_REMOTE) { e.probe = Probe::Untouchable; return e; }
  e.probe = PathExists(p) ? Probe::Exists : Probe::NotFound;
  return e;
}

// True when the derivation ends here: the path exists, or it must not be judged at all.
bool ExistsOrUntouchable(const std::wstring& path) { return Examine(path).probe != Probe::NotFound; }

struct SeparatorRow {
  const wchar_t* separator;
  bool afterLastDot, afterLastBackslash, afterFirstDot;
};

// Tried in this order; the two ";" rows are one step.
constexpr std::array<SeparatorRow, 26> kSeparators = {{
    {L"..", false, false, false}, {L",", false, false, false}, {L"%", true, false, false},
    {L"~", true, true, false},    {L"`", true, false, false},  {L"+", true, false, false},
    {L"=", true, false, false},   {L"@", true, false, false},  {L"-", false, true, false},
    {L"!", true, false, false},   {L"#", true, false, false},  {L"$", true, false, false},
    {L"^", true, false, false},   {L"&", true, false, false},  {L"(", true, false, false},
    {L")", true, false, false},   {L"{", true, false, false},  {L"}", true, false, false},
    {L"[", true, false, false},   {L"]", true, false, false},  {L" ", true, false, false},
    {L"^.", false, true, true},   {L"^", true, false, false},  {L"\\", true, false, false},
    {L";", true, false, false},   {L";", false, true, false},
}};

struct Marks {
  std::int32_t dotFirst, dotLast, slashLast;
};

Marks MarksOf(const std::wstring& t) {
  return {platform::PFind(t, L".", -1, 4, true), platform::PFind(t, L".", -2, 4, true), platform::PFind(t, L"\\", -2, 4, true)};
}

// The flags forbid any cut: a mark they need is missing, or there is no mark at all.
bool NoCutPossible(const Marks& m, bool afterLastDot, bool afterLastBackslash, bool afterFirstDot) {
  return (m.dotFirst == 0 && m.dotLast == 0 && m.slashLast == 0) || (afterLastDot && m.dotLast == 0) ||
         (afterFirstDot && m.dotFirst == 0) || (afterLastBackslash && m.slashLast == 0);
}

bool BeforeAMark(std::int32_t i, const Marks& m, bool afterLastDot, bool afterLastBackslash, bool afterFirstDot) {
  return (afterLastDot && i < m.dotLast) || (afterLastBackslash && i < m.slashLast) ||
         (afterFirstDot && i < m.dotFirst);
}

template <size_t N>
std::array<std::wstring, N> FoldedAll(const std::array<const wchar_t*, N>& texts) {
  std::array<std::wstring, N> folded;
  for (size_t i = 0; i < N; ++i) folded[i] = platform::LowerText(texts[i]);
  return folded;
}

template <size_t N>
bool ContainsAny(const std::wstring& folded, const std::array<std::wstring, N>& parts) {
  for (const auto& part : parts)
    if (folded.find(part) != std::wstring::npos) return true;
  return false;
}

}  // namespace

bool IsProtectedName(const std::wstring& text) { return IsProtectedFoldedName(platform::LowerText(text)); }

bool IsProtectedFoldedName(const std::wstring& folded) {
  // Asked for every name and data text of a scan: the names are folded once.
  static const auto names = FoldedAll(kProtectedNames);
  return ContainsAny(folded, names);
}

bool HasEnvToken(const std::wstring& text) { return HasFoldedEnvToken(platform::LowerText(text)); }

bool HasFoldedEnvToken(const std::wstring& folded) {
  static const auto tokens = FoldedAll(kTokenTestOrder);
  // Cheap way out for the many texts without any token.
  return folded.find(L'%') != std::wstring::npos && ContainsAny(folded, tokens);
}

bool IsSkippedValueName(const std::wstring& valueName) {
  // Asked for every value: only a name of the right length is trimmed and folded.
  const size_t first = valueName.find_first_not_of(L' ');
  if (first == std::wstring::npos) return false;
  const size_t length = valueName.find_last_not_of(L' ') - first + 1;
  if (length != 9 && length != 10) return false;
  const std::wstring name = platform::LowerText(valueName.substr(first, length));
  return name == L"directory" || name == L"sourcepath";
}

bool IsLocalPath(const std::wstring& text) {
  if (text.size() < 3 || text[1] != L':' || text[2] != L'\\') return false;
  const wchar_t drive = platform::LowerText(text.substr(0, 1))[0];
  if (drive < L'a' || drive > L'z') return false;
  return text.size() == 3 || !std::wcschr(L" *\\?^%<>$#", text[3]) || text[3] == L'\0';
}

bool CheckProgramExist(std::wstring& path) {
  path = platform::TrimBlanks(path);
  return ExistsOrUntouchable(path + L".exe") || ExistsOrUntouchable(path + L".dll");
}

ScanPathFacts::ScanPathFacts() {
  FactsOwner& owner = Facts();
  if (owner.depth++ == 0) {
    owner.retired.reset();
    owner.current = std::make_unique<PathFacts>();
  }
}

ScanPathFacts::~ScanPathFacts() {
  FactsOwner& owner = Facts();
  if (--owner.depth == 0) {
    owner.retired.reset();
    owner.retired = std::move(owner.current);
  }
}

void DropRetiredScanFacts() { Facts().retired.reset(); }

void ObservePathProbes(PathProbeObserver observer) { g_probeObserver = observer; }

std::wstring ExpandEnvTokens(const std::wstring& text) {
  std::optional<TokenTable> local;
  const TokenTable& table = Tokens(local);
  const auto& tokens = table.tokens;
  const auto& lowerTokens = table.lower;
  const std::wstring lower = platform::LowerText(text);
  std::wstring result;
  for (size_t p = 0; p < text.size(); ++p) {
    bool replaced = false;
    for (size_t t = 0; t < tokens.size() && !replaced; ++t) {
      if (!TokenAt(lower, p, lowerTokens[t])) continue;
      result += tokens[t].value;
      p += lowerTokens[t].size() - 1;
      replaced = true;
    }
    if (!replaced) result += text[p];
  }
  return result;
}

std::wstring GetLastLocalPath(const std::wstring& text) {
  std::wstring result = text, work = text;
  while (!work.empty()) {
    const std::int32_t n = CountOf(work, L":\\");
    if (n == 0) break;
    const std::int32_t p = platform::PFind(work, L":\\", static_cast<std::int16_t>(n > 32767 ? 32767 : n), 1, true);
    if (p < 2) break;  // ":\" at the very start has no drive letter
    result = work.substr(static_cast<size_t>(p - 2));
    if (IsLocalPath(result) || n == 1) break;
    work = work.substr(0, static_cast<size_t>(p - 2));
  }
  return result;
}

std::wstring CutAtInvalidPathChar(const std::wstring& text) {
  for (size_t i = 0; i < text.size(); ++i) {
    const wchar_t c = text[i];
    if (c == L'*' || c == L'?' || c == L'|' || c == L'<' || c == L'>') return text.substr(0, i);
    if (i >= 2 && (c == L':' || c == L'/' || c == L'"')) return text.substr(0, i);
  }
  return text;
}

bool CheckSeparatorPathExist(const std::wstring& text, const std::wstring& separator, bool afterLastDot,
                             bool afterLastBackslash, bool afterFirstDot) {
  if (text.size() < 5 || separator.empty()) return false;
  const std::wstring trimmed = platform::TrimBlanks(text);
  if (separator.size() == 1 && !trimmed.empty() && trimmed.back() == separator[0] &&
      ExistsOrUntouchable(trimmed.substr(0, trimmed.size() - 1)))
    return true;

  const Marks m = MarksOf(text);
  if (NoCutPossible(m, afterLastDot, afterLastBackslash, afterFirstDot)) return false;
  const std::int32_t s = platform::PFind(text, separator, -2, 4, true);
  if (s == 0 || BeforeAMark(s, m, afterLastDot, afterLastBackslash, afterFirstDot)) return false;

  const std::wstring left = text.substr(0, static_cast<size_t>(s - 1));
  const std::wstring tail = text.substr(static_cast<size_t>(s - 1));
  for (size_t k = tail.size(); k >= 1; --k)
    if (ExistsOrUntouchable(left + tail.substr(0, k))) return true;
  return ExistsOrUntouchable(left);
}

std::wstring CutAtSeparator(const std::wstring& text, const std::wstring& separator, bool afterLastDot,
                            bool afterLastBackslash, bool afterFirstDot) {
  if (text.size() < 5 || separator.empty()) return text;
  const Marks m = MarksOf(text);
  if (NoCutPossible(m, afterLastDot, afterLastBackslash, afterFirstDot)) return text;
  for (std::int32_t i = platform::PFind(text, separator, -1, 1, true); i > 0;
       i = i < static_cast<std::int32_t>(text.size()) ? platform::PFind(text, separator, -1, i + 1, true) : 0)
    if (!BeforeAMark(i, m, afterLastDot, afterLastBackslash, afterFirstDot)) return text.substr(0, static_cast<size_t>(i - 1));
  return text;
}

bool IsNetworkOrDevicePath(const std::wstring& path) {
  if (path.size() < 2 || !IsSlash(path[0]) || !IsSlash(path[1])) return false;
  return !HasLongPathPrefix(path);
}

std::wstring ExtractDataPath(const std::wstring& dataText) {
  const std::wstring trimmed = platform::TrimBlanks(dataText);
  if (trimmed.empty()) return {};
  // A command that runs from another machine or a device is not ours to judge, arguments included.
  if (IsNetworkOrDevicePath(trimmed[0] == L'"' ? trimmed.substr(1) : trimmed)) return {};

  // A step that leaves the text as it was asks nothing new: the text it would test was found
  // neither existing nor untouchable a step earlier.
  std::wstring r = dataText, tested = dataText;
  const auto endsHere = [&r, &tested] {
    if (r == tested) return false;
    if (ExistsOrUntouchable(r)) return true;
    tested = r;
    return false;
  };
  if (ExistsOrUntouchable(r)) return {};
  if (MayHoldToken(r)) {
    r = ExpandEnvTokens(r);
    if (endsHere()) return {};
  }
  if (r.find(L"\\\\") != std::wstring::npos) r = platform::PReplaceAll(r, L"\\\\", L"\\", true);
  if (!r.empty() && r.back() == L'"') r = platform::TrimBlanks(r.substr(0, r.size() - 1));
  if (endsHere()) return {};
  // Tokens of unset variables or a lone quote can leave nothing to search.
  if (r.empty() || CountOf(r, L":\\") > 1) return {};
  const std::int32_t p = platform::PFind(r, L":\\", -1, 1, true);
  if (p < 2) return {};
  r = r.substr(static_cast<size_t>(p - 2));
  if (endsHere()) return {};
  r = CutAtInvalidPathChar(r);
  if (endsHere()) return {};

  const std::wstring cutFree = r;
  bool semicolonStep = false;
  for (size_t row = 0; row < kSeparators.size(); ++row) {
    const SeparatorRow& sep = kSeparators[row];
    const bool secondSemicolon = row + 1 == kSeparators.size();
    const bool present = secondSemicolon ? semicolonStep : r.find(sep.separator) != std::wstring::npos;
    if (row + 2 == kSeparators.size()) semicolonStep = present;
    if (!present) continue;
    if (CheckSeparatorPathExist(cutFree, sep.separator, sep.afterLastDot, sep.afterLastBackslash, sep.afterFirstDot))
      return {};
    r = CutAtSeparator(r, sep.separator, sep.afterLastDot, sep.afterLastBackslash, sep.afterFirstDot);
  }
  return r;
}

PathState JudgePath(const std::wstring& path) {
  const Examined e = Examine(path);
  if (e.probe == Probe::Exists) return PathState::Exists;
  if (e.probe == Probe::Untouchable || !e.qualified) return PathState::Unjudged;
  // A missing medium is not a missing file.
  return e.driveType == DRIVE_FIXED || e.driveType == DRIVE_RAMDISK ? PathState::Missing : PathState::Unjudged;
}

bool IsMissingLocalPath(const std::wstring& path) {
  return IsLocalPath(path) && JudgePath(path) == PathState::Missing;
}

}  // namespace engine
