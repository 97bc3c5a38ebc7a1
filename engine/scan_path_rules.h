#pragma once
// The rules that turn a registry text into the path it refers to, and the filters the walker
// applies while it matches names and data.
#include <string>

namespace engine {

// While one lives, what a scan takes as fixed is read once and kept: the drive type of each
// letter, the values the tokens expand to, and whether a probed path exists (a path inside a
// folder found missing is missing too). A scan opens one before its first category; outside of
// one every call asks the system anew. Scopes nest; when the outermost one ends, its facts are
// no longer used and are freed by DropRetiredScanFacts or by the next scan.
class ScanPathFacts {
 public:
  ScanPathFacts();
  ~ScanPathFacts();
  ScanPathFacts(const ScanPathFacts&) = delete;
  ScanPathFacts& operator=(const ScanPathFacts&) = delete;
};
// Frees the memory of the last ended scan's facts.
void DropRetiredScanFacts();
// Hands every path a scan's facts take to the file system, in order, to observer, before the
// probe; nullptr ends it. The benchmark records a scan's probes with it.
using PathProbeObserver = void (*)(const std::wstring& path);
void ObservePathProbes(PathProbeObserver observer);

// Texts that are never reported (system files and components).
bool IsProtectedName(const std::wstring& text);
// The text holds one of the environment tokens (%windir%, %ProgramFiles%, ...).
bool HasEnvToken(const std::wstring& text);
// The same two tests on a text already folded with LowerText, for a caller that folds it once.
bool IsProtectedFoldedName(const std::wstring& folded);
bool HasFoldedEnvToken(const std::wstring& folded);
// Value names passed over by the walker ("Directory", "SourcePath").
bool IsSkippedValueName(const std::wstring& valueName);

// The text has the shape of a local path: a drive letter, ":\", and no forbidden fourth character.
bool IsLocalPath(const std::wstring& text);
// Trims blanks from the caller's text, then asks whether it exists with ".exe" or ".dll" added.
// A path that must not be probed (network, device) counts as existing.
bool CheckProgramExist(std::wstring& path);
// Replaces the seventeen tokens by the system folders and the process environment; a token
// whose variable is not set disappears.
std::wstring ExpandEnvTokens(const std::wstring& text);
// The right-most local path the text names, or the text itself when it holds no ":\".
std::wstring GetLastLocalPath(const std::wstring& text);
// The path a registry data text refers to, or the empty text when there is nothing to test:
// the text names an existing path at some step of the derivation, or it is a network or device
// path, or it names no drive path at all.
std::wstring ExtractDataPath(const std::wstring& dataText);
// The text up to the first character that cannot be part of a path.
std::wstring CutAtInvalidPathChar(const std::wstring& text);
// Whether the text, cut at its last separator, names an existing path (or one that must not be
// probed); the flags say where the separator may cut (after the last dot, the last backslash,
// the first dot; dots and backslashes count from the fourth character on).
bool CheckSeparatorPathExist(const std::wstring& text, const std::wstring& separator, bool afterLastDot,
                             bool afterLastBackslash, bool afterFirstDot);
// The text cut before the first separator that the flags allow, or the text unchanged.
std::wstring CutAtSeparator(const std::wstring& text, const std::wstring& separator, bool afterLastDot,
                            bool afterLastBackslash, bool afterFirstDot);

// Network paths (\\host\..., \\?\UNC\...) and device paths (\\.\..., \\?\Volume...) are never
// probed; "\\?\C:\..." is the local path "C:\...".
bool IsNetworkOrDevicePath(const std::wstring& path);

// What a scan may say about a path. Unjudged: tokens that cannot be resolved, a network or
// device path, a path on a network, removable, optical or absent drive, or a path that is not
// fully qualified; such a path is never reported missing. Environment tokens are expanded
// before the test.
enum class PathState { Exists, Missing, Unjudged };
PathState JudgePath(const std::wstring& path);
// The final test of a derived path: it has the shape of a local path and is missing.
bool IsMissingLocalPath(const std::wstring& path);

}  // namespace engine
