#pragma once
// The boxes the engine's own work has to show (a backup without a file name, a registry editor
// that cannot be brought up). The engine knows no window: the program's shell installs the one
// that shows them; until then nothing is shown and the caller still gets the failure as result.
#include <string>

namespace engine {

class EngineNotices {
 public:
  virtual ~EngineNotices() = default;
  // A failure the user is told of with an error box and its OK button.
  virtual void ShowError(const std::wstring& /*text*/, const std::wstring& /*title*/) {}
};

EngineNotices& Notices();
// Installs the shell's implementation (not owned); nullptr brings back the silent one.
void SetNotices(EngineNotices* notices);

}  // namespace engine
