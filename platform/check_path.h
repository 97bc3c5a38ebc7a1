#pragma once
// Does a file or folder exist at this path.
#include <string>

namespace platform {

// True when a file or a folder exists at the path; false for the empty text. The path is used as
// it stands: environment tokens are not expanded, and a network path is probed like any other,
// so callers that judge registry texts sort those out first.
bool CheckPathExist(const std::wstring& path);
// The same; when the answer is no, notFound says whether the system found no such file or folder
// (rather than refusing the name or the access).
bool CheckPathExist(const std::wstring& path, bool& notFound);

}  // namespace platform
