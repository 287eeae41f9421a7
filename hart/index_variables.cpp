/*
 * Defines an empty validity step and the sub-index variable's attribute builder.
 */
#include "hart/index_variables.h"

namespace hart {

void VarValidity_untouched(frame::Variable&) {}

void VarAttrs_varSubIdx(frame::Variable& v) {
    v.label(u"|en|Subindex");
    v.classes({12});
    v.integer_type();
}

}  // namespace hart
