// What a member that fails on a condition tells the host: a value that the
// condition cannot compare with its number (NULL, a text that is no number,
// an object) fails the member with error info naming the variable and what
// its value is; a kit call that fails is still reported as the kit's failure,
// with the kit's own error info where it set one.
#include <algorithm>
#include <utility>
#include <vector>

#include "frame/boundary.h"
#include "frame/variable.h"
#include "hart/device_model.h"
#include "host/loader.h"
#include "tests/description/fixture.h"
#include "variables/device/simulation.h"
#include "variables/display/hundred_percent.h"
#include "variables/outputs/current/scale_values.h"
#include "variables/outputs/pulse/pulse_value.h"
#include "variables/outputs/switching/switch_values.h"
#include "variables/outputs/switching/switching_output_model.h"

namespace {

using testing_support::Lines;

class ConditionFailures : public testing_support::Description {
protected:
    // The failure of one member as the host sees it ("0x… source: text").
    std::string failure(host::Kind kind, std::u16string_view name) {
        const host::Session::Result result = session().compute(kind, name);
        EXPECT_TRUE(FAILED(result.hr)) << com::utf8(name);
        return result.error;
    }
};

const std::string own = "0x80020005 QIRMVS_H7B3E0305.DDDataModel: ";

TEST_F(ConditionFailures, AValueThatCannotBeComparedIsNamedWithWhatItIs) {
    auto object = refkit::make<refkit::DDReference>(kit());
    struct Case {
        const char16_t* variable;
        com::Variant value;
        host::Kind kind;
        const char16_t* item;
        std::string error;
    };
    const Case cases[] = {
        {u"HMISTATELOCKING", com::Variant::null(), host::Kind::var, u"tag",
         own + "cannot compare HMISTATELOCKING with a number: its value is NULL"},
        {u"HMISTATELOCKING", com::Variant::text(u"service"), host::Kind::menu, u"root_menu",
         own + "cannot compare HMISTATELOCKING with a number: its value is a text that reads as no number"},
        {u"CURROUTPASSIGN1", com::Variant::text(u"x"), host::Kind::var_validity, u"CURROUTPTIMECONST1",
         own + "cannot compare CURROUTPASSIGN1 with a number: its value is a text that reads as no number"},
        {u"CURROUTPASSIGN1", com::Variant::object(object->unknown()), host::Kind::var, u"CURROUTPSPAN1",
         own + "cannot compare CURROUTPASSIGN1 with a number: its value is an object"},
        // A table unit picked by its selector.
        {u"SYSUNITVOLFLOW", com::Variant::null(), host::Kind::var, u"MEASVARVOLFLOW",
         own + "cannot compare SYSUNITVOLFLOW with a number: its value is NULL"},
    };
    for (const Case& c : cases) {
        set(c.variable, c.value);
        EXPECT_EQ(failure(c.kind, c.item), c.error) << com::utf8(c.item);
        // A text that reads as a number compares as that number.
        set(c.variable, com::Variant::text(u" 1 "));
        EXPECT_EQ(session().compute(c.kind, c.item).hr, S_OK) << com::utf8(c.item);
        kit().values().erase(c.variable);
    }
}

// The builders that pick a unit by an assignment or a selection read it once
// and compare it with several codes, as a condition would. Their validity
// rules read the same variable first and would fail already, so the builders'
// own steps run here alone, inside the boundary as a member runs them.
TEST_F(ConditionFailures, ABuilderThatPicksByAValueNamesTheVariable) {
    using Builder = void (*)(frame::Variable&);
    struct Case {
        const char16_t* item;
        Builder builder;
        const char16_t* variable;
        std::vector<std::pair<const char16_t*, int>> given;  // the output fitted
    };
    const Case cases[] = {
        {u"HMIHUNDREDPERCENTVAL", display::VarAttrs_HMIHUNDREDPERCENTVAL<display::MainLine>, u"HMIASSIGNLINE", {}},
        {u"STATERELOUTPVALON1", switching_outputs::VarAttrs_STATERELOUTPVALON<switching_outputs::Relay1>,
         u"STATERELOUTPASSIGN1", {{u"HWBLOCKTABLEENTRY2", device_model::Module::relay_output}}},
        {u"PULSEOUTPVAL1", pulse_outputs::VarAttrs_PULSEOUTPVAL<1>, u"PULSEOUTPASSIGN1",
         {{u"HWBLOCKTABLEENTRY2", device_model::Module::pulse_frequency_output}}},
        {u"CURROUTPASSIGNEDVAL04MA1", current_outputs::VarAttrs_CURROUTPASSIGNEDVAL04MA<current_outputs::Output1>,
         u"CURROUTPASSIGN1", {}},
        {u"SUPERVISIONSIMVAL", device::VarAttrs_SUPERVISIONSIMVAL<channels::Channel1>, u"SUPERVISIONSIMMEASVAR", {}},
    };
    const std::string cause = ": its value is a text that reads as no number";
    for (const Case& c : cases) {
        for (const auto& [name, value] : c.given) set(name, value);
        const com::Ptr<IDDVariable> object =
            com::Ptr<IUnknown>(compute(host::Kind::var, c.item).object).as<IDDVariable>();
        ASSERT_TRUE(object) << com::utf8(c.item);
        const auto run = [&] {
            return frame::boundary(u"QIRMVS_H7B3E0305.DDDataModel", [&] {
                frame::Variable v(&kit().kernel(), &kit().component_model(), object.get());
                c.builder(v);
            });
        };
        set(c.variable, com::Variant::text(u"x"));
        const HRESULT hr = run();
        EXPECT_EQ(host::describe_failure(hr), own + "cannot compare " + com::utf8(c.variable) + " with a number" + cause)
            << com::utf8(c.item);
        set(c.variable, com::Variant::text(u" 1 "));
        EXPECT_EQ(run(), S_OK) << com::utf8(c.item);
        kit().values().erase(c.variable);
        for (const auto& given : c.given) kit().values().erase(given.first);
    }
}

// The same member with a kit call of the condition's read failing, even
// with the code of a failed comparison: the kit's failure, never a value.
TEST_F(ConditionFailures, AFailedKitCallIsStillTheKitsFailure) {
    set(u"HMISTATELOCKING", 1);
    const Lines clean = trace(host::Kind::var, u"tag");
    const auto read = std::find_if(clean.begin(), clean.end(), [](const std::string& line) {
        return line.find("IKernel.GetVariable(") != std::string::npos &&
               line.find("(\"HMISTATELOCKING\",0)") != std::string::npos;
    });
    ASSERT_NE(read, clean.end());
    ASSERT_NE(read + 1, clean.end());
    ASSERT_NE(read[1].find("IDDVariable.Value -> I2:1"), std::string::npos) << read[1];
    const long get_variable = static_cast<long>(read - clean.begin()) + 1;
    struct Case {
        long call;
        HRESULT hr;
        bool kit_info;
        std::string error;
    };
    const Case cases[] = {
        {get_variable, DISP_E_TYPEMISMATCH, false, own + "a call of the host kit failed (0x80020005)"},
        {get_variable, DISP_E_TYPEMISMATCH, true, "0x80020005 refkit: injected failure of IKernel.GetVariable"},
        {get_variable + 1, DISP_E_TYPEMISMATCH, false, own + "a call of the host kit failed (0x80020005)"},
        {get_variable + 1, E_ACCESSDENIED, true, "0x80070005 refkit: injected failure of IDDVariable.Value"},
    };
    for (const Case& c : cases) {
        kit().trace().clear();
        kit().trace().fail_call(c.call, c.hr, c.kit_info);
        const host::Session::Result result = session().compute(host::Kind::var, u"tag");
        kit().trace().clear_fault();
        EXPECT_EQ(result.hr, c.hr) << c.error;
        EXPECT_EQ(result.error, c.error);
        EXPECT_EQ(result.trace.size(), static_cast<std::size_t>(c.call)) << c.error << ": nothing after the failure";
    }
}

}  // namespace
