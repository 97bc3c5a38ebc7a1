#pragma once
// Where the cleaner keeps its backups and which language file the user chose.
#include <string>

namespace engine {

struct AppPaths {
  std::wstring RegBackupsPath;  // program folder + "\RegBackups"
  std::wstring LangFileName;    // set only by the language chooser, e.g. "German.lng"
};

// The one instance for the process, kept in engine::State().
AppPaths& Paths();

}  // namespace engine
