/*
 * One process-wide selection, built on first use; resetting assigns a fresh default.
 */
#include "restore/backup_selection.h"

namespace restore {

BackupSelection& Selection() {
  static BackupSelection selection;
  return selection;
}

void ResetSelection() { Selection() = BackupSelection{}; }

}  // namespace restore
