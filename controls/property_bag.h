#pragma once
// The stored properties of a custom control: one value per property name, names matched without
// regard to case. A value equal to its save default is not stored; a missing name reads as its
// load default.
#include <windows.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "ui/fonts.h"

namespace controls {

// A stored font is the kit's font description.
using ui::CreateFontFrom;
using ui::FontSpec;
using ui::FontSpecOf;

using PropertyValue = std::variant<std::int32_t, bool, std::wstring, FontSpec, double>;

// Orders names as the ordinal comparison without case does: "caption" finds "Caption".
struct NameLess {
  using is_transparent = void;
  bool operator()(std::wstring_view a, std::wstring_view b) const {
    return CompareStringOrdinal(a.data(), static_cast<int>(a.size()), b.data(), static_cast<int>(b.size()), TRUE) ==
           CSTR_LESS_THAN;
  }
};

class PropertyBag {
 public:
  // The stored value, or loadDefault when the name is missing or holds another type.
  template <class T>
  T Read(std::wstring_view name, const T& loadDefault) const {
    const auto it = values_.find(name);
    if (it == values_.end()) return loadDefault;
    if (const T* v = std::get_if<T>(&it->second)) return *v;
    return loadDefault;
  }
  // Stores the value unless it equals saveDefault (then any stored value is dropped).
  template <class T>
  void Write(std::wstring_view name, const T& value, const T& saveDefault) {
    if (value == saveDefault) {
      const auto it = values_.find(name);
      if (it != values_.end()) values_.erase(it);
    } else {
      values_.insert_or_assign(std::wstring(name), PropertyValue(value));
    }
  }
  // Stores unconditionally (design values given by a host).
  PropertyBag& Set(std::wstring_view name, PropertyValue value) {
    values_.insert_or_assign(std::wstring(name), std::move(value));
    return *this;
  }
  bool Has(std::wstring_view name) const { return values_.find(name) != values_.end(); }
  size_t Size() const { return values_.size(); }
  void Clear() { values_.clear(); }

 private:
  std::map<std::wstring, PropertyValue, NameLess> values_;
};

}  // namespace controls
