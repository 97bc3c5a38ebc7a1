#include "engine/backup_restore.h"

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

bool WriteTyped(const std::wstring& rootName, const std::wstring& subKey, const std::wstring& valueName,
                const TypedData& typed) {
  const HKEY root = platform::RootNameToHKey(rootName);
  if (!root) return false;
  platform::RegKey key;
  if (key.Create(root, subKey, KEY_WRITE) != ERROR_SUCCESS) return false;
  bool ok = true;
  auto set = [&](const std::wstring& name, const RawValue& v) {
    const LSTATUS rc = RegSetValueExW(key.get(), name.c_str(), 0, v.type, v.data.empty() ? nullptr : v.data.data(),
                                      static_cast<DWORD>(v.data.size()));
    ok = ok && rc == ERROR_SUCCESS;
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
  if (subKey.empty()) return false;
  if (typed) return WriteTyped(root, subKey, valueName, *typed);
  const std::wstring keyPath = root + L"\\" + subKey;
  platform::AdvancedRegistryCM reg;
  if (!reg.CreateKey(keyPath)) return false;
  if (IsKeyOnly(valueName, valueData, keyOnly)) return true;
  return reg.SetStringValue(keyPath, RegistryName(valueName), valueData);
}

bool DeleteRegEntry(const std::wstring& root, const std::wstring& subKey, const std::wstring& valueName,
                    const std::wstring& valueData, bool keyOnly, const TypedData* typed) {
  if (subKey.empty()) return false;
  const std::wstring keyPath = root + L"\\" + subKey;
  platform::AdvancedRegistryCM reg;
  if (typed && typed->nameKnown && !typed->wholeKey && !typed->values.empty())
    return reg.DeleteKeyValue(keyPath, typed->values.front().name);
  if (IsKeyOnly(valueName, valueData, keyOnly)) return reg.DeleteKey(keyPath);
  return reg.DeleteKeyValue(keyPath, RegistryName(valueName));
}

}  // namespace engine
