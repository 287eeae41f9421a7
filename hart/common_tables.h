// The HART common tables (company identification codes, write protect codes,
// device flag assignments, physical signaling codes), from which other
// variables copy the texts of their entries when they are computed, and the
// private label distributor, which copies the company table's rows.
#pragma once

#include "frame/variable.h"

namespace hart::identity {

// The maker's text: its row of the company table and the single entry of
// manufacturer_id.
inline constexpr frame::Name maker_text = u"Morvanta|kt|.b.Morvanta.e.";

void VarAttrs_company_identification_code(frame::Variable& v);
void VarValidity_company_identification_code(frame::Variable& v);
void VarAttrs_write_protect_code(frame::Variable& v);
void VarValidity_write_protect_code(frame::Variable& v);
void VarAttrs_flag_assignment(frame::Variable& v);
void VarValidity_flag_assignment(frame::Variable& v);
void VarAttrs_physical_signaling_codes(frame::Variable& v);
void VarValidity_physical_signaling_codes(frame::Variable& v);
void VarAttrs_private_label_distributor(frame::Variable& v);
void VarValidity_private_label_distributor(frame::Variable& v);

}  // namespace hart::identity
