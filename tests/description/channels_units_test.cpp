// The unit texts of the system unit selections, as the measuring channels'
// variables take them, and the selectors' own entries.
#include <algorithm>

#include "tests/description/channels_support.h"
#include "variables/channels/unit_texts.h"

namespace {

using testing_support::Description;

std::vector<std::pair<LONG, std::u16string>> entries(const refkit::DDVariable& v) {
    std::vector<std::pair<LONG, std::u16string>> r;
    for (const auto& e : v.type().enum_values()) r.emplace_back(e.key, e.entry->description().value);
    return r;
}

// The tables that other parts of the description use: ascending codes, the
// user's unit at the volume flow's codes 84 to 87 only.
TEST(ChannelsUnitTables, CodesAscendAndOnlyTheUserUnitIsTheCustomers) {
    auto ascending = [](std::span<const frame::UnitText> table, std::vector<int> codes) {
        std::vector<int> found;
        for (const auto& u : table) found.push_back(u.code);
        return found == codes;
    };
    std::vector<int> flow(88);
    for (int i = 0; i < 88; ++i) flow[static_cast<std::size_t>(i)] = i;
    EXPECT_TRUE(ascending(channels::VolumeFlowUnitTexts, flow));
    EXPECT_TRUE(ascending(channels::VelocityUnitTexts, {0, 1}));
    EXPECT_TRUE(ascending(channels::LengthUnitTexts, {0, 1}));
    EXPECT_TRUE(ascending(channels::TemperatureUnitTexts, {0, 1, 2, 3}));
    EXPECT_TRUE(ascending(channels::ViscosityUnitTexts, {1, 2, 3}));
    // Codes 84 to 87 are the user's own unit, the text SYSUNITARBITRARYVOL holds.
    for (const auto& u : channels::VolumeFlowUnitTexts)
        EXPECT_EQ(u.value_of == u"SYSUNITARBITRARYVOL", u.code >= 84) << u.code;
    for (std::span<const frame::UnitText> table :
         {std::span<const frame::UnitText>(channels::VelocityUnitTexts), std::span<const frame::UnitText>(channels::LengthUnitTexts),
          std::span<const frame::UnitText>(channels::TemperatureUnitTexts),
          std::span<const frame::UnitText>(channels::ViscosityUnitTexts)})
        for (const auto& u : table) EXPECT_TRUE(u.value_of.empty());
}

// The volume flow texts, made from the volume units' list: every volume unit
// at one of the time bases, the qualifiers abbreviated as the flow texts write
// them, and the user's unit at every time base.
TEST(ChannelsUnitTables, VolumeFlowTextsJoinVolumeTimeBaseAndQualifier) {
    // clang-format off
    const std::pair<int, std::u16string_view> cases[] = {
        {0, u"|en|cm³/s"},          {5, u"|en|dm³/m"},           {10, u"|en|m³/h"},
        {15, u"|en|ml/d"},          {16, u"|en|l/s"},            {21, u"|en|hl/m"},
        {26, u"|en|Ml/h MEGA"},     {31, u"|en|cc/d"},           {32, u"|en|af/s"},
        {37, u"|en|ft³/m"},         {42, u"|en|ozf/h"},          {47, u"|en|US gal/d"},
        {48, u"|en|US Mgal/s"},     {53, u"|en|US bbl/m NORM."}, {58, u"|en|US bbl/h BEER"},
        {63, u"|en|US bbl/d PETR."}, {64, u"|en|US bbl/s TANK"}, {69, u"|en|imp.gal/m"},
        {74, u"|en|imp.Mgal/h"},    {79, u"|en|imp.bbl/d BEER"}, {80, u"|en|imp.bbl/s PETR."},
        {84, u"Cust.Unit Vol/s"},   {85, u"Cust.Unit Vol/m"},    {86, u"Cust.Unit Vol/h"},
        {87, u"Cust.Unit Vol/d"},
    };
    // clang-format on
    for (const auto& [code, text] : cases) {
        const frame::UnitText& u = channels::VolumeFlowUnitTexts.at(static_cast<std::size_t>(code));
        EXPECT_EQ(u.code, code);
        EXPECT_EQ(u.text, text) << code;
    }
}

class ChannelsUnits : public Description {};

// Codes 0 to 83 give the selector's entry text of the same code, and never
// read the user's unit; 84 to 87 give the user's text, whole; other values
// leave the unit empty.
TEST_F(ChannelsUnits, VolumeFlowUnitFollowsTheSelector) {
    set(u"SYSUNITARBITRARYVOL", com::Variant::text(u"|de|Fass"));
    const auto selector = entries(computed<refkit::DDVariable>(host::Kind::var, u"SYSUNITVOLFLOW"));
    ASSERT_EQ(selector.size(), 88u);
    EXPECT_EQ(selector[40].second, u"|en|ozf/s");
    EXPECT_EQ(selector[84].second, u"Cust.Unit Vol/s");
    EXPECT_EQ(selector[87].second, u"Cust.Unit Vol/d");
    for (int code : {0, 10, 40, 52, 83, 84, 85, 86, 87, 88, -1, 400}) {
        SCOPED_TRACE(code);
        set(u"SYSUNITVOLFLOW", code);
        const auto t = trace(host::Kind::var, u"MEASVARVOLFLOWCH2");
        const bool reads_user_unit = std::any_of(
            t.begin(), t.end(), [](const std::string& l) { return l.find("SYSUNITARBITRARYVOL") != l.npos; });
        EXPECT_EQ(reads_user_unit, code >= 84 && code <= 87);
        const auto& unit = computed<refkit::DDVariable>(host::Kind::var, u"MEASVARVOLFLOWCH2").unit();
        if (code >= 0 && code <= 83)
            EXPECT_EQ(unit, selector[static_cast<std::size_t>(code)].second);
        else if (code >= 84 && code <= 87)
            EXPECT_EQ(unit, u"|de|Fass");
        else
            EXPECT_EQ(unit, u"");
    }
    // An empty user text gives the empty unit.
    kit().values().erase(u"SYSUNITARBITRARYVOL");
    set(u"SYSUNITVOLFLOW", 85);
    EXPECT_EQ(computed<refkit::DDVariable>(host::Kind::var, u"PROCPARALOWFLOWCUTONVAL1").unit(), u"");
}

// The small selectors' entries are their names; the units are symbols.
TEST_F(ChannelsUnits, SelectorEntriesAndTheUnitsTheyGive) {
    struct Case {
        std::u16string_view selector, variable;
        std::vector<std::pair<LONG, std::u16string>> entries;
        std::vector<std::pair<int, std::u16string>> units;  // value, unit
        LONG limit;
    };
    const Case cases[] = {
        {u"SYSUNITFLOWSPEED",
         u"PROCPARAMINSOUNDVELOCITY2",
         {{0, u"|en|m/s"}, {1, u"|en|ft/s"}},
         {{0, u"|en|m/s"}, {1, u"|en|ft/s"}, {2, u""}},
         1},
        {u"SYSUNITNOMINALDIAMETER",
         u"SENSSONICPARAPATHLENGTH1",
         {{0, u"|en|MILLIMETER"}, {1, u"|en|INCH"}},
         {{0, u"|en|mm"}, {1, u"|en|in"}, {2, u""}},
         1},
        {u"SYSUNITTEMPERATURE",
         u"PROCPARAACTUALTEMPERATURE2",
         {{0, u"|en|°C (CELSIUS)"}, {1, u"|en|K (KELVIN)"}, {2, u"|en|°F (FAHRENHEIT)"}, {3, u"|en|R (RANKINE)"}},
         {{2, u"|en|°F"}, {3, u"|en|R"}, {4, u""}},
         3},
        {u"SYSUNITCINVISCOSITY",
         u"PROCPARAACTUALVISCOSITY1",
         {{1, u"|en|mm2/s"}, {2, u"|en|cSt"}, {3, u"|en|St"}},
         {{0, u""}, {1, u"|en|mm2/s"}, {3, u"|en|St"}},
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(com::utf8(c.selector));
        const auto& s = computed<refkit::DDVariable>(host::Kind::var, c.selector);
        EXPECT_EQ(entries(s), c.entries);
        EXPECT_EQ(s.type().enum_limit(), c.limit);
        for (const auto& [value, unit] : c.units) {
            set(c.selector, value);
            EXPECT_EQ(computed<refkit::DDVariable>(host::Kind::var, c.variable).unit(), unit) << value;
        }
    }
    // The volume units: their own texts, not those of the volume flows.
    const auto volume = entries(computed<refkit::DDVariable>(host::Kind::var, u"SYSUNITVOL"));
    ASSERT_EQ(volume.size(), 22u);
    EXPECT_EQ(volume[10].second, u"|en|oz f");
    EXPECT_EQ(volume[13].second, u"|en|US bbl NORM.FL.");
    EXPECT_EQ(volume[21].second, u"Customer Unit");
}

// The signal strengths keep the empty English unit, whatever the selections.
TEST_F(ChannelsUnits, ConstantUnitsIgnoreTheSelections) {
    for (int selection : {0, 1, 86}) {
        for (auto selector : {u"SYSUNITVOLFLOW", u"SYSUNITFLOWSPEED", u"SYSUNITNOMINALDIAMETER"})
            set(selector, selection);
        EXPECT_EQ(computed<refkit::DDVariable>(host::Kind::var, u"MEASVARSIGNALSTRENGTH").unit(), u"|en|");
        EXPECT_EQ(computed<refkit::DDVariable>(host::Kind::var, u"SENSSONICPARAZEROPOINT2").unit(), u"|en|ns");
    }
}

}  // namespace
