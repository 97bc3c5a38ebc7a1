#pragma once
// The system's "reg import" of a .reg file, as a person would run it: the importer's own exit code.
#include <windows.h>

#include <string>

namespace testsupport {

// Runs reg.exe import on the file, waiting at most a minute; the exit code, 1 when it could not
// start or did not finish.
DWORD ImportRegFile(const std::wstring& file);

}  // namespace testsupport
