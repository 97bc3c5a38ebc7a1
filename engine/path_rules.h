#pragma once
// The rules that turn a registry text into the path it refers to, and the filters the walker
// applies while it matches names and data.
#include <string>

namespace engine {

// Texts that are never reported (system files and components).
bool IsProtectedName(const std::wstring& text);
// The text holds one of the environment tokens (%windir%, %ProgramFiles%, ...).
bool HasEnvToken(const std::wstring& text);
// Value names passed over by the walker ("Directory", "SourcePath").
bool IsSkippedValueName(const std::wstring& valueName);

}  // namespace engine
