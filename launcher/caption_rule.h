#pragma once
// The caption rule of the launcher's windows: a control whose Tag holds a whole number shows that
// entry of the language table; an empty Tag keeps the design caption; a Tag that is no number or
// names an entry beyond the table's bound is passed over.
#include <optional>
#include <string_view>

namespace launcher {

// The entry a Tag names (blanks around the number allowed); nullopt when the rule passes it over.
std::optional<int> TagEntry(std::wstring_view tag, int bound);

}  // namespace launcher
