/*
 * Picks a variable's unit from a table: the first entry whose code equals the selector's current
 * host value wins, and a customer entry takes the variable's customer text.
 */
#include "variables/device/volume_unit_texts.h"

#include "com/compare.h"

namespace device {

void unit_step(frame::Variable& v, frame::Operand selector, std::span<const frame::UnitText> table) {
    // Cleared first, so an unmatched selector value leaves no unit.
    v.unit(u"");
    select_unit(v, selector, table);
}

void select_unit(frame::Variable& v, frame::Operand selector, std::span<const frame::UnitText> table) {
    const com::Variant value = v.host().value(selector.name);
    for (const frame::UnitText& u : table) {
        if (com::compare(value.get(), com::Variant::i2(u.code).get()) != com::Order::equal) continue;
        if (u.customer) v.unit(v.customer_unit_text());
        else v.unit(u.text);
        return;
    }
}

}  // namespace device
