// The kit's numeric code sets, as the component passes them.
#pragma once

#include "com/com.h"

namespace kit {

// The kind that a reference carries.
namespace ItemKind {
constexpr LONG variable = 0;
constexpr LONG command = 1;
constexpr LONG menu = 2;
constexpr LONG edit_display = 3;
constexpr LONG method = 4;
constexpr LONG refresh_relation = 5;
constexpr LONG item_array = 8;
constexpr LONG collection = 9;
}  // namespace ItemKind

// Variable type codes (IDDVarType.SetKind).
namespace VarKind {
constexpr LONG floating = 0;
constexpr LONG integer = 2;
constexpr LONG unsigned_integer = 3;
constexpr LONG enumerated = 4;
constexpr LONG bit_enumerated = 5;
constexpr LONG index = 6;
constexpr LONG ascii = 7;
constexpr LONG packed_ascii = 8;
constexpr LONG date = 11;
}  // namespace VarKind

// Handling flags (IDDVariable.SetHandling).
namespace Handling {
constexpr LONG write = 0;
constexpr LONG read = 1;
}  // namespace Handling

// Class-flag numbers of variables (IDDVarClassFlags.SetFlag); 0 to 12 exist.
namespace VarClass {
constexpr LONG first = 0;
constexpr LONG last = 12;
}  // namespace VarClass

// Class-flag numbers of methods (IDDMethodClassFlags.SetFlag); 0 to 10 exist.
namespace MethodClass {
constexpr LONG first = 0;
constexpr LONG last = 10;
}  // namespace MethodClass

// HART command operations (IDDHartCommand.SetOperation).
namespace HartOperation {
constexpr LONG read = 0;
constexpr LONG write = 1;
constexpr LONG command = 2;
}  // namespace HartOperation

// Data item kinds (IDDDataItem.SetKind).
namespace DataItemKind {
constexpr LONG constant = 0;
constexpr LONG reference = 1;
}  // namespace DataItemKind

// Response code types (IDDResponseCode.SetType): the numbers 0, 2, 3, 4 and 6
// are in use; their meaning is the kit's.
namespace ResponseType {
constexpr LONG success = 0;
constexpr LONG type2 = 2;
constexpr LONG type3 = 3;
constexpr LONG type4 = 4;
constexpr LONG type6 = 6;
}  // namespace ResponseType

// Status classes of bit entries (IDDStatusClasses.SetFlag): 0, 1, 2, 5, 6, 7,
// 9, 13 and 15 are in use; output-status kinds (IDDOutputStatus.SetKind): 0
// and 2. Menu item qualifiers (IDDMenuItem.SetQualifier): 0 and 1. The kit
// gives them their meaning; the component passes the numbers.
namespace StatusClass {
constexpr LONG highest = 15;
}
namespace OutputStatusKind {
constexpr LONG kind0 = 0;
constexpr LONG kind2 = 2;
}  // namespace OutputStatusKind
namespace MenuQualifier {
constexpr LONG q0 = 0;
constexpr LONG q1 = 1;
}  // namespace MenuQualifier

// List positions of Add(entry, before, after): (0, 0) appends, (1, 0) puts
// the entry in front. In general a positive `before` inserts before that
// 1-based position, else a positive `after` inserts after it.
namespace Position {
constexpr LONG none = 0;
constexpr LONG front = 1;
}  // namespace Position

}  // namespace kit
