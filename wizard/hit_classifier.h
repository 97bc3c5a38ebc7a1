#pragma once
// Turns the walker's and the file-extension scanner's hits into detected-error rows: which rule
// takes a hit, which path it tests, and the row's risk, description and category.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/registry_key_identity.h"
#include "engine/scan_detected_error.h"
#include "engine/scan_risk_levels.h"
#include "engine/scan_walker.h"

namespace wizard {

// The three risk texts that tag every row (language entries 196, 197, 198), set by the main
// window's language routine.
using engine::LoadRiskLevelTexts;
using engine::RiskLevels;

// Image number of a risk text in the result lists: Low 1, Medium 2, High 3, compared exactly in
// that order; any other text gives 3.
int SeverityIndex(const std::wstring& riskText);

enum class Risk { Low, Medium, High };
const std::wstring& RiskText(Risk risk);

// One SearchFound of the registry walker.
struct WalkerHit {
  std::int32_t lFound = 0;  // 0 key name, 1 value name, 2 value data
  std::wstring Value_Data;
  std::wstring Key_Name;
  std::wstring Sub_Key;
  std::wstring Reg_Root_Key;
  // The value's raw type and data as the walker read it, when it passed them on; the row keeps
  // their digest so the repair can tell a changed entry.
  const engine::FoundValue* raw = nullptr;
};

// The row a walker hit becomes while category scanCategory runs, or none when nothing is missing
// or no rule takes the hit.
std::optional<engine::DetectedError> ClassifyWalkerHit(const WalkerHit& hit, std::int32_t scanCategory);
// Every file-extension hit is a row.
engine::DetectedError ClassifyFileExtHit(const std::wstring& valueData, const std::wstring& keyName,
                                         const std::wstring& subKey, const std::wstring& rootName);

// The path tests the rules use; each answers "missing".
namespace path_tests {
// ExtractDataPath(t) gives a local path that does not exist.
bool DataPathMissing(const std::wstring& text);
// The data path test on the right-most local path of the text.
bool LastPathMissing(const std::wstring& text);
// A startup command whose program exists neither as written nor with .exe or .dll.
bool StartupPathMissing(const std::wstring& data);
// The text itself does not exist, nor the path derived from it. extracted receives the derived path.
bool TwoStageMissing(const std::wstring& text, std::wstring* extracted = nullptr);
// The text, with its environment tokens expanded, names a local path that does not exist.
bool DirectMissing(const std::wstring& path);

// The 32-bit program's reading of a text: System32 is SysWOW64 for it and %ProgramFiles% is the
// x86 folder. The same text when nothing changes.
std::wstring Wow64Reading(const std::wstring& text);
}  // namespace path_tests

using engine::IsWow64ViewKey;
using engine::WithoutWow64Node;

}  // namespace wizard
