// The entries that the channels' enumerations offer in each state: sensor
// type and configuration by measuring mode and access level, nominal sizes by
// pipe standard.
#include <set>

#include "tests/description/channels_support.h"

namespace {

using testing_support::Description;

// Lists the enumeration's keys in the order the type holds them, so the comparisons below also
// check their order.
std::vector<LONG> keys(const refkit::DDVariable& v) {
    std::vector<LONG> r;
    for (const auto& e : v.type().enum_values()) r.push_back(e.key);
    return r;
}

// Inclusive at both ends: range(3, 9) holds 3, 4, 5, 6, 7, 8 and 9.
std::vector<LONG> range(LONG from, LONG to) {
    std::vector<LONG> r;
    for (LONG i = from; i <= to; ++i) r.push_back(i);
    return r;
}

// Joins two key lists; a is taken by value, so neither argument changes.
std::vector<LONG> operator+(std::vector<LONG> a, const std::vector<LONG>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class ChannelsSelection : public Description {};

// Sensor types depend on the mode and access level, with levels 2 and 3 each adding one service
// entry. Configurations depend on the mode alone. Cable entries are fixed.
TEST_F(ChannelsSelection, SensorTypeAndConfigurationByModeAndLevel) {
    struct Case {
        int mode;
        std::vector<LONG> types, configurations;  // at level 0 or 1
    };
    // Modes 7 and -1 stand for values outside the known modes and offer no mode-specific entries.
    const Case cases[] = {
        {0, {16}, {6}},   {1, range(0, 8) + std::vector<LONG>{15}, {0, 1, 2, 3}},
        {2, {9}, {4, 5}}, {3, {10, 11}, {0, 2}},
        {4, {12}, {}},    {5, {12}, {}},
        {7, {}, {}},      {-1, {}, {}},
    };
    // Runs both channels, building the suffix digit '1' or '2' from n.
    for (int n = 1; n <= 2; ++n) {
        const std::u16string c = std::u16string(1, static_cast<char16_t>(u'0' + n));
        for (const Case& k : cases) {
            for (int level = 0; level <= 3; ++level) {
                SCOPED_TRACE("channel " + std::to_string(n) + " mode " + std::to_string(k.mode) + " level " +
                             std::to_string(level));
                set(u"SENSSONICPARAMEASUREMENT" + c, k.mode);
                // The other channel in the mode that offers entry 12.
                set(n == 1 ? u"SENSSONICPARAMEASUREMENT2" : u"SENSSONICPARAMEASUREMENT1", 4);
                set(u"HMISTATELOCKING", level);
                // Level 3 adds entry 13 and level 2 adds entry 14. upper_bound places each at its
                // sorted position, so mode 1 at level 3 expects 0 to 8, then 13, then 15. With no
                // other entries, as for mode 7, the list is just {13}.
                std::vector<LONG> types = k.types;
                if (level == 3) types.insert(std::upper_bound(types.begin(), types.end(), 13), 13);
                if (level == 2) types.insert(std::upper_bound(types.begin(), types.end(), 14), 14);
                const auto& type = computed<refkit::DDVariable>(host::Kind::var, u"SENSSONICPARASENSORTYPE" + c);
                EXPECT_EQ(keys(type), types);
                EXPECT_EQ(type.type().enum_limit(), 98);
                // The type's validity depends only on whether the channel is on, not on the level,
                // and neither does the enumeration limit.
                EXPECT_EQ(type.validity(), k.mode != 0);
                const auto& config = computed<refkit::DDVariable>(host::Kind::var, u"SENSSONICPARASENSORCONFIG" + c);
                EXPECT_EQ(keys(config), k.configurations);
                EXPECT_EQ(config.type().enum_limit(), 17);
                // The configuration is valid only in modes 1 to 3, even where it offers entries,
                // as in mode 3.
                EXPECT_EQ(config.validity(), k.mode >= 1 && k.mode <= 3);
                const auto& cable = computed<refkit::DDVariable>(host::Kind::var, u"SENSSONICPARASENSORCABLE" + c);
                EXPECT_EQ(keys(cable), range(0, 3));
                EXPECT_EQ(cable.validity(), k.mode != 0);
            }
        }
    }
}

// The texts of the off channel's entries are the English section alone; the
// fifteenth clamp-on model has no language tag.
TEST_F(ChannelsSelection, EmptyAndUntaggedEntries) {
    set(u"SENSSONICPARAMEASUREMENT1", 0);
    // Entries 16 and 6 exist only in mode 0 (see the table above). Their description is the bare
    // language tag with no text after it.
    const auto& type = computed<refkit::DDVariable>(host::Kind::var, u"SENSSONICPARASENSORTYPE1");
    ASSERT_NE(type.type().enum_value(16), nullptr);
    EXPECT_EQ(type.type().enum_value(16)->description(), u"|en|");
    const auto& config = computed<refkit::DDVariable>(host::Kind::var, u"SENSSONICPARASENSORCONFIG1");
    ASSERT_NE(config.type().enum_value(6), nullptr);
    EXPECT_EQ(config.type().enum_value(6)->description(), u"|en|");
    set(u"SENSSONICPARAMEASUREMENT1", 1);
    // Every clamp-on entry except key 15 starts with the English tag.
    const auto& clamp_on = computed<refkit::DDVariable>(host::Kind::var, u"SENSSONICPARASENSORTYPE1");
    for (const auto& e : clamp_on.type().enum_values())
        EXPECT_EQ(e.entry->description().value.starts_with(u"|en|"), e.key != 15) << e.key;
}

// Channel 2's nominal sizes depend on its pipe standard. Standard 11 leaves the size invalid.
// Unknown standards such as -1, -20 and 300 fall into the same set as 4, 11 and 12.
TEST_F(ChannelsSelection, NominalSizesByPipeStandard) {
    const std::vector<LONG> common = range(3, 9) + std::vector<LONG>{11, 12};
    // Every size from 2 to 24 except 20.
    const std::vector<LONG> all = range(2, 19) + range(21, 24);
    struct Case {
        std::vector<int> standards;
        std::vector<LONG> sizes;
    };
    const Case cases[] = {
        {{0, 1}, all},
        {{2}, range(3, 9) + range(11, 13) + range(15, 17) + std::vector<LONG>{24}},
        {{3, 5}, range(3, 9) + range(11, 13) + range(15, 18) + std::vector<LONG>{24}},
        {{4, 11, 12, -1, -20, 300}, common + std::vector<LONG>{24}},
        {{6, 7}, range(2, 12) + std::vector<LONG>{24}},
        {{8, 9, 10}, range(3, 12) + std::vector<LONG>{15, 18, 19, 24}},
    };
    set(u"SENSSONICPARAMEASUREMENT1", 2);
    set(u"SENSSONICPARAMEASUREMENT2", 2);
    for (const Case& c : cases) {
        for (int standard : c.standards) {
            SCOPED_TRACE("standard " + std::to_string(standard));
            // Channel 2 follows its own standard only.
            set(u"PROCPARAPIPESTANDARD2", standard);
            set(u"PROCPARAPIPESTANDARD1", standard == 0 ? 11 : 0);
            // Channel 1's standard is always set to something other than channel 2's (11 when
            // channel 2 is 0, else 0). A read of the wrong channel's standard would therefore
            // change the result.
            const auto& size = computed<refkit::DDVariable>(host::Kind::var, u"PROCPARAPIPENOMINALSIZE2");
            EXPECT_EQ(keys(size), c.sizes);
            EXPECT_EQ(size.type().enum_limit(), 214);
            // Standard 11 makes the size invalid. Any other standard leaves it valid, because mode
            // 2 keeps the channel on.
            EXPECT_EQ(size.validity(), standard != 11);
        }
    }
}

}  // namespace
