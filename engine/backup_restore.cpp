#include "engine/backup_restore.h"

#include <vector>

#include "platform/advanced_registry.h"
#include "platform/reg_key.h"
#include "platform/text_case.h"

namespace engine {

namespace {

bool IsKeyOnly(const std::wstring& valueName, const std::wstring& valueData, bool keyOnly) {
  return keyOnly || (platform::TrimBlanks(valueName).empty() && platform::TrimBlanks(valueData).empty());
}

// The registry name of an entry's value: "@" is the default value.
std::wstring RegistryName(const std::wstring& valueName) { return ValueNameFromField(valueName); }

bool IsStringType(DWORD type) { return type == REG_SZ || type == REG_EXPAND_SZ || type == REG_MULTI_SZ; }

// Stores exactly the recorded bytes. For a string type the registry adds a NUL to the length
// whenever the character just after the given bytes is 0, so such data goes from a copy followed
// by a character that is not.
LSTATUS SetExactValue(HKEY key, const std::wstring& name, const RawValue& v, std::vector<BYTE>* scratch) {
  const BYTE* data = v.data.empty() ? nullptr : v.data.data();
  if (data && IsStringType(v.type)) {
    scratch->assign(v.data.begin(), v.data.end());
    scratch->insert(scratch->end(), {0xFF, 0xFF});
    data = scratch->data();
  }
  return RegSetValueExW(key, name.c_str(), 0, v.type, data, static_cast<DWORD>(v.data.size()));
}

bool WriteTyped(const std::wstring& rootName, const std::wstring& subKey, const std::wstring& valueName,
                const TypedData& typed) {
  const HKEY root = platform::RootNameToHKey(rootName);
  if (!root) return false;
  platform::RegKey key;
  if (key.Create(root, subKey, KEY_WRITE) != ERROR_SUCCESS) return false;
  bool ok = true;
  std::vector<BYTE> scratch;
  auto set = [&](const std::wstring& name, const RawValue& v) {
    ok = SetExactValue(key.get(), name, v, &scratch) == ERROR_SUCCESS && ok;
  };
  if (typed.wholeKey) {
    for (const RawValue& v : typed.values) set(v.name, v);
  } else {
    if (typed.values.empty()) return false;
    // A recorded exact name wins over the name field, which cannot tell "@" from the default value.
    set(typed.nameKnown ? typed.values.front().name : RegistryName(valueName), typed.values.front());
  }
  return ok;
}

}  // namespace

bool RestoreRegEntry(const std::wstring& root, const std::wstring& subKey, const std::wstring& valueName,
                     const std::wstring& valueData, bool keyOnly, const TypedData* typed) {
  if (subKey.empty() || KeyPathHoldsNul(subKey)) return false;
  if (typed) return WriteTyped(root, subKey, valueName, *typed);
  const std::wstring keyPath = root + L"\\" + subKey;
  platform::AdvancedRegistryCM reg;
  if (!reg.CreateKey(keyPath)) return false;
  if (IsKeyOnly(valueName, valueData, keyOnly)) return true;
  return reg.SetStringValue(keyPath, RegistryName(valueName), valueData);
}

bool DeleteRegEntry(const std::wstring& root, const std::wstring& subKey, const std::wstring& valueName,
                    const std::wstring& valueData, bool keyOnly, const TypedData* typed) {
  if (subKey.empty() || KeyPathHoldsNul(subKey)) return false;
  const std::wstring keyPath = root + L"\\" + subKey;
  platform::AdvancedRegistryCM reg;
  if (typed && typed->nameKnown && !typed->wholeKey && !typed->values.empty())
    return reg.DeleteKeyValue(keyPath, typed->values.front().name);
  if (IsKeyOnly(valueName, valueData, keyOnly)) return reg.DeleteKey(keyPath);
  return reg.DeleteKeyValue(keyPath, RegistryName(valueName));
}

}  // namespace engine
