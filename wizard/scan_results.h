#pragma once
// The result of a scan: the detected-error rows in the order they were found, one counter and
// one outcome per category, and the number of visited items. The scan window shows it.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/scan_detected_error.h"
#include "wizard/hit_classifier.h"

namespace wizard {

// What a category's status row shows.
enum class CategoryStatus {
  Waiting,  // not reached yet
  Running,
  Clean,    // ran to its end, nothing found
  Errors,   // ran to its end, found something
  Stopped,  // the user stopped it; the counter holds what it found until then
  Failed,   // a search ended with a failure: never shown as clean
};

class ScanResultsListener {
 public:
  virtual ~ScanResultsListener() = default;
  // A row was appended at index; the category's counter is already raised.
  virtual void RowAdded(std::size_t index, const engine::DetectedError& row) {}
  virtual void StatusChanged(std::int32_t category, CategoryStatus status) {}
};

class ScanResults {
 public:
  // Empties the rows, sets every counter to 0 and every category to Waiting.
  void Reset();
  void SetListener(ScanResultsListener* listener) { listener_ = listener; }

  // The walker's SearchFound while category scanCategory runs: adds the row the hit becomes.
  // True when a row was added.
  bool OnWalkerHit(const WalkerHit& hit, std::int32_t scanCategory);
  // The file-extension scanner's SearchFound: every hit is a row.
  void OnFileExtHit(const std::wstring& valueData, const std::wstring& keyName, const std::wstring& subKey,
                    const std::wstring& rootName);
  // Appends a row and counts it on its category, unless the row's registry entry has a row
  // already: an entry reached twice (another spelling of its key, the Classes merge, two
  // categories whose keys overlap) keeps the row of the first category that found it.
  // True when the row was added. openKey, when given, is the row's key held open by the caller;
  // keyName, when given, the registry's own name of that key.
  bool AddError(engine::DetectedError row, HKEY openKey = nullptr, const std::wstring* keyName = nullptr);
  // The walker's SearchKeyChanged: one more visited item.
  void OnItemVisited() { ++scannedItems_; }

  // Category outcome, driven by the run.
  void BeginCategory(std::int32_t category);
  // A ScanTerminated of the running search: 1 stopped, any other non-zero code a failure.
  void OnSearchTerminated(std::int32_t category, std::int16_t code);
  void EndCategory(std::int32_t category);

  const std::vector<engine::DetectedError>& Rows() const { return rows_; }
  std::size_t Count() const { return rows_.size(); }
  std::int64_t Counter(std::int32_t category) const;
  CategoryStatus Status(std::int32_t category) const;
  bool AnyCategoryFailed() const;
  std::int64_t ScannedItems() const { return scannedItems_; }

 private:
  void SetStatus(std::int32_t category, CategoryStatus status);

  // The identity of an entry: the number of its key as the registry names it, whole key or
  // value, and the value's folded name.
  std::wstring EntryIdentity(const std::wstring& root, const std::wstring& subKey, bool wholeKey,
                             const std::wstring& exactName, HKEY openKey, const std::wstring* keyName = nullptr);
  // Appends the row unless its entry's identity has a row already.
  bool AddRow(engine::DetectedError row, std::wstring identity);

  std::vector<engine::DetectedError> rows_;
  std::unordered_set<std::wstring> entries_;                  // identities of the rows
  std::unordered_map<std::wstring, std::uint32_t> keyIds_;    // folded key as the registry names it -> number
  // The key of the last row as reported, and its number.
  struct LastKey {
    std::wstring root, subKey;
    std::uint32_t id = 0;
  };
  std::optional<LastKey> lastKey_;
  std::array<std::int64_t, 13> counters_{};
  std::array<CategoryStatus, 13> status_{};
  std::int64_t scannedItems_ = 0;
  ScanResultsListener* listener_ = nullptr;
};

// Texts the scan window shows for the rows.
// lvwRegErrors item: "[ " + description + " ] *** " + value name.
std::wstring ErrorListText(const engine::DetectedError& row);
// Percentage of a progress bar, 0 when its maximum is 0.
std::int32_t ProgressPercent(double value, double maximum);
// Window caption while errors come in: AppName + " - [ " + n + " " + entry 187 + " ] - [ " + p + " % ]".
std::wstring ErrorsCaption(const std::wstring& appName, std::size_t count, std::int32_t percent);
// lblStatus: entry 186, CR LF, "(" + n + " " + entry 187 + ")".
std::wstring ErrorsStatusText(std::size_t count);

}  // namespace wizard
