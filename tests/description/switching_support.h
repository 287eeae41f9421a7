// What the tests of the switching outputs share: the variables with their
// output and kind, told from their names; an independent model of when each
// is valid and what its validity reads; and the trace helpers they use.
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "com/text.h"
#include "frame/catalogue.h"
#include "tests/description/fixture.h"
#include "tests/description/trace_lines.h"

namespace switching_support {

using testing_support::ExpectedTrace;
using testing_support::Lines;
using testing_support::nth_line;
using testing_support::reads;

// The two output types share these kinds. terminal_number appears only in the relay table of
// kind_of, so only relay variables carry it.
enum class Kind {
    switch_function,
    on_value,
    off_value,
    on_delay,
    off_delay,
    time_constant,
    measuring_mode,
    actual_state,
    simulation_switch,
    simulated_state,
    terminal_number,
};

// One switching variable as read from its catalogue name. relay is true for the STATERELOUTP
// prefix, and n is the name's last character as a digit, used as n - 1 to index the two-element
// arrays of Values.
struct Variable {
    std::u16string name;
    bool relay;
    int n;
    Kind kind;
};

// The middle of each item name, per output type.
inline Kind kind_of(const std::string& middle, bool relay) {
    // The two output types spell some middles differently (ONVAL against VALON, SIMSWITCHPOINT
    // against SIMMODE), so each type has its own table onto the same kinds.
    static const std::map<std::string, Kind> status = {
        {"ASSIGN", Kind::switch_function},        {"ONVAL", Kind::on_value},
        {"OFFVAL", Kind::off_value},              {"PICKUPDELAY", Kind::on_delay},
        {"DROPOUTDELAY", Kind::off_delay},        {"TIMECONST", Kind::time_constant},
        {"MEASURINGMODE", Kind::measuring_mode},  {"NOMINALSTATE", Kind::actual_state},
        {"SIMSWITCHPOINT", Kind::simulation_switch}, {"SIMVAL", Kind::simulated_state},
    };
    static const std::map<std::string, Kind> relays = {
        {"ASSIGN", Kind::switch_function},       {"VALON", Kind::on_value},
        {"VALOFF", Kind::off_value},             {"PICKUPDELAY", Kind::on_delay},
        {"DROPOUTDELAY", Kind::off_delay},       {"TIMECONST", Kind::time_constant},
        {"MEASURINGMODE", Kind::measuring_mode}, {"NOMINALSTATE", Kind::actual_state},
        {"SIMMODE", Kind::simulation_switch},    {"SIMVAL", Kind::simulated_state},
        {"TERMINALNO", Kind::terminal_number},
    };
    const auto& table = relay ? relays : status;
    auto it = table.find(middle);
    // A middle found in neither table aborts the whole list with an exception instead of being
    // skipped.
    if (it == table.end()) throw std::runtime_error("unknown switching variable " + middle);
    return it->second;
}

// The catalogue's variables of the switching outputs, in catalogue order.
inline std::vector<Variable> switching_variables() {
    std::vector<Variable> out;
    const auto& names = frame::catalogue::variables;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (frame::catalogue::variable_owners()[i] != frame::catalogue::Subsystem::switching_outputs) continue;
        const std::string name = com::utf8(names[i]);
        const bool relay = name.starts_with("STATERELOUTP");
        // The prefixes are STATERELOUTP (12 characters) and STATEOUTP (9). The middle drops the
        // prefix and the single trailing digit, so STATERELOUTPVALON2 gives middle VALON, relay
        // true and n 2.
        const std::size_t prefix = relay ? 12 : 9;
        const std::string middle = name.substr(prefix, name.size() - prefix - 1);
        out.push_back({std::u16string(names[i]), relay, name.back() - '0', kind_of(middle, relay)});
    }
    return out;
}

// The current values that the switching outputs' conditions read.
struct Values {
    // e2, e3 and e4 hold HWBLOCKTABLEENTRY2 to 4. The default 255 equals neither 68 nor 72, so
    // under the defaults no output is fitted.
    int e2 = 255, e3 = 255, e4 = 255;
    int mode[2] = {0, 0};           // PULSEFREQOUTPOPERATIONMODEn
    int status_assign[2] = {0, 0};  // STATEOUTPASSIGNn
    int relay_assign[2] = {0, 0};   // STATERELOUTPASSIGNn
    int status_sim[2] = {0, 0};     // STATEOUTPSIMSWITCHPOINTn
    int relay_sim[2] = {0, 0};      // STATERELOUTPSIMMODEn
};

// Status output 1 needs 68 in entry 2 or 3, and output 2 needs it in both. Relay output n needs at
// least n of the three entries at 72. For example, e2 = 72, e3 = 255, e4 = 72 counts 2, which fits
// relay outputs 1 and 2.
inline bool fitted(const Variable& v, const Values& x) {
    if (!v.relay) return v.n == 1 ? (x.e2 == 68 || x.e3 == 68) : (x.e2 == 68 && x.e3 == 68);
    const int relays = (x.e2 == 72) + (x.e3 == 72) + (x.e4 == 72);
    return relays >= v.n;
}

// Whether the variable is valid under these values.
inline bool expected_validity(const Variable& v, const Values& x) {
    if (!fitted(v, x)) return false;
    const int i = v.n - 1;
    // Only status outputs depend on the operating mode of the output with the same number. Relays
    // pass this test regardless.
    const bool mode_ok = v.relay || x.mode[i] == 2;
    const int a = v.relay ? x.relay_assign[i] : x.status_assign[i];
    const int sim = v.relay ? x.relay_sim[i] : x.status_sim[i];
    const bool on_range = a >= 19 && a <= 83;
    // The off range lies inside the on range. With a = 40 the on kinds are valid and the off kinds
    // are not, with a = 70 both are valid, and with a = 0 neither is.
    const bool off_range = (a >= 19 && a <= 21) || (a >= 62 && a <= 83);
    switch (v.kind) {
    case Kind::switch_function: return mode_ok;
    // A relay's terminal number is valid whenever the relay is fitted, and it makes no read of its
    // own.
    case Kind::terminal_number: return true;
    case Kind::actual_state:
    case Kind::simulation_switch: return mode_ok && a != 0;
    case Kind::simulated_state: return mode_ok && a != 0 && sim == 1;
    case Kind::on_value:
    case Kind::on_delay:
    case Kind::time_constant: return mode_ok && on_range;
    case Kind::off_value:
    case Kind::off_delay:
    case Kind::measuring_mode: return mode_ok && off_range;
    }
    return false;
}

inline std::string digit(const Variable& v) { return std::to_string(v.n); }

// The names that the validity step reads, in order.
inline std::vector<std::string> expected_validity_reads(const Variable& v, const Values& x) {
    std::vector<std::string> r;
    // The hardware entries are read before the fit decision, so even an unfitted variable reports
    // them. Relay output 2 reads each of the three entries twice, and status outputs never read
    // entry 4.
    if (!v.relay)
        r = {"HWBLOCKTABLEENTRY2", "HWBLOCKTABLEENTRY3"};
    else if (v.n == 1)
        r = {"HWBLOCKTABLEENTRY2", "HWBLOCKTABLEENTRY3", "HWBLOCKTABLEENTRY4"};
    else
        r = {"HWBLOCKTABLEENTRY2", "HWBLOCKTABLEENTRY3", "HWBLOCKTABLEENTRY3",
             "HWBLOCKTABLEENTRY4", "HWBLOCKTABLEENTRY2", "HWBLOCKTABLEENTRY4"};
    // An unfitted variable stops after these reads, which matches the early false of
    // expected_validity.
    if (!fitted(v, x)) return r;
    const std::string m = "PULSEFREQOUTPOPERATIONMODE" + digit(v);
    const std::string a = (v.relay ? "STATERELOUTPASSIGN" : "STATEOUTPASSIGN") + digit(v);
    const std::string s = (v.relay ? "STATERELOUTPSIMMODE" : "STATEOUTPSIMSWITCHPOINT") + digit(v);
    std::vector<std::string> own;
    switch (v.kind) {
    case Kind::switch_function: own = v.relay ? std::vector<std::string>{} : std::vector<std::string>{m}; break;
    case Kind::terminal_number: break;
    case Kind::actual_state:
    case Kind::simulation_switch:
        own = v.relay ? std::vector<std::string>{a} : std::vector<std::string>{m, a};
        break;
    case Kind::simulated_state:
        own = v.relay ? std::vector<std::string>{a, s} : std::vector<std::string>{m, a, s};
        break;
    case Kind::on_value:
    case Kind::on_delay:
    case Kind::time_constant:
        // The assignment is read once per bound it is compared against: twice for the on range and
        // four times for the two intervals of the off range.
        own = v.relay ? std::vector<std::string>{a, a} : std::vector<std::string>{m, a, a};
        break;
    case Kind::off_value:
    case Kind::off_delay:
    case Kind::measuring_mode:
        // For status outputs the off kinds read the mode after the assignment, while the other
        // kinds read it first.
        own = v.relay ? std::vector<std::string>{a, a, a, a} : std::vector<std::string>{a, a, a, a, m};
        break;
    }
    r.insert(r.end(), own.begin(), own.end());
    return r;
}

}  // namespace switching_support
