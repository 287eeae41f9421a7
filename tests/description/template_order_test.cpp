// The variable builder template over the whole description: every variable's
// attribute builder, under a grid of values, keeps the template's step rules
// (and the fixed order of the measuring, device, display and output
// variables); its validity builder makes exactly the attribute builder's
// validity step. And the checker itself rejects a builder whose steps are
// out of order.
#include "tests/description/template_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "frame/catalogue.h"
#include "tests/description/trace_lines.h"
#include "tests/description/value_grid.h"
#include "tests/figures.h"

namespace testing_support {
namespace {

// Uses only the Description fixture's set, compute, trace and slice helpers, and adds no state of
// its own.
class TemplateOrder : public Description {};

// The HART variables keep step orders of their own, each group in one:
// V validity, C class flags, L label, H help, D handling, A edit actions,
// U unit, T type.
const struct {
    // steps holds the step letters that letters() produces for the group's trace, in the order
    // made. names lists the HART variables that keep exactly that order.
    const char* steps;
    std::vector<std::u16string_view> names;
} hart_orders[] = {
    {"HLDCT",
     {u"manufacturer_id",
      u"device_type",
      u"request_preambles",
      u"universal_revision",
      u"transmitter_revision",
      u"software_revision",
      u"hardware_revision",
      u"physical_signaling_code",
      u"device_flags",
      u"device_id",
      u"polling_address",
      u"write_protect",
      u"private_label_distributor",
      u"xmtr_specific_status_0",
      u"xmtr_specific_status_1",
      u"xmtr_specific_status_2",
      u"xmtr_specific_status_3",
      u"xmtr_specific_status_4",
      u"xmtr_specific_status_5",
      u"xmtr_specific_status_6",
      u"xmtr_specific_status_7",
      u"xmtr_specific_status_8",
      u"xmtr_specific_status_9",
      u"xmtr_specific_status_10",
      u"xmtr_specific_status_11",
      u"xmtr_specific_status_12",
      u"xmtr_specific_status_13",
      u"xmtr_specific_status_14",
      u"xmtr_specific_status_15",
      u"xmtr_specific_status_16"}},
    {"LCT",
     {u"is_Curr2Symmetry",
      u"is_Curr3Symmetry",
      u"is_Freq1Symmetry",
      u"is_Freq2Symmetry",
      u"is_State1Symmetry",
      u"is_State2Symmetry",
      u"is_Rel1Symmetry",
      u"is_Rel2Symmetry",
      u"is_PulseAssign1",
      u"is_FreqAssign1",
      u"is_StateAssign1",
      u"is_PulseAssign2",
      u"is_FreqAssign2",
      u"is_StateAssign2",
      u"varSubIdx",
      u"varIdx11",
      u"varIdx21",
      u"varIdx12",
      u"varIdx13",
      u"varIdx14",
      u"dummy_unit",
      u"header_state",
      u"__QIR__LASTCOMMUNICATIONSTATUS",
      u"__QIR__InterfaceVersion"}},
    {"VCLDT",
     {u"ALARMSELECTCODEDUMMY", u"COMMHARTTAGNAME", u"COMMHARTPROTOCOL", u"COMMHARTWRITEPROTECT", u"COMMHARTMANUFACTID",
      u"COMMHARTDEVICEID"}},
    {"VCLDUT", {u"COMMHARTBUSADDRESS"}},
    {"CLDT",
     {u"LOWERRANGEVALDUMMY", u"UPPERRANGEVALDUMMY", u"HWBLOCKTABLEENTRY2", u"HWBLOCKTABLEENTRY3", u"HWBLOCKTABLEENTRY4",
      u"OFFVALUE"}},
    {"LDCT",
     {u"xmtr_specific_status_20", u"xmtr_specific_status_21", u"xmtr_specific_status_22", u"xmtr_specific_status_23",
      u"xmtr_specific_status_24"}},
    {"LCDT", {u"xmtr_specific_status_17", u"xmtr_specific_status_18", u"xmtr_specific_status_19"}},
    {"TC", {u"company_identification_code", u"write_protect_code", u"flag_assignment", u"physical_signaling_codes"}},
    {"HLCTD", {u"tag", u"message", u"descriptor", u"date"}},
    {"LHCT", {u"__QIR__DynAvailTime", u"__QIR__StaticAvailTime", u"__QIR__RefreshOnConnect"}},
    {"HCT", {u"response_code", u"comm_status"}},
    {"DLCHT", {u"transfer_function"}},
    {"CLHUT", {u"flow_percent_range"}},
    {"LHDCTA", {u"device_status"}},
    {"HLCT", {u"final_assembly_number"}},
    {"LTCD", {u"__QIR__PatchRev"}},
    {"LCTD", {u"header_status"}},
};

std::string letters(const std::vector<Step>& steps) {
    std::string s;
    // The string follows the order of the Step enum, so each step's ordinal picks its letter. For
    // example, validity, classes, label, handling and type give "VCLDT".
    for (Step step : steps) s += "VCLHDAUT"[static_cast<int>(step)];
    return s;
}

// The step order a HART variable keeps, or null for the others.
const char* hart_order(std::u16string_view name) {
    // This is a linear search, so a name listed in several groups takes the first group's order.
    for (const auto& group : hart_orders)
        if (std::find(group.names.begin(), group.names.end(), name) != group.names.end()) return group.steps;
    return nullptr;
}

TEST_F(TemplateOrder, TheHartOrdersCoverTheHartVariables) {
    // Every HART variable must be in some group, and the number of listed names must equal the
    // number of HART variables, so a stray or repeated name shows in the totals.
    std::size_t listed = 0;
    for (const auto& group : hart_orders) listed += group.names.size();
    std::size_t hart = 0;
    for (std::size_t i = 0; i < frame::catalogue::variables.size(); ++i) {
        if (frame::catalogue::variable_owners()[i] != frame::catalogue::Subsystem::hart) continue;
        ++hart;
        EXPECT_NE(hart_order(frame::catalogue::variables[i]), nullptr) << com::utf8(frame::catalogue::variables[i]);
    }
    EXPECT_EQ(listed, hart) << "names in hart_orders here / variables of hart (hart/*_table.h)";
}

TEST_F(TemplateOrder, EveryVariableUnderAGridOfValues) {
    const auto& names = frame::catalogue::variables;
    std::set<std::u16string_view> with_validity, invalid_seen;
    for (std::size_t row = 0; row < grid_rows(); ++row) {
        // Every variable is set to its grid value for this row before any builder runs, so all
        // builders see one row.
        for (std::size_t i = 0; i < names.size(); ++i) set(names[i], grid_value(row, i));
        for (std::u16string_view name : names) {
            SCOPED_TRACE(com::utf8(name) + " in row " + std::to_string(row));
            const auto attrs = compute(host::Kind::var, name);
            // Each attribute trace must keep the template with its owner's order. A HART variable
            // must also yield exactly its listed letters.
            ASSERT_EQ(broken_template_rule(attrs.trace, name), "");
            if (const char* order = hart_order(name)) {
                ASSERT_EQ(letters(steps_of(attrs.trace)), order);
            }
            // The var_type builder's trace is held to the same template rules for that variable.
            ASSERT_EQ(broken_template_rule(trace(host::Kind::var_type, name), name), "");

            // The validity builder on the same values: the same step, the same answer.
            const bool valid = refkit::impl<refkit::DDVariable>(attrs.object.get())->validity();
            refkit::impl<refkit::DDVariable>(attrs.object.get())->set_validity(!valid);
            const auto validity = compute(host::Kind::var_validity, name);
            ASSERT_EQ(validity_differs(validity.trace, attrs.trace), "");
            // A one-line validity trace is only the final Validity read, so only longer traces
            // count as having a validity step. Their answer must match the attribute builder's.
            if (validity.trace.size() > 1) {
                with_validity.insert(name);
                EXPECT_EQ(validity.validity, valid);
                // invalid_seen collects the variables found invalid in at least one row. The rest
                // of with_validity stayed valid across the whole grid.
                if (!valid) invalid_seen.insert(name);
            }
        }
    }
    // Totals of the template: the variables with a validity step (a row whose rule is a
    // condition or frame::always_valid), and of them those that stop after
    // SetValidity(true) (frame::always_valid), so they are never found invalid.
    const figures::Figure table[] = {
        figures::figure("variables with a validity step", 393, with_validity.size(),
                        "the rules of the rows in the *_table.h"),
        figures::figure("variables whose validity is always true", 57, with_validity.size() - invalid_seen.size(),
                        "the rows with frame::always_valid in the *_table.h"),
    };
    // Both totals are checked together against the recorded figures, 393 and 57.
    EXPECT_TRUE(figures::agree(table,
                               "TemplateOrder.EveryVariableUnderAGridOfValues "
                               "(tests/description/template_order_test.cpp)"));
}

// The checker rejects each kind of wrong order or incomplete step, shown on
// one good trace changed in one place.
TEST_F(TemplateOrder, TheCheckerCatchesAWrongStepOrder) {
    set(u"CURROUTPASSIGN1", 1);
    // The good trace is taken with CURROUTPASSIGN1 at 1 and must pass on its own, so each
    // rejection below comes from its single change.
    const Lines good = trace(host::Kind::var, u"CURROUTPTIMECONST1");
    ASSERT_EQ(broken_template_rule(good, u"CURROUTPTIMECONST1"), "");

    // find gives the index of the first line with the prefix, or good.size() when there is none.
    const auto find = [&](const std::string& prefix) {
        return static_cast<std::size_t>(
            std::find_if(good.begin(), good.end(), [&](const std::string& l) { return l.starts_with(prefix); }) -
            good.begin());
    };
    const std::size_t classes = find("Obj: IDDVariable.ClassFlags");
    const std::size_t label = find("Obj: IDDVariable.SetLabel(");
    const std::size_t handling = find("Obj: IDDVariable.SetHandling(0, false)");
    const std::size_t unit = find("Obj: IDDVariable.SetConstantUnit(");
    const std::size_t type = find("new DDVarType");
    auto part = [&](std::size_t from, std::size_t to) { return slice(good, from, to - from); };
    // Each slice ends where the next one's first line begins, so the slices follow the good
    // trace's order: validity, class flags, label, handling, unit, type.
    const Lines validity = part(0, classes), class_step = part(classes, label), label_step = part(label, handling),
                handling_step = part(handling, unit), unit_step = part(unit, type), type_step = part(type, good.size());

    Lines cleared_twice = good;
    // At handling + 2, right after the two clearing calls, a third clear makes check_handling
    // fail.
    cleared_twice.insert(cleared_twice.begin() + static_cast<std::ptrdiff_t>(handling + 2),
                         "Obj: IDDVariable.SetHandling(0, false)");
    Lines flag_missing = good;
    // classes is the ClassFlags fetch, so classes + 5 removes the clearing of flag 4, and
    // check_classes reports the clearing incomplete at 4.
    flag_missing.erase(flag_missing.begin() + static_cast<std::ptrdiff_t>(classes + 5));
    Lines defaults_late = good;
    // Two pairs of type-step lines ten apart are exchanged, so the type calls arrive out of the
    // template's order.
    std::swap(defaults_late[type + 3], defaults_late[type + 13]);
    std::swap(defaults_late[type + 4], defaults_late[type + 14]);
    Lines third_validity = good;
    // The validity slice's last line is repeated just before the class flags, which gives the
    // trace the third validity call this case names.
    third_validity.insert(third_validity.begin() + static_cast<std::ptrdiff_t>(classes), validity.back());

    const struct {
        const char* what;
        Lines trace;
    } wrong[] = {
        {"validity after the class flags", class_step + validity + label_step + handling_step + unit_step + type_step},
        {"label before the class flags", validity + label_step + class_step + handling_step + unit_step + type_step},
        {"handling before the label", validity + class_step + handling_step + label_step + unit_step + type_step},
        {"unit after the type", validity + class_step + label_step + handling_step + type_step + unit_step},
        {"no validity step", class_step + label_step + handling_step + unit_step + type_step},
        {"handling cleared twice", cleared_twice},
        {"a class flag not cleared", flag_missing},
        {"the item's format before the defaults", defaults_late},
        {"a third validity call", third_validity},
    };
    // Each altered trace need only break some rule; which rule it breaks is not checked.
    for (const auto& w : wrong) EXPECT_NE(broken_template_rule(w.trace, u"CURROUTPTIMECONST1"), "") << w.what;
}

}  // namespace
}  // namespace testing_support
