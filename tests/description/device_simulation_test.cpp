// The simulation of measured values: the worked order of a simulated value
// with its unit, the unit of each chosen quantity, and the two channels as
// twins.
#include "tests/description/device_support.h"

namespace {

using namespace device_tests;
using testing_support::Description;

// Fixture for the simulated value and its quantity selector. var() returns the variable that
// computed() yields for a name under Kind::var, so call it only after the set() calls it depends
// on.
class Simulation : public Description {
protected:
    refkit::DDVariable& var(std::u16string_view name) { return computed<refkit::DDVariable>(host::Kind::var, name); }
};

// Channel 1 mode 1, quantity 1, access state 1 and volume-flow code 9 pin the whole trace of
// SUPERVISIONSIMVAL. Validity reads the channel and the quantity, the handling reads the access
// state, and the unit reads the quantity a second time before SYSUNITVOLFLOW. The trace ends in
// "|en|m³/m" and a float type bounded by ±1e+21.
TEST_F(Simulation, SimulatedValueCallForCall) {
    set(u"SENSSONICPARAMEASUREMENT1", 1);
    set(u"SUPERVISIONSIMMEASVAR", 1);
    set(u"HMISTATELOCKING", 1);
    set(u"SYSUNITVOLFLOW", 9);
    // The unit is first set to "" and set again only after the quantity and the volume-flow code
    // are read, so the expected trace needs both SetConstantUnit calls in that place.
    const Lines expected =
        Lines{"Obj: IDDVariable.SetValidity(true)"} + read(1, 1, "SENSSONICPARAMEASUREMENT1", "I2:1") +
        read(2, 2, "SUPERVISIONSIMMEASVAR", "I2:1") + Lines{"Obj: IDDVariable.SetValidity(true)"} + class_flags({2}) +
        Lines{"Obj: IDDVariable.SetLabel(\"|en|VALUE SIM. MEAS.|de|WERT SIM.MESSGR.|fr|SIM.VALEUR.MESU.|it|VAL.MISURA SIMUL\")"} +
        clear_handling() + read(3, 3, "HMISTATELOCKING", "I2:1") + grant(true) +
        Lines{"Obj: IDDVariable.SetConstantUnit(\"\")"} + read(4, 2, "SUPERVISIONSIMMEASVAR", "I2:1") +
        read(5, 4, "SYSUNITVOLFLOW", "I2:9") + Lines{"Obj: IDDVariable.SetConstantUnit(\"|en|m³/m\")"} +
        float_type("7.6f", "R8:-1e+21", "R8:1e+21");
    EXPECT_EQ(trace(host::Kind::var, u"SUPERVISIONSIMVAL"), expected);
}

// Quantity 1 takes its unit from SYSUNITVOLFLOW and quantity 3 from SYSUNITFLOWSPEED. Quantities 0
// and 2 read no unit source. Code 86 also reads SYSUNITARBITRARYVOL and yields its text "gal2".
// Codes 88, -1 and velocity 2 leave only the clearing call, so unit_calls is 1.
TEST_F(Simulation, UnitOfTheChosenQuantity) {
    struct Case {
        int quantity, volume_flow, velocity;
        std::u16string unit;
        std::vector<std::string> unit_reads;  // after the quantity
        // Number of lines in the whole trace that start with the SetConstantUnit call, the
        // clearing call included.
        std::size_t unit_calls;
    };
    const Case cases[] = {
        {1, 9, 0, u"|en|m³/m", {"SYSUNITVOLFLOW"}, 2},
        {1, 0, 0, u"|en|cm³/s", {"SYSUNITVOLFLOW"}, 2},
        {1, 86, 0, u"gal2", {"SYSUNITVOLFLOW", "SYSUNITARBITRARYVOL"}, 2},
        {1, 88, 0, u"", {"SYSUNITVOLFLOW"}, 1},
        {1, -1, 0, u"", {"SYSUNITVOLFLOW"}, 1},
        {3, 9, 1, u"|en|ft/s", {"SYSUNITFLOWSPEED"}, 2},
        {3, 9, 0, u"|en|m/s", {"SYSUNITFLOWSPEED"}, 2},
        {3, 9, 2, u"", {"SYSUNITFLOWSPEED"}, 1},
        {0, 9, 1, u"", {}, 2},
        {2, 9, 1, u"", {}, 2},
    };
    set(u"SENSSONICPARAMEASUREMENT1", 1);
    set(u"SYSUNITARBITRARYVOL", com::Variant::text(u"gal2"));
    for (const Case& c : cases) {
        // Tags every failing expectation of this pass with its three numbers.
        SCOPED_TRACE("quantity " + std::to_string(c.quantity) + " volume flow " + std::to_string(c.volume_flow) +
                     " velocity " + std::to_string(c.velocity));
        set(u"SUPERVISIONSIMMEASVAR", c.quantity);
        set(u"SYSUNITVOLFLOW", c.volume_flow);
        set(u"SYSUNITFLOWSPEED", c.velocity);
        const Lines t = trace(host::Kind::var, u"SUPERVISIONSIMVAL");
        EXPECT_EQ(var(u"SUPERVISIONSIMVAL").unit(), c.unit);
        // Only the quantity decides validity here, because channel 1 stays at mode 1 in every
        // case.
        EXPECT_EQ(var(u"SUPERVISIONSIMVAL").validity(), c.quantity != 0);
        // Reads: channel, quantity (validity), access state, quantity (unit), then the unit's own.
        const auto names = reads(t);
        // Stops the case before names.begin() + 4 could pass the end when fewer than four reads
        // occur.
        ASSERT_GE(names.size(), 4u);
        // Only the reads after the fourth are compared, so an empty unit_reads means the
        // quantity's second read was the last one.
        EXPECT_EQ(std::vector<std::string>(names.begin() + 4, names.end()), c.unit_reads);
        std::size_t calls = 0;
        for (const std::string& line : t) calls += line.starts_with("Obj: IDDVariable.SetConstantUnit(") ? 1 : 0;
        EXPECT_EQ(calls, c.unit_calls);
    }
}

// At access state 0 the selector's validity follows only the channel mode. The value needs both a
// non-zero mode and a non-zero quantity. The failsafe mode stays valid, and none of the three is
// writable.
TEST_F(Simulation, ValidityNeedsTheChannelAndAQuantity) {
    set(u"HMISTATELOCKING", 0);
    // Six combinations; for example, mode 2 with quantity 0 gives a valid selector and an invalid
    // value.
    for (int mode : {0, 2}) {
        for (int quantity : {0, 1, 3}) {
            SCOPED_TRACE("mode " + std::to_string(mode) + " quantity " + std::to_string(quantity));
            set(u"SENSSONICPARAMEASUREMENT1", mode);
            set(u"SUPERVISIONSIMMEASVAR", quantity);
            EXPECT_EQ(var(u"SUPERVISIONSIMMEASVAR").validity(), mode != 0);
            EXPECT_EQ(var(u"SUPERVISIONSIMVAL").validity(), mode != 0 && quantity != 0);
            EXPECT_TRUE(var(u"SUPERVISIONSIMFAILSAFEMODE").validity());
            for (auto name : {u"SUPERVISIONSIMFAILSAFEMODE", u"SUPERVISIONSIMMEASVAR", u"SUPERVISIONSIMVAL"})
                EXPECT_FALSE(var(name).writable());
        }
    }
    // The selector offers exactly 0, 1 and 3, and its enum limit is the largest of them, 3.
    EXPECT_EQ(entry_values(var(u"SUPERVISIONSIMMEASVAR")), std::vector<LONG>({0, 1, 3}));
    EXPECT_EQ(var(u"SUPERVISIONSIMMEASVAR").type().enum_limit(), 3);
}

// Channel 2 is channel 1 with its own mode, its own selector and "CH2"/"K2"
// in the quantity texts; each value follows its own channel's selector.
TEST_F(Simulation, TheTwoChannelsAreTwins) {
    set(u"HMISTATELOCKING", 2);
    set(u"SYSUNITVOLFLOW", 85);
    set(u"SYSUNITFLOWSPEED", 1);
    set(u"SYSUNITARBITRARYVOL", com::Variant::text(u"gal2"));
    // Both channels get the same mode and quantity, so their traces differ only in names and can
    // be compared after renaming.
    for (int quantity : {0, 1, 3}) {
        SCOPED_TRACE("quantity " + std::to_string(quantity));
        set(u"SENSSONICPARAMEASUREMENT1", 4);
        set(u"SENSSONICPARAMEASUREMENT2", 4);
        set(u"SUPERVISIONSIMMEASVAR", quantity);
        set(u"SUPERVISIONSIMMEASVARCH2", quantity);
        // twin maps channel-1 names and texts onto channel 2. The trailing quote on
        // SUPERVISIONSIMMEASVAR makes it match only the whole name, so SUPERVISIONSIMMEASVARCH2 is
        // not turned into a doubled suffix.
        const auto twin = [](const Lines& t) {
            return replaced(t, {{"SENSSONICPARAMEASUREMENT1", "SENSSONICPARAMEASUREMENT2"},
                                {"SUPERVISIONSIMMEASVAR\"", "SUPERVISIONSIMMEASVARCH2\""},
                                {"CH1", "CH2"},
                                {"K1", "K2"}});
        };
        // Both the value and its selector must match their channel-1 trace line for line once
        // renamed.
        EXPECT_EQ(trace(host::Kind::var, u"SUPERVISIONSIMVALCH2"), twin(trace(host::Kind::var, u"SUPERVISIONSIMVAL")));
        EXPECT_EQ(trace(host::Kind::var, u"SUPERVISIONSIMMEASVARCH2"),
                  twin(trace(host::Kind::var, u"SUPERVISIONSIMMEASVAR")));
    }
    set(u"SUPERVISIONSIMMEASVAR", 3);
    set(u"SUPERVISIONSIMMEASVARCH2", 1);
    // The two selectors now differ: channel 1 at quantity 3 takes velocity code 1, giving
    // "|en|ft/s". Channel 2 at quantity 1 takes volume-flow code 85, which yields the
    // SYSUNITARBITRARYVOL text "gal2".
    EXPECT_EQ(var(u"SUPERVISIONSIMVAL").unit(), u"|en|ft/s");
    EXPECT_EQ(var(u"SUPERVISIONSIMVALCH2").unit(), u"gal2");
    set(u"SENSSONICPARAMEASUREMENT2", 0);
    // Turning channel 2's mode off invalidates only its own value; channel 1 keeps mode 4.
    EXPECT_FALSE(var(u"SUPERVISIONSIMVALCH2").validity());
    EXPECT_TRUE(var(u"SUPERVISIONSIMVAL").validity());
}

}  // namespace
