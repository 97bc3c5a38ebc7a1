#pragma once
// The language entries the engine shows, by name.
namespace engine::lang {

inline constexpr int kBackupNoFileName = 139;       // the backup has no file name
inline constexpr int kRegistryEditorMissing = 143;  // the Registry Editor could not be found
inline constexpr int kRiskHigh = 196;
inline constexpr int kRiskMedium = 197;
inline constexpr int kRiskLow = 198;

}  // namespace engine::lang
