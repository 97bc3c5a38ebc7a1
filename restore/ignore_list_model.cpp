#include "restore/ignore_list_model.h"

#include <algorithm>

#include "platform/text_case.h"
#include "restore/backup_list_texts.h"

namespace restore {

int IgnoreKindEntry(engine::IgnoreKind kind) {
  switch (kind) {
    case engine::IgnoreKind::SubKey: return listtexts::kKindSubKey;
    case engine::IgnoreKind::ValueName: return listtexts::kKindValueName;
    case engine::IgnoreKind::ValueData: return listtexts::kKindValueData;
  }
  return 0;
}

void IgnoreListModel::Fill(const engine::IgnoreLists& lists) {
  rows_.clear();
  auto add = [&](engine::IgnoreKind kind, const std::vector<std::wstring>& texts) {
    for (const std::wstring& text : texts) rows_.push_back({kind, platform::TrimBlanks(text)});
  };
  add(engine::IgnoreKind::SubKey, lists.SubKeys);
  add(engine::IgnoreKind::ValueName, lists.ValueNames);
  add(engine::IgnoreKind::ValueData, lists.ValueData);
}

bool IgnoreListModel::CanAdd(const std::wstring& text) {
  const std::wstring trimmed = platform::TrimBlanks(text);
  if (trimmed.empty() || text.find_first_of(L"\r\n") != std::wstring::npos) return false;
  if (text.find(engine::kIgnoreSeparator) != std::wstring::npos) return false;
  // The line must read back as this very entry: a text beginning with the separator's tail would
  // join the separator into a second one and read back empty, which matches everything.
  const engine::IgnoreEntry entry{engine::IgnoreKind::SubKey, trimmed};
  return engine::ParseIgnoreLine(engine::IgnoreLine(entry)) == entry;
}

bool IgnoreListModel::Add(engine::IgnoreKind kind, const std::wstring& text) {
  if (!CanAdd(text)) return false;
  rows_.push_back({kind, platform::TrimBlanks(text)});
  return true;
}

void IgnoreListModel::Remove(std::vector<int> rows) {
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  // From the last to the first, so each place still names the row it named.
  for (auto it = rows.rbegin(); it != rows.rend(); ++it)
    if (*it >= 0 && *it < static_cast<int>(rows_.size())) rows_.erase(rows_.begin() + *it);
}

bool IgnoreListModel::Apply() const { return engine::SaveIgnoreList(rows_); }

}  // namespace restore
