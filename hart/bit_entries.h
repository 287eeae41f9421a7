// The entries of a bit-enumerated variable: one kit entry per bit, with its
// text, its status classes and, on a few bits, an output status.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <span>

#include "frame/variable.h"

namespace hart {

// The status classes of a bit, in the order in which they are set (at most three).
class StatusClassList {
public:
    constexpr StatusClassList() = default;
    constexpr StatusClassList(std::initializer_list<LONG> classes) {
        for (LONG c : classes) values_[count_++] = c;
    }
    constexpr const LONG* begin() const { return values_.data(); }
    constexpr const LONG* end() const { return values_.data() + count_; }
    constexpr std::size_t size() const { return count_; }

private:
    std::array<LONG, 3> values_{};
    std::size_t count_ = 0;
};

// An output status: its kind and its two flags, 0 and 1.
struct OutputStatus {
    LONG kind;
    bool flag0;
    bool flag1;
};

struct BitEntry {
    LONG bit;
    frame::Name text;
    StatusClassList classes;
    std::optional<OutputStatus> output = std::nullopt;
};

// One bit entry on the variable's type: a new DDBitEnumValue with the bit,
// its text, help "", no action and no functional class; a new status-class
// set holding a new, empty output-status list; the output status where the
// bit has one; the status classes set to true in order; then the entry handed
// to the type under its bit value.
void add_bit_entry(frame::Variable& v, const BitEntry& entry);

// The highest bit value among the entries.
constexpr LONG highest_bit(std::span<const BitEntry> entries) {
    LONG highest = 0;
    for (const BitEntry& e : entries)
        if (e.bit > highest) highest = e.bit;
    return highest;
}

// On the variable's type: kind 5, size 1, the bit-enumeration limit (the
// highest bit value), then the entries in the order given.
void bit_enum_type(frame::Variable& v, std::span<const BitEntry> entries);

}  // namespace hart
