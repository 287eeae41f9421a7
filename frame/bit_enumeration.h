// Bit enumerations: the entries of a bit-enumerated variable as constants,
// and the one routine that writes such an entry to the kit.
//
//   inline constexpr frame::BitEntry bits[] = {
//       {0x80, u"|en|COM HW-ROM/RAM", {0}},
//       {0x01, u"|en|CRITICAL FAIL", {7, 9}, frame::OutputStatus{2, false, true}},
//   };
//   frame::bit_enum_type(v, bits);
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <span>

#include "frame/variable.h"

namespace frame {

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

// Whether an entry carries a status-class set (with its output-status list)
// or none at all.
enum class BitStatus : unsigned char { classes, none };

// One bit of a bit enumeration: its value and text, or, with copy_from set,
// the text of the same value in that table variable, looked up when the
// entry is written; its status classes and, on a few bits, an output status.
struct BitEntry {
    LONG bit;
    Name text = u"";
    StatusClassList classes = {};
    std::optional<OutputStatus> output = std::nullopt;
    Name copy_from = u"";
    BitStatus status = BitStatus::classes;
};

// The highest bit value among the entries.
constexpr LONG highest_bit(std::span<const BitEntry> entries) {
    LONG highest = 0;
    for (const BitEntry& e : entries)
        if (e.bit > highest) highest = e.bit;
    return highest;
}

// Writes one bit entry to the variable's type: a new DDBitEnumValue with the
// bit, its text (or the copied table text), help "", no action and no
// functional class; then either no status classes, or a new status-class set
// holding a new, empty output-status list, the output status where the bit
// has one, and the status classes set to true in order; last the entry handed
// to the type under its bit value. The one routine every bit entry goes
// through.
void add_bit_enum_entry(Variable& v, const BitEntry& entry);

// On the variable's type: kind 5, size 1, the bit-enumeration limit (the
// highest bit value), then the entries in the order given.
void bit_enum_type(Variable& v, std::span<const BitEntry> entries);

}  // namespace frame
