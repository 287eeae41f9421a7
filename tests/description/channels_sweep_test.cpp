// Every variable of the measuring channels and units under a grid of the
// values that their conditions read: the order that every attribute builder
// keeps, the validity that both builders reach (against the rule each
// variable states), the attributes that each carries whatever the values are,
// and the reads of each channel's builders, which never touch the other
// channel.
#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "tests/description/channels_support.h"
#include "tests/description/template_order.h"
#include "tests/figures.h"

namespace {

using namespace channels_tests;
using testing_support::count_lines;
using testing_support::Description;
using testing_support::find_line;

// The current values of one grid row, by name.
using Values = std::map<std::u16string, int>;
// A validity rule of channel n's variable.
using Rule = std::function<bool(const Values&, int n)>;

// Gives the channel's suffix character; it is right only for single digits, which is all that 1
// and 2 need.
std::u16string digit(int n) {
    return std::u16string(1, static_cast<char16_t>(u'0' + n));
}
// map::at throws when the row lacks the name, so a rule that reads a value the grid never sets
// fails at once instead of reading 0.
int at(const Values& x, const std::u16string& name) {
    return x.at(name);
}
int mode(const Values& x, int n) {
    return at(x, u"SENSSONICPARAMEASUREMENT" + digit(n));
}
int config(const Values& x, int n) {
    return at(x, u"SENSSONICPARASENSORCONFIG" + digit(n));
}
int level(const Values& x) {
    return at(x, u"HMISTATELOCKING");
}

// True when channel n's mode is one of the given codes.
Rule modes(std::set<int> in) {
    return [in](const Values& x, int n) { return in.count(mode(x, n)) != 0; };
}
// True in every mode but 0, including the -1 that the grid also produces.
const Rule on = [](const Values& x, int n) { return mode(x, n) != 0; };
Rule both(Rule a, std::function<bool(const Values&, int)> b) {
    return [a, b](const Values& x, int n) { return a(x, n) && b(x, n); };
}
// Adds the requirement that channel n's sensor configuration is one of the given codes.
Rule configs(Rule a, std::set<int> in) {
    return both(std::move(a), [in](const Values& x, int n) { return in.count(config(x, n)) != 0; });
}
// The access level is shared by both channels, so this ignores n.
Rule at_level(Rule a, int l) {
    return both(std::move(a), [l](const Values& x, int) { return level(x) == l; });
}
// Adds the requirement that channel n's copy of stem is nonzero. For channel 2,
// "PROCPARALINERMATERIAL" reads PROCPARALINERMATERIAL2.
Rule nonzero(Rule a, std::u16string stem) {
    return both(std::move(a), [stem](const Values& x, int n) { return at(x, stem + digit(n)) != 0; });
}

enum class Write { never, lock };
// Checked against type kinds 4, 0 and 7 in WhatEveryVariableCarries.
enum class Type { enumerated, floating, ascii };
// With none, no unit may be written. Constant expects Family::unit_text. The other tables take the
// unit from a SYSUNIT selection through expected_unit.
enum class UnitTable { none, constant, volume_flow, velocity, length, temperature, viscosity };

// What a family of variables (one or two channel twins) carries.
struct Family {
    std::vector<std::u16string> names;  // channel 1 first; one name for a variable of both or no channel
    // The class flags expected to be on, compared in order with class_flags().on().
    std::vector<int> classes;
    Write write;
    Type type;
    LONG limit_or_size;  // enumeration limit, or ASCII size
    // format is expected as both the display and the edit format. min and max are the argument
    // spellings that SetMinValue and SetMaxValue must show in the trace.
    std::string format, min, max;
    UnitTable unit;
    std::u16string unit_text;  // the constant unit
    std::vector<std::string> pre_edit, post_edit;
    Rule rule;  // empty: always valid (SetValidity(true) alone)
};

std::vector<std::u16string> twins(const std::u16string& stem) {
    return {stem + u"1", stem + u"2"};
}

std::vector<Family> families() {
    // plain gives class 2 alone; shown adds class 9.
    const std::vector<int> plain = {2}, shown = {2, 9};
    const std::vector<std::string> notice = {"give_update_notice"};
    const std::string zero = "I2:0", none = "R8:1e+21", minus = "R8:-1e+21";
    // Builds a floating-point family. The unit text and post-edit list are optional because most
    // families have neither.
    auto flt = [&](std::vector<std::u16string> names, std::vector<int> classes, Write write, std::string format,
                   std::string min, std::string max, UnitTable unit, Rule rule, std::u16string text = u"",
                   std::vector<std::string> post = {}) {
        return Family{std::move(names), std::move(classes), write, Type::floating,  0,  std::move(format),
                      std::move(min),   std::move(max),     unit,  std::move(text), {}, std::move(post),
                      std::move(rule)};
    };
    // Every enumeration family has plain classes and Write::lock. Note that post-edit comes before
    // pre-edit in the argument order.
    auto enm = [&](std::vector<std::u16string> names, LONG limit, Rule rule, std::vector<std::string> post = {},
                   std::vector<std::string> pre = {}) {
        return Family{std::move(names), plain, Write::lock,    Type::enumerated, limit,          "", "", "",
                      UnitTable::none,  u"",   std::move(pre), std::move(post),  std::move(rule)};
    };
    // Ignores n: the averaged, summed and differenced values are valid only while both channels
    // are on.
    const auto both_on = [](const Values& x, int) { return mode(x, 1) != 0 && mode(x, 2) != 0; };
    const Rule flow = modes({1, 2, 3}), sensor = modes({1, 2}), insertion = modes({2});
    // Service values are valid only at access level 2, whatever the mode.
    const Rule service = [](const Values& x, int) { return level(x) == 2; };
    const auto V = UnitTable::volume_flow, S = UnitTable::velocity, L = UnitTable::length, C = UnitTable::constant;

    // Each twin pair counts as two names. TheFamiliesAreTheSubsystemsVariables checks the total
    // and membership against the catalogue, not the order.
    return {
        // System units.
        enm({u"SYSUNITVOLFLOW"}, 87, {}, notice, {"rd_SYSUNITARBITRARYVOL"}),
        enm({u"SYSUNITVOL"}, 21, {}, notice, {"rd_SYSUNITARBITRARYVOL"}),
        enm({u"SYSUNITFLOWSPEED"}, 1, {}, notice),
        enm({u"SYSUNITNOMINALDIAMETER"}, 1, {}, notice),
        enm({u"SYSUNITTEMPERATURE"}, 3, {}, notice),
        enm({u"SYSUNITCINVISCOSITY"}, 3, {}, notice),
        {{u"SYSUNITARBITRARYVOL"},
         plain,
         Write::lock,
         Type::ascii,
         4,
         "",
         "",
         "",
         UnitTable::none,
         u"",
         {},
         notice,
         {}},
        flt({u"SYSUNITARBITRARYVOLFACTOR"}, plain, Write::lock, "7.6f", zero, none, C, {}, u"|en|/l"),
        // Sensor selection.
        enm(twins(u"SENSSONICPARAMEASUREMENT"), 5, {}, notice),
        enm(twins(u"SENSSONICPARASENSORTYPE"), 98, on),
        enm(twins(u"SENSSONICPARASENSORCONFIG"), 17, flow, notice),
        enm(twins(u"SENSSONICPARASENSORCABLE"), 3, on),
        // Measured values.
        flt({u"MEASVARVOLFLOW", u"MEASVARVOLFLOWCH2"}, shown, Write::never, "5.4f", minus, none, V, on),
        flt({u"MEASVARFLOWVELOCITY", u"MEASVARFLOWVELOCITYCH2"}, shown, Write::never, "5.4f", minus, none, S, on),
        flt({u"MEASVARSOUNDVELOCITY", u"MEASVARSOUNDVELOCITYCH2"}, shown, Write::never, "5.4f", minus, none, S, on),
        flt({u"MEASVARSIGNALSTRENGTH", u"MEASVARSIGNALSTRENGTHCH2"}, shown, Write::never, "5.1f", zero, none, C, on,
            u"|en|"),
        flt({u"MEASVARVOLFLOWAVG"}, shown, Write::never, "5.4f", minus, none, V, both_on),
        flt({u"MEASVARVOLFLOWSUM"}, shown, Write::never, "5.4f", minus, none, V, both_on),
        flt({u"MEASVARVOLFLOWDIFF"}, shown, Write::never, "5.4f", minus, none, V, both_on),
        flt({u"MEASVARFLOWVELOCITYAVG"}, shown, Write::never, "5.4f", minus, none, S, both_on),
        flt({u"MEASVARSOUNDVELOCITYAVG"}, shown, Write::never, "5.4f", minus, none, S, both_on),
        // System parameters.
        flt(twins(u"SYSPARAFLOWDAMPING"), plain, Write::lock, "5.2f", zero, "I2:100", C, on, u"|en|s"),
        enm(twins(u"SYSPARAINSTALLEDDIRECTION"), 1, on),
        enm(twins(u"SYSPARAPOSITIVEZERORETURN"), 1, on),
        // Sensor installation.
        {twins(u"SENSSONICPARASENSORPOSITION"),
         shown,
         Write::never,
         Type::ascii,
         5,
         "",
         "",
         "",
         UnitTable::none,
         u"",
         {},
         {},
         configs(modes({1}), {1, 3})},
        flt(twins(u"SENSSONICPARAWIRELENGTH"), plain, Write::never, "6.2f", zero, none, L, configs(modes({1}), {0, 2})),
        flt(twins(u"SENSSONICPARASENSORSPACING"), plain, Write::never, "6.2f", zero, "I2:9999", L, flow),
        flt(twins(u"SENSSONICPARAARCLENGTH"), plain, Write::never, "6.2f", zero, "I2:9999", L, configs(insertion, {5})),
        flt(twins(u"SENSSONICPARAPATHLENGTH"), plain, Write::never, "6.2f", zero, "I2:9999", L, insertion),
        flt(twins(u"SENSSONICPARADELTASENSPOS"), shown, Write::never, "5.4f", zero, none, L, at_level(modes({1}), 2)),
        // Sensor calibration.
        flt(twins(u"SENSSONICPARACALIBRATIONFACTOR"), shown, Write::never, "7.4f", zero, none, C, sensor, u"|en|"),
        flt(twins(u"SENSSONICPARAZEROPOINT"), plain, Write::lock, "7.2f", minus, none, C, sensor, u"|en|ns"),
        flt(twins(u"SENSSONICPARAREYNOLDSNUMBER"), shown, Write::never, "7.4f", zero, none, C, at_level(sensor, 2),
            u"|en|"),
        flt(twins(u"SENSSONICPARACORRFACTOR"), plain, Write::lock, "6.4f", zero, none, C, sensor, u"|en|"),
        flt(twins(u"SENSSONICPARADEVSENSORSPACING"), plain, Write::lock, "7.4f", minus, none, L, insertion),
        flt(twins(u"SENSSONICPARADEVARCLENGTH"), plain, Write::lock, "7.4f", minus, none, L, configs(insertion, {5})),
        flt(twins(u"SENSSONICPARADEVPATHLENGTH"), plain, Write::lock, "7.4f", minus, none, L, insertion),
        // Pipe standard and nominal size.
        {twins(u"PROCPARAPIPESTANDARD"),
         plain,
         Write::lock,
         Type::enumerated,
         11,
         "",
         "",
         "",
         UnitTable::none,
         u"",
         {},
         {"send_PROCPARAPIPESTANDARD", "rd_PROCPARALINERMATERIAL"},
         on},
        enm(twins(u"PROCPARAPIPENOMINALSIZE"), 214,
            both(on, [](const Values& x, int n) { return at(x, u"PROCPARAPIPESTANDARD" + digit(n)) != 11; }), notice),
        // Pipe and liner.
        enm(twins(u"PROCPARAPIPEMATERIAL"), 20, on, notice),
        flt(twins(u"PROCPARAPIPEDIAMETER"), plain, Write::lock, "5.1f", zero, "I2:9999", L, flow, u"", notice),
        flt(twins(u"PROCPARAPIPECIRCUMFERENCE"), plain, Write::lock, "5.1f", zero, "I2:15708", L, flow, u"", notice),
        flt(twins(u"PROCPARAPIPESOUNDVELOCITY"), plain, Write::lock, "5.0f", zero, "I2:9999", S, flow, u"", notice),
        flt(twins(u"PROCPARAWALLTHICKNESS"), plain, Write::lock, "5.1f", zero, none, L, modes({1, 2, 3, 5}), u"",
            notice),
        enm(twins(u"PROCPARALINERMATERIAL"), 4, flow, notice),
        flt(twins(u"PROCPARALINERSOUNDVELOCITY"), plain, Write::lock, "5.0f", zero, none, S,
            nonzero(flow, u"PROCPARALINERMATERIAL"), u"", notice),
        flt(twins(u"PROCPARALINERTHICKNESS"), plain, Write::lock, "5.3f", zero, none, L,
            nonzero(flow, u"PROCPARALINERMATERIAL"), u"", notice),
        // Pipe sound velocity and wall thickness measurement.
        flt(twins(u"PROCPARAREFTHICKNESS"), plain, Write::lock, "5.4f", zero, "I2:9999", L, modes({4})),
        flt(twins(u"PROCPARAMEASVALSOUNDVELOCITYPIPE"), shown, Write::never, "5.0f", zero, "I2:9999", S, modes({4})),
        enm(twins(u"PROCPARASTORESOUNDVELOCITYPIPE"), 1, modes({4})),
        flt(twins(u"PROCPARAPIPESOUNDVELOCITYLONG"), plain, Write::lock, "5.0f", "I2:800", "I2:6500", S, modes({4, 5})),
        flt(twins(u"PROCPARAMEASVALWALLTHICKNESS"), shown, Write::never, "5.3f", zero, none, L, modes({5})),
        enm(twins(u"PROCPARASTOREWALLTHICKNESS"), 1, modes({5})),
        // Liquid.
        enm(twins(u"PROCPARALIQUID"), 16, on, notice),
        flt(twins(u"PROCPARAACTUALTEMPERATURE"), plain, Write::lock, "6.2f", "I2:-1000", "I2:1000",
            UnitTable::temperature, on),
        flt(twins(u"PROCPARADISPSOUNDVELOCITYLIQUID"), shown, Write::never, "5.0f", zero, "I2:9999", S, modes({3})),
        enm(twins(u"PROCPARASTORESOUNDVELOCITYLIQUID"), 1, modes({3}), notice),
        flt(twins(u"PROCPARAACTUALSOUNDVELOCITYLIQUID"), plain, Write::lock, "5.4f", zero, "I2:9999", S, on, u"",
            notice),
        flt(twins(u"PROCPARAACTUALVISCOSITY"), plain, Write::lock, "5.4f", zero, "I2:5000", UnitTable::viscosity, on,
            u"", notice),
        flt(twins(u"PROCPARAMINSOUNDVELOCITY"), plain, Write::lock, "5.2f", "I2:100", "I2:9999", S, on),
        flt(twins(u"PROCPARAMAXSOUNDVELOCITY"), plain, Write::lock, "5.2f", "I2:100", "I2:9999", S, on),
        // Low-flow cut-off, pressure shock suppression, zero point.
        enm(twins(u"PROCPARAASSIGNLOWFLOW"), 1, on, notice),
        flt(twins(u"PROCPARALOWFLOWCUTONVAL"), plain, Write::lock, "7.6f", minus, none, V,
            nonzero(on, u"PROCPARAASSIGNLOWFLOW")),
        flt(twins(u"PROCPARALOWFLOWCUTHYST"), plain, Write::lock, "4.0f", zero, "I2:100", C,
            nonzero(on, u"PROCPARAASSIGNLOWFLOW"), u"|en|%"),
        flt(twins(u"PROCPARAPRESSSHOCKSUPRESSION"), plain, Write::lock, "5.2f", zero, "I2:100", C,
            nonzero(on, u"PROCPARAASSIGNLOWFLOW"), u"|en|s"),
        enm(twins(u"PROCPARAZEROPOINTADJ"), 1, on, notice),
        flt(twins(u"PROCPARAZEROPOINT"), plain, Write::never, "5.4f", minus, none, C,
            nonzero(on, u"PROCPARAZEROPOINTADJ"), u"|en|ns"),
        // Service values.
        flt(twins(u"SERVICESONICDELTAT"), shown, Write::never, "6.2f", minus, none, C, service, u"|en|ns"),
        flt(twins(u"SERVICESONICACTUALTRANSITTIME"), shown, Write::never, "6.2f", minus, none, C, service, u"|en|us"),
        flt(twins(u"SERVICESONICNOMINALTRANSITTIME"), plain, Write::never, "6.2f", minus, none, C, service, u"|en|us"),
        flt(twins(u"SERVICESONICTOFMIN"), shown, Write::never, "6.2f", minus, none, C, service, u"|en|us"),
        flt(twins(u"SERVICESONICTOFMAX"), shown, Write::never, "6.2f", minus, none, C, service, u"|en|us"),
        flt(twins(u"SERVICESONICBURSTFREQ"), shown, Write::lock, "9.4f", minus, none, C, service, u"|en|Hz"),
        flt(twins(u"SERVICESONICRECEIVEFREQ"), shown, Write::lock, "9.4f", minus, none, C, service, u"|en|Hz"),
        flt(twins(u"SERVICESONICRESONANCEFREQ"), shown, Write::lock, "9.4f", minus, none, C, service, u"|en|Hz"),
        flt(twins(u"SERVICESONICBURSTVOLTAGE"), shown, Write::lock, "9.4f", minus, none, C, service, u"|en|V"),
        flt(twins(u"SERVICESONICGAINAMP"), shown, Write::lock, "9.4f", minus, none, C, service, u"|en|"),
        flt(twins(u"SERVICESONICSTATEAMP"), shown, Write::lock, "9.4f", minus, none, C, service, u"|en|"),
    };
}

// The variables that a channel's builders read or name, by stem.
const std::u16string channel_stems[] = {u"SENSSONICPARAMEASUREMENT",  u"SENSSONICPARASENSORCONFIG",
                                        u"PROCPARAPIPESTANDARD",      u"PROCPARALINERMATERIAL",
                                        u"PROCPARAASSIGNLOWFLOW",     u"PROCPARAZEROPOINTADJ",
                                        u"send_PROCPARAPIPESTANDARD", u"rd_PROCPARALINERMATERIAL"};

// Grid row r: every factor that a condition reads cycles at its own pace;
// mode, configuration and access level run through all their combinations.
Values row(int r) {
    // 86 selects the customer unit; 88 and -1 have no entry in expected_unit and expect an empty
    // unit. The list cycles every six rows.
    const int volume_flow[] = {10, 40, 86, 88, -1, 0};
    Values x;
    for (int n = 1; n <= 2; ++n) {
        // Channel 2's mode and configuration run three steps ahead of channel 1's, so most rows
        // give the two channels different modes. For example, at row 0 channel 1 is in mode 0 and
        // channel 2 in mode 3.
        const int shift = n == 1 ? 0 : 3;
        // The seventh step maps to -1, so the modes run through 0 to 5 and one value outside the
        // range.
        x[u"SENSSONICPARAMEASUREMENT" + digit(n)] = (r + shift) % 7 == 6 ? -1 : (r + shift) % 7;
        x[u"SENSSONICPARASENSORCONFIG" + digit(n)] = (r / 7 + shift) % 7;
        // Changes every three rows: phase 0 gives 11, phase 1 gives 0, phase 2 gives 4. The
        // channels are one phase apart, so they never share a standard.
        x[u"PROCPARAPIPESTANDARD" + digit(n)] = (r / 3 + n) % 3 == 0 ? 11 : (r / 3 + n) % 3 == 1 ? 0 : 4;
        // Either 0 or 2, changing every two rows, which drives the nonzero() liner rules both
        // ways.
        x[u"PROCPARALINERMATERIAL" + digit(n)] = (r / 2 + n) % 2 * 2;
        x[u"PROCPARAASSIGNLOWFLOW" + digit(n)] = (r / 5 + n) % 2;
        x[u"PROCPARAZEROPOINTADJ" + digit(n)] = (r / 11 + n) % 2;
    }
    // Each level holds 49 consecutive rows. Over those rows, r % 7 and (r / 7) % 7 take every
    // pair, so each level sees all 7 × 7 combinations of mode and configuration. For example, row
    // 60 has channel 1 in mode 4 with configuration 1 at level 1.
    x[u"HMISTATELOCKING"] = (r / 49) % 4;
    x[u"SYSUNITVOLFLOW"] = volume_flow[r % 6];
    x[u"SYSUNITFLOWSPEED"] = r % 3;
    x[u"SYSUNITNOMINALDIAMETER"] = (r + 1) % 3;
    x[u"SYSUNITTEMPERATURE"] = r % 5;
    x[u"SYSUNITCINVISCOSITY"] = (r + 2) % 4;
    return x;
}
// 196 rows: 49 combinations of mode and configuration at each of four levels.
constexpr int rows = 7 * 7 * 4;
// Written into SYSUNITARBITRARYVOL for every row, and expected back as the volume-flow unit when
// code 86 is selected.
const std::u16string customer_text = u"gal\u00b7x";

// The unit that a table gives for the row's selection.
std::u16string expected_unit(UnitTable table, const Values& x) {
    // An unlisted code gives an empty unit. For example, viscosity code 0 or volume-flow code 88
    // expects "".
    auto pick = [](int code, std::map<int, std::u16string> texts) {
        auto it = texts.find(code);
        return it == texts.end() ? std::u16string() : it->second;
    };
    switch (table) {
        case UnitTable::volume_flow:
            return pick(at(x, u"SYSUNITVOLFLOW"),
                        {{0, u"|en|cm³/s"}, {10, u"|en|m³/h"}, {40, u"|en|ozf/s"}, {86, customer_text}});
        case UnitTable::velocity: return pick(at(x, u"SYSUNITFLOWSPEED"), {{0, u"|en|m/s"}, {1, u"|en|ft/s"}});
        case UnitTable::length: return pick(at(x, u"SYSUNITNOMINALDIAMETER"), {{0, u"|en|mm"}, {1, u"|en|in"}});
        case UnitTable::temperature:
            return pick(at(x, u"SYSUNITTEMPERATURE"), {{0, u"|en|°C"}, {1, u"|en|K"}, {2, u"|en|°F"}, {3, u"|en|R"}});
        case UnitTable::viscosity:
            return pick(at(x, u"SYSUNITCINVISCOSITY"), {{1, u"|en|mm2/s"}, {2, u"|en|cSt"}, {3, u"|en|St"}});
        // Tables none and constant are handled by the caller and never reach here.
        default: return {};
    }
}

// The template's rules, in the fixed order of the channels' variables.
std::string broken_rule(const Lines& t) {
    return testing_support::broken_template_rule(t, true);
}

bool ends_in(std::u16string_view name, std::u16string_view suffix) {
    return name.ends_with(suffix);
}

// The channel a variable belongs to: 0 for none, 3 for both.
int channel_of(std::u16string_view name) {
    if (name.starts_with(u"SYSUNIT") || name.starts_with(u"SERVICESONIC")) return 0;
    // The channel-1 measured values carry no suffix. The combined values (AVG, SUM, DIFF) read
    // both channels and are exempt from the channel check.
    if (name.starts_with(u"MEASVAR")) {
        if (ends_in(name, u"CH2")) return 2;
        return ends_in(name, u"AVG") || ends_in(name, u"SUM") || ends_in(name, u"DIFF") ? 3 : 1;
    }
    // Every other channel variable ends in its channel digit.
    return name.back() == u'1' ? 1 : 2;
}

class ChannelsSweep : public Description {
protected:
    // Sets every value of the row, then the customer unit text, which is not part of Values.
    void set_row(const Values& x) {
        for (const auto& [name, value] : x) set(name, value);
        set(u"SYSUNITARBITRARYVOL", com::Variant::text(customer_text));
    }
};

// The total number of names must match the catalogue's channel variables, and each catalogue name
// must appear in some family.
TEST_F(ChannelsSweep, TheFamiliesAreTheSubsystemsVariables) {
    const auto names = subsystem_variables();
    std::size_t listed = 0;
    for (const Family& f : families()) listed += f.names.size();
    EXPECT_EQ(listed, names.size()) << "names in families() here / variables of the channels "
                                       "(variables/channels/channels_table.h)";
    const auto all = families();
    std::set<std::u16string_view> in_families;
    for (const Family& f : all)
        for (const auto& n : f.names) in_families.insert(n);
    for (auto n : names) EXPECT_TRUE(in_families.count(n)) << com::utf8(n);
}

TEST_F(ChannelsSweep, EveryVariableUnderAGridOfValues) {
    // Splits the variables by how many SetValidity lines they write. seen records which validity
    // values each one reached across the rows.
    std::set<std::u16string> conditional, unconditional;
    std::map<std::u16string, std::set<bool>> seen;
    for (int r = 0; r < rows; ++r) {
        const Values x = row(r);
        set_row(x);
        for (const Family& f : families()) {
            for (std::size_t i = 0; i < f.names.size(); ++i) {
                const std::u16string& name = f.names[i];
                // A twin's index gives its channel. A single-name family uses 1, which its rules
                // ignore.
                const int n = f.names.size() == 2 ? static_cast<int>(i) + 1 : 1;
                SCOPED_TRACE(com::utf8(name) + " in row " + std::to_string(r) + "; " +
                             figures::update("its family in families()", "tests/description/channels_sweep_test.cpp",
                                             "variables/channels/channels_table.h and its builders"));

                const auto attrs = compute(host::Kind::var, name);
                const Lines& t = attrs.trace;
                // ASSERT ends the test at the first variable whose trace breaks the order, so
                // later checks never read a malformed trace.
                ASSERT_EQ(broken_rule(t), "");
                const std::size_t validities = count_lines(t, "SetValidity(");
                (validities == 1 ? unconditional : conditional).insert(name);

                // The validity of both builders, against the variable's rule.
                auto& v = *refkit::impl<refkit::DDVariable>(attrs.object.get());
                const bool expected = f.rule ? f.rule(x, n) : true;
                EXPECT_EQ(v.validity(), expected);
                EXPECT_EQ(validities, f.rule ? 2u : 1u);
                // Sets the object's validity to the opposite of the expected value before the
                // validity builder runs.
                v.set_validity(!expected);
                const auto validity = compute(host::Kind::var_validity, name);
                EXPECT_EQ(validity.validity, expected);
                // The validity builder also starts from true and writes as many validity lines as
                // the attribute builder, but no handling or label lines.
                EXPECT_EQ(validity.trace.front(), "Obj: IDDVariable.SetValidity(true)");
                EXPECT_EQ(count_lines(validity.trace, "SetValidity("), validities);
                EXPECT_EQ(count_lines(validity.trace, "SetHandling") + count_lines(validity.trace, "SetLabel"), 0u);
                seen[name].insert(expected);

                // Write permission: the access state, where the variable may be written.
                EXPECT_TRUE(v.readable());
                // Every variable is readable. Only Write::lock variables are writable, and only at
                // access levels above 0.
                EXPECT_EQ(v.writable(), f.write == Write::lock && level(x) > 0);

                // The unit, read anew.
                if (f.unit == UnitTable::none)
                    EXPECT_FALSE(v.unit().written);
                else if (f.unit == UnitTable::constant)
                    EXPECT_EQ(v.unit(), f.unit_text);
                else
                    EXPECT_EQ(v.unit(), expected_unit(f.unit, x));

                // A channel's builders read and name only that channel's variables.
                const int channel = channel_of(name);
                // The closing quote makes the search match the whole name, so for example
                // SENSSONICPARAMEASUREMENT2 must not appear as a quoted name in a channel-1 trace.
                // find_line returns t.size() when the name is absent.
                for (const std::u16string& stem : channel_stems) {
                    for (int other = 1; other <= 2; ++other) {
                        if (other == channel || channel == 3) continue;
                        EXPECT_EQ(find_line(t, com::utf8(stem + digit(other)) + "\""), t.size())
                            << "reads " << com::utf8(stem + digit(other));
                    }
                }
            }
        }
    }
    // Ten variables are always valid; every other one follows a condition,
    // which the grid drives both ways.
    EXPECT_EQ(unconditional,
              (std::set<std::u16string>{u"SYSUNITVOLFLOW", u"SYSUNITVOL", u"SYSUNITTEMPERATURE", u"SYSUNITCINVISCOSITY",
                                        u"SYSUNITNOMINALDIAMETER", u"SYSUNITFLOWSPEED", u"SYSUNITARBITRARYVOL",
                                        u"SYSUNITARBITRARYVOLFACTOR", u"SENSSONICPARAMEASUREMENT1",
                                        u"SENSSONICPARAMEASUREMENT2"}));
    // The number of conditional variables must come to 133; figures::agree reports any difference.
    const figures::Figure figures[] = {
        figures::figure("channel variables with a condition", 133, conditional.size(),
                        "variables/channels/channels_table.h; families() here"),
    };
    EXPECT_TRUE(figures::agree(figures, "ChannelsSweep (tests/description/channels_sweep_test.cpp)"));
    for (const auto& name : conditional) EXPECT_EQ(seen[name].size(), 2u) << com::utf8(name);
}

TEST_F(ChannelsSweep, WhatEveryVariableCarries) {
    // In row 60, channel 1 is in mode 4, channel 2 is in mode 0, and the level is 1. The
    // attributes checked below are the same under any row.
    set_row(row(60));
    for (const Family& f : families()) {
        std::u16string first_label;
        for (std::size_t i = 0; i < f.names.size(); ++i) {
            const std::u16string& name = f.names[i];
            SCOPED_TRACE(com::utf8(name));
            auto& v = computed<refkit::DDVariable>(host::Kind::var, name);
            EXPECT_EQ(v.class_flags().on(), std::vector<LONG>(f.classes.begin(), f.classes.end()));
            EXPECT_FALSE(v.help().written);
            // ASSERT, because the twin comparison below needs a written label.
            ASSERT_TRUE(v.label().written);
            EXPECT_TRUE(v.label().value.starts_with(u"|en|"));
            // Twins share their label, but for the channel number of a measured value.
            if (i == 0)
                first_label = v.label().value;
            else if (name.starts_with(u"MEASVAR"))
                EXPECT_NE(v.label().value, first_label);
            else
                EXPECT_EQ(v.label().value, first_label);

            // A missing list counts as empty. Every reference must be of kind 4. For twins, the
            // trailing channel digit is dropped, so channel 2's "send_PROCPARAPIPESTANDARD2"
            // matches the family's "send_PROCPARAPIPESTANDARD". Single-name families keep their
            // names whole.
            auto methods = [&](refkit::DDReferenceList* list) {
                std::vector<std::string> r;
                if (!list) return r;
                for (const auto& e : list->list().entries()) {
                    auto* reference = refkit::impl<refkit::DDReference>(e.get());
                    EXPECT_EQ(reference->kind(), 4);
                    std::string method = com::utf8(reference->name().value);
                    // A channel's own method: named with the channel number.
                    if (f.names.size() == 2 && method.back() == static_cast<char>('1' + i)) method.pop_back();
                    r.push_back(method);
                }
                return r;
            };
            EXPECT_EQ(methods(v.pre_edit_actions()), f.pre_edit);
            EXPECT_EQ(methods(v.post_edit_actions()), f.post_edit);
            EXPECT_EQ(v.post_read_actions(), nullptr);

            const auto& type = v.type();
            switch (f.type) {
                case Type::enumerated:
                    // Enumerations are kind 4 with size 1. No entry may have help text or a key
                    // above the limit.
                    EXPECT_EQ(type.kind(), 4);
                    EXPECT_EQ(type.size(), 1);
                    EXPECT_EQ(type.enum_limit(), f.limit_or_size);
                    for (const auto& e : type.enum_values()) {
                        EXPECT_EQ(e.entry->help(), u"");
                        EXPECT_LE(e.key, f.limit_or_size);
                    }
                    break;
                case Type::ascii:
                    EXPECT_EQ(type.kind(), 7);
                    EXPECT_EQ(type.size(), f.limit_or_size);
                    EXPECT_FALSE(type.display_format().written);
                    break;
                case Type::floating: {
                    EXPECT_EQ(type.kind(), 0);
                    EXPECT_EQ(type.display_format(), com::utf16(f.format));
                    EXPECT_EQ(type.edit_format(), com::utf16(f.format));
                    // The bounds are not checked through the object; they are searched for in a
                    // fresh trace as their literal SetMinValue and SetMaxValue lines.
                    const Lines t = trace(host::Kind::var, name);
                    EXPECT_LT(find_line(t, "SetMinValue(0, " + f.min + ")"), t.size()) << f.min;
                    EXPECT_LT(find_line(t, "SetMaxValue(0, " + f.max + ")"), t.size()) << f.max;
                    break;
                }
            }
        }
    }
}

// Channel 2's builder is channel 1's with every channel-1 name replaced by
// its channel-2 twin: given channel 1's values, it writes channel 1's trace.
TEST_F(ChannelsSweep, ChannelTwinsAreOneDefinition) {
    // Rewrites every quoted channel-2 name of a channel stem into its channel-1 name. The
    // replacement has no "2\"", so the loop ends.
    auto to_channel_1 = [](std::string line) {
        for (const std::u16string& stem : channel_stems) {
            const std::string two = com::utf8(stem) + "2\"", one = com::utf8(stem) + "1\"";
            for (std::size_t p; (p = line.find(two)) != std::string::npos;) line.replace(p, two.size(), one);
        }
        return line;
    };
    // Every fifth row, 0 to 195: 40 rows.
    for (int r = 0; r < rows; r += 5) {
        Values x = row(r);
        for (const Family& f : families()) {
            if (f.names.size() != 2) continue;
            SCOPED_TRACE(com::utf8(f.names[1]) + " in row " + std::to_string(r));
            // Restores the row, since the previous family left the swapped values set.
            set_row(x);
            Lines one = trace(host::Kind::var, f.names[0]);
            // Channel 2 gets channel 1's values, channel 1 channel 2's.
            Values swapped = x;
            // Swaps only the stems that the row holds. The send_ and rd_ method names have no
            // values, and the shared level and units stay as they are.
            for (const std::u16string& stem : channel_stems) {
                if (!x.count(stem + u"1")) continue;
                swapped[stem + u"1"] = x.at(stem + u"2");
                swapped[stem + u"2"] = x.at(stem + u"1");
            }
            set_row(swapped);
            Lines two = trace(host::Kind::var, f.names[1]);
            std::transform(two.begin(), two.end(), two.begin(), to_channel_1);
            if (f.names[0].starts_with(u"MEASVAR")) {
                // The measured values name their channel in the label.
                const std::size_t l = find_line(one, "SetLabel(");
                std::string label = one[l];
                for (auto [from, to] : {std::pair<std::string, std::string>{"CH1", "CH2"}, {"K1", "K2"}})
                    for (std::size_t p; (p = label.find(from)) != std::string::npos;) label.replace(p, from.size(), to);
                EXPECT_EQ(two[l], label);
                two[l] = one[l];
            }
            // Apart from the label, channel 2's trace must be channel 1's line for line.
            EXPECT_EQ(two, one);
        }
    }
}

}  // namespace
