// What the variables' attribute builders name and number as they run, which
// no compiler sees: every method that an edit or read action list names is a
// registered method, and an enumeration gives each code once (a bit
// enumeration each bit). Every variable runs under the whole description's
// grid of values; a variable whose entries depend on other variables (they
// differ between the grid's rows) runs also under every pair of values of
// every two variables its builder reads.
// Each fault is named with the variable, the file of its table and the
// values it was found under.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "frame/catalogue.h"
#include "hart/identity_table.h"
#include "hart/parameters_table.h"
#include "hart/status_table.h"
#include "tests/description/fixture.h"
#include "tests/description/value_grid.h"

namespace testing_support {
namespace {

using frame::catalogue::Subsystem;

// The file of the table that holds a variable's row.
std::string table_file(std::size_t position) {
    const std::u16string_view name = frame::catalogue::variables[position];
    const auto holds = [&](const auto& rows) {
        return std::any_of(rows.begin(), rows.end(), [&](const frame::VariableEntry& row) { return row.name == name; });
    };
    switch (frame::catalogue::variable_owners()[position]) {
        case Subsystem::hart:
            if (holds(hart::parameters::variables)) return "hart/parameters_table.h";
            if (holds(hart::identity::variables)) return "hart/identity_table.h";
            return "hart/status_table.h";
        case Subsystem::channels: return "variables/channels/channels_table.h";
        case Subsystem::device: return "variables/device/device_table.h";
        case Subsystem::display: return "variables/display/display_table.h";
        case Subsystem::current_outputs: return "variables/outputs/current/current_outputs_table.h";
        case Subsystem::pulse_outputs: return "variables/outputs/pulse/pulse_outputs_table.h";
        case Subsystem::switching_outputs: return "variables/outputs/switching/switching_outputs_table.h";
    }
    return "frame/catalogue.h";
}

// The numbers that a trace's calls of `member` give first, each with how
// often ("IDDVarType.SetEnumValue(" counts the codes of an enumeration).
std::map<long, int> first_arguments(const Lines& trace, const std::string& member) {
    std::map<long, int> counts;
    for (const std::string& line : trace)
        if (const std::size_t at = line.find(member); at != std::string::npos)
            ++counts[std::stol(line.substr(at + member.size()))];
    return counts;
}

// The variables that a trace reads, by name.
std::set<std::u16string> reads(const Lines& trace) {
    static const std::string call = "IKernel.GetVariable(DDReference#";
    std::set<std::u16string> names;
    for (const std::string& line : trace) {
        const std::size_t at = line.find(call);
        if (at == std::string::npos) continue;
        const std::size_t open = line.find("(\"", at + call.size()), close = line.find('"', open + 2);
        names.insert(com::utf16(line.substr(open + 2, close - open - 2)));
    }
    return names;
}

std::string shown(const com::Variant& value) {
    return value.get().vt == VT_EMPTY ? "nothing" : std::to_string(value.get().iVal);
}

class ActionsAndCodes : public Description {
protected:
    void SetUp() override {
        Description::SetUp();
        for (const auto& [kind, name] : registered_items())
            if (kind == kit::ItemKind::method) methods_.insert(name);
        ASSERT_FALSE(methods_.empty());
    }

    // Computes the variable at `position` (ComputeVarType runs the same
    // builder) and keeps each fault it shows, with the values set (the first
    // found is kept); answers its attribute builder's trace.
    Lines check(std::size_t position, const std::string& values) {
        const std::u16string_view name = frame::catalogue::variables[position];
        const std::string item = com::utf8(name) + " (" + table_file(position) + ")";
        const auto keep = [&](const std::string& fault, const std::string& detail) {
            faults_.emplace(fault + ": " + item + ", " + detail, values);
        };

        const auto attrs = compute(host::Kind::var, name);
        for (const auto& [member, what] : {std::pair{"IDDVarType.SetEnumValue(", "code"},
                                           std::pair{"IDDVarType.SetBitEnumValue(", "bit"}}) {
            for (const auto& [number, times] : first_arguments(attrs.trace, member)) {
                if (times > 1)
                    keep(std::string("an enumeration gives a ") + what + " more than once",
                         std::string(what) + " " + std::to_string(number) + " " + std::to_string(times) + " times");
            }
        }

        const auto& v = *refkit::impl<refkit::DDVariable>(attrs.object.get());
        for (const auto& [list, what] : {std::pair{v.pre_edit_actions(), "pre-edit"},
                                         std::pair{v.post_edit_actions(), "post-edit"},
                                         std::pair{v.post_read_actions(), "post-read"}}) {
            if (!list) continue;
            for (const auto& r : list->list().entries()) {
                const auto* reference = refkit::impl<refkit::DDReference>(r.get());
                const std::u16string& method = reference->name().value;
                if (reference->kind() != kit::ItemKind::method || !methods_.count(method))
                    keep("an action names a method that is not registered",
                         std::string(what) + " action " + com::utf8(method) + " of kind " +
                             std::to_string(reference->kind()));
            }
        }
        return attrs.trace;
    }

    // Every fault kept, one a line, with the values it was found under.
    std::string faults() const {
        std::string text;
        for (const auto& [fault, values] : faults_) text += "\n  " + fault + ", with " + values;
        return text;
    }

private:
    std::set<std::u16string> methods_;
    std::map<std::string, std::string> faults_;
};

// A value of the pairs' grid: the whole grid's values and one more, 17, a
// prime, so that rows (a, b) giving operand i level (a + i b) mod 17 hold
// every pair of levels for every two of up to 17 operands.
const std::vector<com::Variant>& levels() {
    static const std::vector<com::Variant> values = [] {
        std::vector<com::Variant> v = grid_values();
        v.push_back(com::Variant::i2(10));
        return v;
    }();
    return values;
}

// The entries a trace writes, in order: each code, and each bit after -1.
std::vector<long> entries(const Lines& trace) {
    std::vector<long> written;
    for (const std::string& line : trace) {
        for (const std::string member : {"IDDVarType.SetEnumValue(", "IDDVarType.SetBitEnumValue("}) {
            const std::size_t at = line.find(member);
            if (at == std::string::npos) continue;
            if (member.find("Bit") != std::string::npos) written.push_back(-1);
            written.push_back(std::stol(line.substr(at + member.size())));
        }
    }
    return written;
}

TEST_F(ActionsAndCodes, EveryVariableUnderTheGridAndItsOperandsPairwise) {
    const auto& names = frame::catalogue::variables;
    std::map<std::size_t, std::set<std::vector<long>>> offered;  // the entries of each variable, as the rows differ
    std::map<std::size_t, std::set<std::u16string>> operands;   // the variables its builder reads
    for (std::size_t row = 0; row < grid_rows(); ++row) {
        for (std::size_t i = 0; i < names.size(); ++i) set(names[i], grid_value(row, i));
        const std::string values = "the values of row " + std::to_string(row) + " of tests/description/value_grid.h";
        for (std::size_t i = 0; i < names.size(); ++i) {
            const Lines trace = check(i, values);
            if (const auto written = entries(trace); !written.empty()) {
                offered[i].insert(written);
                const auto read = reads(trace);
                operands[i].insert(read.begin(), read.end());
            }
        }
    }

    // The enumerations whose entries the rows change depend on other
    // variables: each under every pair of values of every two it reads.
    const std::size_t n = levels().size();
    std::size_t depending = 0;
    for (const auto& [position, read] : operands) {
        if (offered[position].size() < 2) continue;
        ++depending;
        const std::vector<std::u16string> ops(read.begin(), read.end());
        ASSERT_LE(ops.size(), n) << "more operands than the pairs' grid has levels: " << com::utf8(names[position]);
        for (std::size_t a = 0; a < n; ++a) {
            for (std::size_t b = 0; b < n; ++b) {
                std::string values;
                for (std::size_t i = 0; i < ops.size(); ++i) {
                    const com::Variant& value = levels()[(a + i * b) % n];
                    set(ops[i], value);
                    values += (i ? ", " : "") + com::utf8(ops[i]) + " = " + shown(value);
                }
                check(position, values);
            }
        }
    }
    EXPECT_GT(depending, 0u) << "no enumeration whose entries depend on other variables";
    EXPECT_TRUE(faults().empty()) << "the variables' builders name or number wrongly:" << faults();
}

}  // namespace
}  // namespace testing_support
