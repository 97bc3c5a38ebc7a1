#pragma once
// The launcher's start: identity, language, the window (its load runs before it shows), then the
// single-instance test and the sound paths.
namespace launcher {

// The named mutex that tells a second launcher that one runs already.
inline constexpr const wchar_t* kSingleInstanceMutex = L"Local\\Olvaren.Hubrane.SingleInstance";

// Runs the start; false when the program is to end at once (no window, or a second copy).
bool Main(int showCommand);

}  // namespace launcher
