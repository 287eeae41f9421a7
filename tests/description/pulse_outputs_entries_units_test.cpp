// What the pulse/frequency outputs offer and in which unit: enumeration
// entries under the conditions that gate them, and the units that follow
// the frequency and pulse assignments.
#include "tests/description/fixture.h"
#include "tests/description/trace_lines.h"

namespace {

using testing_support::Description;
using testing_support::Lines;
using testing_support::lines_with;
using testing_support::reads;

using Entries = std::vector<std::pair<LONG, std::u16string>>;

// Reads enumeration entries, limits and unit traces of the host's computed variables by name.
class PulseOutputOffers : public Description {
protected:
    refkit::DDVariable& variable(const std::u16string& name) {
        return computed<refkit::DDVariable>(host::Kind::var, name);
    }
    // Key and description of each entry, in the order the type lists them.
    Entries entries(const std::u16string& name) {
        Entries found;
        for (const auto& e : variable(name).type().enum_values())
            found.emplace_back(e.key, e.entry->description().value);
        return found;
    }
    // Only the keys of entries(name), in the same order.
    std::vector<LONG> values(const std::u16string& name) {
        std::vector<LONG> found;
        for (const auto& [value, text] : entries(name)) found.push_back(value);
        return found;
    }
    // The unit step of an attribute trace: the reads and the units it sets.
    std::pair<std::vector<std::string>, Lines> unit_step(const std::u16string& name) {
        const Lines t = trace(host::Kind::var, name);
        // The step starts at the first SetConstantUnit line and ends before the first "new
        // DDVarType" at or after it. With no SetConstantUnit, both the step and the units are
        // empty. Each unit keeps its argument from the parenthesis, e.g. ("|en|m³/P").
        std::size_t from = 0, to = t.size();
        while (from < t.size() && !t[from].starts_with("Obj: IDDVariable.SetConstantUnit(")) ++from;
        for (std::size_t i = from; i < t.size(); ++i)
            if (t[i].starts_with("new DDVarType")) to = std::min(to, i);
        const Lines step(t.begin() + static_cast<std::ptrdiff_t>(from), t.begin() + static_cast<std::ptrdiff_t>(to));
        Lines units;
        for (const auto& l : lines_with(step, "SetConstantUnit(")) units.push_back(l.substr(l.find('(')));
        return {reads(step), units};
    }
};

// The entries of every enumeration whose entries are not gated, both twins;
// the limit as EnumLimitRule gives it.
TEST_F(PulseOutputOffers, UngatedEnumerations) {
    struct Case {
        const char16_t* kind;
        LONG limit;
        Entries entries;
    };
    const Entries signals = {{0, u"|en|PASSIVE/POSITIVE|de|PASSIV-POSITIV|fr|PASSIF / POSITIF|it|PASSIVA/POSITIVA"},
                             {1, u"|en|PASSIVE/NEGATIVE|de|PASSIV-NEGATIV|fr|PASSIF / NEGATIF|it|PASSIVA/NEGATIVA"},
                             {2, u"|en|ACTIVE/POSITIVE|de|AKTIV-POSITIV|fr|ACTIF / POSITIF|it|ATTIVA/POSITIVA"},
                             {3, u"|en|ACTIVE/NEGATIVE|de|AKTIV-NEGATIV|fr|ACTIF / NEGATIF|it|ATTIVA/NEGATIVA"}};
    const std::u16string fallback = u"|en|FALLBACK VALUE|de|RUHEPEGEL|fr|FREQUENCE 0 Hz|it|VALORE PREIMP.";
    const std::u16string hold = u"|en|HOLD VALUE|de|LETZTER WERT|fr|BLOCAGE DERN.VAL|it|ULTIMO VALORE";
    const std::u16string actual = u"|en|ACTUAL VALUE|de|AKTUELLER WERT|fr|VAL. INSTANTANEE|it|VALORE ATTUALE";
    const Case cases[] = {
        {u"FREQOUTPSIGNAL", 3, signals},
        {u"PULSEOUTPSIGNAL", 3, signals},
        {u"FREQOUTPFAILSAFEMODE",
         3,
         {{0, fallback},
          {1, u"|en|FAILSAFE LEVEL|de|STÖRPEGEL|fr|NIVEAU DEFAUT|it|LIVELLO SICUREZ."},
          {2, hold},
          {3, actual}}},
        {u"PULSEOUTPFAILSAFEMODE", 3, {{0, fallback}, {2, hold}, {3, actual}}},
        {u"FREQOUTPSIMMODE", 1, {{0, u"|en|OFF|de|AUS|fr|ARRET|it|INATTIVO"}, {1, u"|en|ON|de|EIN|fr|MARCHE|it|ATTIVO"}}},
        {u"PULSEOUTPMEASURINGMODE",
         2,
         {{0, u"|en|STANDARD|de|STANDARD|fr|STANDARD|it|STANDARD"},
          {1, u"|en|SYMMETRY|de|SYMMETRIE|fr|SYMETRIQUE|it|SIMMETRICO"},
          {2, u"|en|PULSATING FLOW|de|PULS.DURCHFLUSS|fr|DEBIT PULSE|it|PORTATA PULSANTE"}}},
    };
    // No output fitted: the entries do not depend on it.
    set(u"HWBLOCKTABLEENTRY2", 255);
    set(u"HWBLOCKTABLEENTRY3", 255);
    // The test's own comment marks 255 in both table entries as no output fitted.
    for (const Case& c : cases) {
        for (const char16_t* n : {u"1", u"2"}) {
            const std::u16string name = std::u16string(c.kind) + n;
            EXPECT_EQ(entries(name), c.entries) << com::utf8(name);
            EXPECT_EQ(variable(name).type().enum_limit(), c.limit) << com::utf8(name);
        }
    }
}

// The assignments offer a channel's quantities while the channel is on (in
// any mode); the limits stay 359 and 92.
TEST_F(PulseOutputOffers, AssignmentEntriesFollowTheChannels) {
    // Any nonzero channel value turns that channel on. For example, ch1 = 1 alone gives frequency
    // keys 0, 29, 39, 48 and pulse keys 0, 29; with both on, all keys appear. The limits stay 359
    // and 92 in every case.
    struct Case {
        int ch1, ch2;
        std::vector<LONG> frequency, pulse;
    };
    const Case cases[] = {
        {0, 0, {0}, {0}},
        {1, 0, {0, 29, 39, 48}, {0, 29}},
        {0, 4, {0, 30, 40, 49}, {0, 30}},
        {5, 2, {0, 29, 30, 31, 32, 33, 39, 40, 41, 48, 49, 50}, {0, 29, 30, 31, 32, 33}},
    };
    for (const Case& c : cases) {
        set(u"SENSSONICPARAMEASUREMENT1", c.ch1);
        set(u"SENSSONICPARAMEASUREMENT2", c.ch2);
        for (const char16_t* n : {u"1", u"2"}) {
            EXPECT_EQ(values(std::u16string(u"FREQOUTPASSIGN") + n), c.frequency) << c.ch1 << "/" << c.ch2;
            EXPECT_EQ(values(std::u16string(u"PULSEOUTPASSIGN") + n), c.pulse) << c.ch1 << "/" << c.ch2;
            EXPECT_EQ(variable(std::u16string(u"FREQOUTPASSIGN") + n).type().enum_limit(), 359);
            EXPECT_EQ(variable(std::u16string(u"PULSEOUTPASSIGN") + n).type().enum_limit(), 92);
        }
    }
    // The texts of the velocity entries (the volume flows are in the traces).
    const Entries all = entries(u"FREQOUTPASSIGN2");
    // The last case leaves both channels on, so the first six keys are 0 and 29 to 33, and the
    // rest are the six velocities.
    const Entries velocities(all.begin() + 6, all.end());
    EXPECT_EQ(velocities,
              (Entries{{39, u"|en|SOUND VELOC. CH1|de|SCHALLGESCHW. K1|fr|VITESSE SON  CH1|it|VELOC.SUONO  CH1"},
                       {40, u"|en|SOUND VELOC. CH2|de|SCHALLGESCHW. K2|fr|VITESSE SON  CH2|it|VELOC.SUONO  CH2"},
                       {41, u"|en|SOUND VELOC. AVG|de|MITTLERE SCHALLG|fr|VIT.MOYEN. SON|it|VELOC.SUONOMEDIA"},
                       {48, u"|en|FLOW VELOC.  CH1|de|DURCHF.GESCHW.K1|fr|FLOW VELOC.  CH1|it|VELOC.DEFLUS.CH1"},
                       {49, u"|en|FLOW VELOC.  CH2|de|DURCHF.GESCHW.K2|fr|FLOW VELOC.  CH2|it|VELOC.DEFLUS.CH2"},
                       {50, u"|en|FLOW VELOC.  AVG|de|MITTL.DURCHF.GES|fr|FLOW VELOC.AVG|it|VELOC.DEFL.MEDIA"}}));
}

// SYMMETRY on the frequency output only while the output's own flag is 1.
TEST_F(PulseOutputOffers, FrequencyMeasuringModeFollowsItsSymmetryFlag) {
    // Only a flag of exactly 1 adds key 1: a flag of 2 removes it just like 0. The limit stays 3
    // either way.
    struct Case {
        int flag1, flag2;
        std::vector<LONG> one, two;
    };
    const Case cases[] = {
        {1, 0, {0, 1, 2}, {0, 2}},
        {0, 1, {0, 2}, {0, 1, 2}},
        {2, 1, {0, 2}, {0, 1, 2}},
    };
    for (const Case& c : cases) {
        set(u"is_Freq1Symmetry", c.flag1);
        set(u"is_Freq2Symmetry", c.flag2);
        EXPECT_EQ(values(u"FREQOUTPMEASURINGMODE1"), c.one) << c.flag1;
        EXPECT_EQ(values(u"FREQOUTPMEASURINGMODE2"), c.two) << c.flag2;
        EXPECT_EQ(variable(u"FREQOUTPMEASURINGMODE1").type().enum_limit(), 3);
    }
}

// The scale values' unit: by the frequency assignment while the output is
// fitted, whatever its mode; the system unit read only for a quantity code,
// the user's text only for a customer code.
TEST_F(PulseOutputOffers, ScaleValueUnits) {
    // The first unit is always empty; a second unit appears only where the case lists one.
    // Selectors 84, 85 and 87 read SYSUNITARBITRARYVOL and give its text m3x. Selector 88 sets no
    // second unit. Assignments 0 and 34 read no system unit and set an empty one.
    struct Case {
        int n, e2, e3, mode, assign, selector;
        std::vector<std::string> reads;
        Lines units;
    };
    const std::string E2 = "HWBLOCKTABLEENTRY2", E3 = "HWBLOCKTABLEENTRY3";
    const std::string F1 = "FREQOUTPASSIGN1", F2 = "FREQOUTPASSIGN2";
    const std::string flow = "SYSUNITVOLFLOW", speed = "SYSUNITFLOWSPEED", user = "SYSUNITARBITRARYVOL";
    const Case cases[] = {
        {1, 68, 96, 1, 29, 0, {E2, E3, F1, flow}, {"(\"\")", "(\"|en|cm³/s\")"}},
        {1, 96, 68, 1, 33, 83, {E2, E3, F1, flow}, {"(\"\")", "(\"|en|imp.bbl/d PETR.\")"}},
        {2, 68, 68, 1, 30, 24, {E2, E3, F2, flow}, {"(\"\")", "(\"|en|Ml/s MEGA\")"}},
        {2, 68, 68, 1, 32, 52, {E2, E3, F2, flow}, {"(\"\")", "(\"|en|US bbl/s NORM.\")"}},
        {1, 68, 68, 1, 31, 84, {E2, E3, F1, flow, user}, {"(\"\")", "(\"m3x\")"}},
        {1, 68, 68, 1, 31, 85, {E2, E3, F1, flow, user}, {"(\"\")", "(\"m3x\")"}},
        {1, 68, 68, 1, 31, 87, {E2, E3, F1, flow, user}, {"(\"\")", "(\"m3x\")"}},
        {1, 68, 68, 1, 31, 88, {E2, E3, F1, flow}, {"(\"\")"}},
        {1, 68, 68, 1, 40, 1, {E2, E3, F1, speed}, {"(\"\")", "(\"|en|ft/s\")"}},
        {1, 68, 68, 1, 48, 1, {E2, E3, F1, speed}, {"(\"\")", "(\"|en|ft/s\")"}},
        {2, 68, 68, 1, 41, 0, {E2, E3, F2, speed}, {"(\"\")", "(\"|en|m/s\")"}},
        {2, 68, 68, 1, 50, 2, {E2, E3, F2, speed}, {"(\"\")"}},
        {1, 68, 68, 1, 0, 10, {E2, E3, F1}, {"(\"\")", "(\"\")"}},
        {1, 68, 68, 1, 34, 10, {E2, E3, F1}, {"(\"\")", "(\"\")"}},
        // Invalid in pulse or status mode, yet with the quantity's unit.
        {1, 68, 96, 0, 31, 0, {E2, E3, F1, flow}, {"(\"\")", "(\"|en|cm³/s\")"}},
        {2, 68, 68, 2, 49, 0, {E2, E3, F2, speed}, {"(\"\")", "(\"|en|m/s\")"}},
        // Not fitted: the assignment is not read.
        {2, 68, 96, 1, 29, 10, {E2, E3}, {"(\"\")", "(\"\")"}},
        {1, 72, 255, 1, 29, 10, {E2, E3}, {"(\"\")", "(\"\")"}},
    };
    set(u"SYSUNITARBITRARYVOL", com::Variant::text(u"m3x"));
    for (const Case& c : cases) {
        set(u"HWBLOCKTABLEENTRY2", c.e2);
        set(u"HWBLOCKTABLEENTRY3", c.e3);
        // d picks which twin's mode, assignment and values the case sets and traces.
        const std::u16string d = c.n == 1 ? u"1" : u"2";
        set(u"PULSEFREQOUTPOPERATIONMODE" + d, c.mode);
        set(u"FREQOUTPASSIGN" + d, c.assign);
        set(u"SYSUNITVOLFLOW", c.selector);
        set(u"SYSUNITFLOWSPEED", c.selector);
        for (const char16_t* kind : {u"FREQOUTPSTARTVAL", u"FREQOUTPENDVAL"}) {
            const std::u16string name = kind + d;
            const auto [read, units] = unit_step(name);
            EXPECT_EQ(read, c.reads) << com::utf8(name) << " assign " << c.assign << " unit " << c.selector;
            EXPECT_EQ(units, c.units) << com::utf8(name) << " assign " << c.assign << " unit " << c.selector;
        }
    }
}

// The pulse value's unit: the system volume unit per pulse, for every code.
TEST_F(PulseOutputOffers, PulseValueUnitForEveryVolumeUnit) {
    // Texts for codes 0 to 20, in code order. Code 21 gives the user text bbl and code 22 the
    // empty unit, e.g. code 2 gives m³/P.
    const char16_t* texts[] = {
        u"|en|cm³/P",           u"|en|dm³/P",          u"|en|m³/P",           u"|en|ml/P",
        u"|en|l/P",             u"|en|hl/P",           u"|en|Ml MEGA/P",      u"|en|cc/P",
        u"|en|af/P",            u"|en|ft³/P",          u"|en|ozf/P",          u"|en|US gal/P",
        u"|en|US Mgal/P",       u"|en|US bbl NORM.FL./P", u"|en|US bbl BEER/P", u"|en|US bbl PETROCH./P",
        u"|en|US bbl TANK/P",   u"|en|imp.gal/P",      u"|en|imp.Mgal/P",     u"|en|imp.bbl BEER/P",
        u"|en|imp.bbl PETROCH./P",
    };
    set(u"HWBLOCKTABLEENTRY2", 68);
    set(u"HWBLOCKTABLEENTRY3", 68);
    set(u"PULSEOUTPASSIGN2", 33);
    set(u"SYSUNITARBITRARYVOL", com::Variant::text(u"bbl"));
    for (int code = 0; code <= 22; ++code) {
        set(u"SYSUNITVOL", code);
        const std::u16string expected = code <= 20 ? texts[code] : code == 21 ? u"bbl" : u"";
        EXPECT_EQ(variable(u"PULSEOUTPVAL2").unit().value, expected) << code;
    }
}

// The unit is set while the output is fitted and assigned to a volume flow,
// whatever its mode; otherwise the empty unit, twice.
TEST_F(PulseOutputOffers, PulseValueUnitGuards) {
    // Assignments 29, 30 and 33 set the volume unit per pulse in modes 0 to 2. Assignments 0 and
    // 39 read no system unit. Output 2 with table entry 3 at 96 reads only the two table entries,
    // and each of those cases sets the empty unit twice.
    struct Case {
        int n, e2, e3, mode, assign;
        std::vector<std::string> reads;
        Lines units;
    };
    const std::string E2 = "HWBLOCKTABLEENTRY2", E3 = "HWBLOCKTABLEENTRY3";
    const std::string Q1 = "PULSEOUTPASSIGN1", Q2 = "PULSEOUTPASSIGN2";
    const Case cases[] = {
        {1, 72, 68, 0, 29, {E2, E3, Q1, "SYSUNITVOL"}, {"(\"\")", "(\"|en|m³/P\")"}},
        {1, 68, 96, 1, 30, {E2, E3, Q1, "SYSUNITVOL"}, {"(\"\")", "(\"|en|m³/P\")"}},
        {2, 68, 68, 2, 33, {E2, E3, Q2, "SYSUNITVOL"}, {"(\"\")", "(\"|en|m³/P\")"}},
        {1, 68, 96, 0, 0, {E2, E3, Q1}, {"(\"\")", "(\"\")"}},
        {1, 68, 96, 0, 39, {E2, E3, Q1}, {"(\"\")", "(\"\")"}},
        {2, 68, 96, 0, 29, {E2, E3}, {"(\"\")", "(\"\")"}},
    };
    set(u"SYSUNITVOL", 2);
    for (const Case& c : cases) {
        set(u"HWBLOCKTABLEENTRY2", c.e2);
        set(u"HWBLOCKTABLEENTRY3", c.e3);
        const std::u16string d = c.n == 1 ? u"1" : u"2";
        set(u"PULSEFREQOUTPOPERATIONMODE" + d, c.mode);
        set(u"PULSEOUTPASSIGN" + d, c.assign);
        const auto [read, units] = unit_step(u"PULSEOUTPVAL" + d);
        EXPECT_EQ(read, c.reads) << c.n << " assign " << c.assign;
        EXPECT_EQ(units, c.units) << c.n << " assign " << c.assign;
    }
}

}  // namespace
