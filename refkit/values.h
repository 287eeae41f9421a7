// The current values of the device's variables, by name.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "com/ptr.h"

namespace refkit {

class Values {
public:
    void set(std::u16string_view name, com::Variant value) { values_[std::u16string(name)] = std::move(value); }
    // A variable without a value reads as Empty.
    const com::Variant& get(std::u16string_view name) const {
        auto it = values_.find(std::u16string(name));
        return it == values_.end() ? empty_ : it->second;
    }
    bool has(std::u16string_view name) const { return values_.count(std::u16string(name)) != 0; }
    void erase(std::u16string_view name) { values_.erase(std::u16string(name)); }
    void clear() { values_.clear(); }
    // Every value held, by name.
    const std::unordered_map<std::u16string, com::Variant>& all() const { return values_; }

private:
    std::unordered_map<std::u16string, com::Variant> values_;
    com::Variant empty_;
};

}  // namespace refkit
