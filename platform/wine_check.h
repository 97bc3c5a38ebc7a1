#pragma once
// Whether the program runs under Wine rather than on Windows. What the programs do only for Wine
// (waits for a window manager, say) asks here, so that it costs a Windows user nothing.
#include <optional>

namespace platform {

bool RunningUnderWine();
// Tests decide the answer; nullopt asks the system again.
void SetRunningUnderWine(std::optional<bool> answer);

}  // namespace platform
