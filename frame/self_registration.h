// Self-registration: the standard entries of the two classes (class ids,
// ProgIDs, in-process server path, threading model, type library).
#pragma once

#include <string>
#include <vector>

#include "com/com.h"

namespace frame {

// One registry value: key path (below the classes root), value name ("" for
// the key's default value) and text.
struct RegistryValue {
    std::u16string key;
    std::u16string name;
    std::u16string value;
};

// The entries for the component loaded from module_file.
std::vector<RegistryValue> registration_entries(const std::u16string& module_file);
// The keys that unregistration removes, each with everything below it.
std::vector<std::u16string> registration_keys();

HRESULT register_server() noexcept;
HRESULT unregister_server() noexcept;

}  // namespace frame
