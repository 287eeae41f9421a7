// set_locking_state_offline: the access state that an entered code gives,
// with the service access code set, unset and malformed; the write of the
// code and the read of the state; an abort after the write.
#include <cstdlib>
#include <optional>

#include "tests/description/methods_support.h"

namespace {

using namespace methods_tests;

// Sets or unsets the service access code for one test, restoring it after.
class ServiceCode {
public:
    explicit ServiceCode(const char* value) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ServiceCode() {
        if (old_)
            ::setenv(name, old_->c_str(), 1);
        else
            ::unsetenv(name);
    }
    ServiceCode(const ServiceCode&) = delete;
    ServiceCode& operator=(const ServiceCode&) = delete;

private:
    static constexpr const char* name = "QIRMVS_SERVICE_ACCESS_CODE";
    std::optional<std::string> old_;
};

class AccessCode : public Methods {
protected:
    void enter_codes(double entered, double customer) {
        set(u"HMIACCESSCODE_LOCAL", com::Variant::r8(entered));
        set(u"HMIPRIVATECODE", com::Variant::r8(customer));
        set(u"HMISTATELOCKING", 3);
    }
};

// A stored whole number, whatever its subtype (-99 for none).
long number(const com::Variant& v) {
    const VARIANT& x = v.get();
    return x.vt == VT_I2 ? x.iVal : x.vt == VT_I4 ? x.lVal : -99;
}

std::string long_value(const std::string& name, int v) {
    return on(1, "LongValue(\"" + name + "\") -> " + std::to_string(v));
}

// The run after the state has been chosen, not aborted.
Lines write_read_and_clear(int code) {
    return {long_value("HMIACCESSCODE_LOCAL", code),
            on(1, "AssignLong(\"HMIACCESSCODE\", " + std::to_string(code) + ") -> true"),
            on(1, "AssignLong(\"varIdx11\", 1646) -> true"),
            on(1, "SendCommand(175) -> 0"),
            check(false),
            on(1, "AssignLong(\"varIdx11\", 1648) -> true"),
            on(1, "SendCommand(174) -> 0"),
            check(false),
            on(1, "AssignLong(\"HMIACCESSCODE_LOCAL\", 0) -> true"),
            on(1, "SaveValues() -> 0")};
}

TEST_F(AccessCode, TheServiceCodeGivesTheServiceState) {
    ServiceCode code("4711");
    enter_codes(4711, 1234);
    const Lines expected = opening("set_locking_state_offline") +
                           Lines{long_value("HMIACCESSCODE_LOCAL", 4711), long_value("HMIACCESSCODE_LOCAL", 4711),
                                 on(1, "AssignLong(\"HMISTATELOCKING\", 2) -> true")} +
                           write_read_and_clear(4711);
    EXPECT_EQ(traced(u"set_locking_state_offline"), expected);
    EXPECT_EQ(value(u"HMIACCESSCODE").type(), VT_I4);
    EXPECT_EQ(value(u"HMIACCESSCODE").get().lVal, 4711);
    EXPECT_EQ(value(u"HMIACCESSCODE_LOCAL").get().lVal, 0);
    EXPECT_EQ(value(u"varIdx11").get().lVal, 1648);
}

TEST_F(AccessCode, AnyOtherCodeIsComparedWithTheCustomersOwn) {
    ServiceCode code("4711");
    struct Case {
        double entered, customer;
        int state;
    };
    for (const Case& c : {Case{1234, 1234, 1}, Case{1234, 4711, 0}, Case{99, 0, 0}, Case{4711, 4711, 2}}) {
        enter_codes(c.entered, c.customer);
        const int e = static_cast<int>(c.entered);
        Lines expected = opening("set_locking_state_offline") +
                         Lines{long_value("HMIACCESSCODE_LOCAL", e), long_value("HMIACCESSCODE_LOCAL", e)};
        if (c.state != 2)
            expected = expected + Lines{long_value("HMIACCESSCODE_LOCAL", e),
                                        long_value("HMIPRIVATECODE", static_cast<int>(c.customer))};
        expected = expected + Lines{on(1, "AssignLong(\"HMISTATELOCKING\", " + std::to_string(c.state) + ") -> true")} +
                   write_read_and_clear(e);
        const Lines trace = traced(u"set_locking_state_offline");
        EXPECT_EQ(trace, expected) << c.entered << " / " << c.customer;
        // The setting itself is never passed to the kit.
        if (c.entered != 4711 && c.customer != 4711) {
            for (const auto& line : trace) EXPECT_EQ(line.find("4711"), std::string::npos) << line;
        }
    }
}

TEST_F(AccessCode, WithoutAWellFormedSettingNoCodeIsTheServiceCode) {
    for (const char* setting :
         {static_cast<const char*>(nullptr), "", "471", "47110", "47a1", " 471", "-471", "4711 "}) {
        ServiceCode code(setting);
        for (double customer : {0.0, 4711.0}) {
            enter_codes(4711, customer);
            const Lines trace = traced(u"set_locking_state_offline");
            // Read as for any other code: the entry once more and the customer's code.
            ASSERT_GT(trace.size(), 5u);
            EXPECT_EQ(trace[3], long_value("HMIACCESSCODE_LOCAL", 4711)) << (setting ? setting : "unset");
            EXPECT_EQ(trace[4], long_value("HMIPRIVATECODE", static_cast<int>(customer)));
            EXPECT_EQ(value(u"varIdx11").get().lVal, 1648);
            const int state = customer == 4711.0 ? 1 : 0;
            EXPECT_EQ(trace[5], on(1, "AssignLong(\"HMISTATELOCKING\", " + std::to_string(state) + ") -> true"));
        }
    }
    // A code of four digits with leading zeros is a code.
    ServiceCode code("0042");
    enter_codes(42, 0);
    const Lines trace = traced(u"set_locking_state_offline");
    EXPECT_EQ(trace[3], on(1, "AssignLong(\"HMISTATELOCKING\", 2) -> true"));
}

TEST_F(AccessCode, NothingEnteredChangesNothing) {
    ServiceCode code("0000");  // even a service code of 0 does not count for an empty entry
    enter_codes(0, 0);
    EXPECT_EQ(traced(u"set_locking_state_offline"),
              opening("set_locking_state_offline") + Lines{long_value("HMIACCESSCODE_LOCAL", 0)});
    EXPECT_EQ(value(u"HMISTATELOCKING").get().iVal, 3);
    EXPECT_FALSE(kit().values().has(u"HMIACCESSCODE"));
}

TEST_F(AccessCode, AnAbortAfterTheWriteKeepsTheEntry) {
    ServiceCode code("4711");
    enter_codes(1234, 0);
    script().aborted_from = 1;
    const Lines expected =
        opening("set_locking_state_offline") + Lines{long_value("HMIACCESSCODE_LOCAL", 1234),
                                                     long_value("HMIACCESSCODE_LOCAL", 1234),
                                                     long_value("HMIACCESSCODE_LOCAL", 1234),
                                                     long_value("HMIPRIVATECODE", 0),
                                                     on(1, "AssignLong(\"HMISTATELOCKING\", 0) -> true"),
                                                     long_value("HMIACCESSCODE_LOCAL", 1234),
                                                     on(1, "AssignLong(\"HMIACCESSCODE\", 1234) -> true"),
                                                     on(1, "AssignLong(\"varIdx11\", 1646) -> true"),
                                                     on(1, "SendCommand(175) -> 0"),
                                                     check(true),
                                                     on(1, "AbortMethods() -> DDReferenceList#1"),
                                                     "DDReferenceList#1: IDDReferenceList.Count -> 0",
                                                     on(1, "AbortMethods() -> DDReferenceList#1"),
                                                     "DDReferenceList#1: IDDReferenceList.Count -> 0"};
    EXPECT_EQ(traced(u"set_locking_state_offline"), expected);
    EXPECT_EQ(value(u"HMIACCESSCODE_LOCAL").get().dblVal, 1234.0);
}

// What the device answers decides the final state: its read-back replaces
// the state granted here (even with the administrator state, which only the
// device gives), a reply without the read or no reply at all keeps it. The
// device grants by its own customer code, which the host may not know.
TEST_F(AccessCode, TheDevicesReadBackReplacesTheGrantedState) {
    ServiceCode code("4711");
    struct Case {
        const char* what;
        double entered, customer;  // the host's entry and customer code
        std::optional<refkit::Reply> write, read;
        int device_state;           // the device's state before the run
        std::optional<int> device_customer;  // the device's customer code, where it differs
        long state;                 // HMISTATELOCKING after the run
        int device_state_after;     // the device's own state after the run
        bool code_written;          // the device holds the entered code
        bool communication_lost;    // __QIR__LASTCOMMUNICATIONSTATUS is not 0
    };
    refkit::Reply silent;
    silent.answered = false;
    refkit::Reply refused;
    refused.response_code = 16;
    const Case cases[] = {
        {"service code, device agrees", 4711, 0, {}, {}, 1, {}, 2, 2, true, false},
        {"customer code, device agrees", 1234, 1234, {}, {}, 0, {}, 1, 1, true, false},
        {"a customer code the host does not know", 1234, 0, {}, {}, 0, 1234, 1, 1, true, false},
        {"the host's customer code, the device has another", 1234, 1234, {}, {}, 3, 5678, 0, 0, true, false},
        {"no reply to the write, device in the administrator state", 1234, 0, silent, {}, 3, {}, 3, 3, false, false},
        {"service code, no reply to the read", 4711, 0, {}, silent, 0, {}, 2, 2, true, true},
        {"other code, no reply to the read", 1234, 0, {}, silent, 3, 1234, 0, 1, true, true},
        {"service code, no reply to the write", 4711, 0, silent, {}, 1, {}, 1, 1, false, false},
        {"service code, write refused", 4711, 0, refused, {}, 1, {}, 1, 1, false, false},
        {"service code, read refused", 4711, 0, {}, refused, 0, {}, 2, 2, true, false},
    };
    for (const Case& c : cases) {
        kit().method_contexts().reset();
        enter_codes(c.entered, c.customer);
        set(u"HMIACCESSCODE", com::Variant::i4(5));
        script().device[u"HMISTATELOCKING"] = com::Variant::i2(static_cast<SHORT>(c.device_state));
        if (c.device_customer) script().device[u"HMIPRIVATECODE"] = com::Variant::i4(*c.device_customer);
        if (c.write) script().replies[175].push_back(*c.write);
        if (c.read) script().replies[174].push_back(*c.read);
        const Lines trace = traced(u"set_locking_state_offline");
        EXPECT_EQ(trace.back(), on(1, "SaveValues() -> 0")) << c.what;
        EXPECT_EQ(number(value(u"HMISTATELOCKING")), c.state) << c.what;
        EXPECT_EQ(number(device_value(u"HMISTATELOCKING")), c.device_state_after) << c.what;
        EXPECT_EQ(device_value(u"HMIACCESSCODE").get().lVal, c.code_written ? static_cast<LONG>(c.entered) : 5)
            << c.what;
        EXPECT_EQ(value(u"__QIR__LASTCOMMUNICATIONSTATUS").get().iVal != 0, c.communication_lost) << c.what;
        EXPECT_EQ(value(u"HMIACCESSCODE_LOCAL").get().lVal, 0) << c.what;
    }
}

// The device answers a code written to it as a device does: its service
// code (the component's own setting) grants 2, its own customer code 1, any
// other code, 0 and an unreadable one included, 0; the service code is
// tested first. The dialogue shows the state, never a code.
TEST_F(AccessCode, TheDeviceGrantsTheStateOfTheCodeItIsSent) {
    struct Case {
        const char* setting;
        com::Variant written;
        std::optional<com::Variant> customer;  // the device's own customer code
        int state;
    };
    const Case cases[] = {
        {"4711", com::Variant::i4(4711), com::Variant::i4(1234), 2},
        {"4711", com::Variant::i4(1234), com::Variant::i4(1234), 1},
        {"4711", com::Variant::i4(4711), com::Variant::i4(4711), 2},
        {"4711", com::Variant::i4(1234), com::Variant::i4(4711), 0},
        {"4711", com::Variant::i4(99), com::Variant::i4(0), 0},
        {"4711", com::Variant::i4(99), {}, 0},
        {"4711", com::Variant::i4(0), com::Variant::i4(0), 0},
        {"4711", com::Variant::i2(1234), com::Variant::r8(1234.0), 1},
        {"4711", com::Variant::r8(4711.0), {}, 2},
        {"4711", com::Variant::text(u"1234"), com::Variant::i4(1234), 0},
        {"4711", com::Variant::i4(1234), com::Variant::text(u"1234"), 0},
        {"0042", com::Variant::i2(42), {}, 2},
        {nullptr, com::Variant::i4(4711), com::Variant::i4(0), 0},
        {"47a1", com::Variant::i4(4711), {}, 0},
        {nullptr, com::Variant::i4(4711), com::Variant::i4(4711), 1},
    };
    kit().method_contexts().hide_values_of({u"HMIACCESSCODE_LOCAL", u"HMIACCESSCODE", u"HMIPRIVATECODE"});
    for (const Case& c : cases) {
        ServiceCode code(c.setting);
        kit().method_contexts().reset();
        kit().values().clear();
        set(u"HMIACCESSCODE", c.written);
        if (c.customer) set(u"HMIPRIVATECODE", *c.customer);
        script().device[u"HMISTATELOCKING"] = com::Variant::i2(3);
        traced(u"send_HMIACCESSCODE");
        const std::string what = std::string(c.setting ? c.setting : "unset") + ", " + text(c.written) + " / " +
                                 (c.customer ? text(*c.customer) : "no customer code");
        EXPECT_EQ(number(device_value(u"HMISTATELOCKING")), c.state) << what;
        EXPECT_FALSE(kit().values().has(u"HMISTATELOCKING")) << what << ": only a read brings it to the host";
        const auto& dialogue = kit().method_contexts().dialogue();
        const std::string granted = "    device: HMISTATELOCKING := " + std::to_string(c.state);
        EXPECT_EQ(std::count(dialogue.begin(), dialogue.end(), granted), 1) << what;
        for (const auto& line : dialogue) EXPECT_EQ(line.find("4711"), std::string::npos) << what << ": " << line;
    }
    kit().method_contexts().hide_values_of({});
}

// As a user enters the customer's code (the README's first run): the device
// takes it, and the state read back from the device is the customer state.
TEST_F(AccessCode, TheCustomersCodeReadsBackAsTheCustomerState) {
    for (const char* setting : {static_cast<const char*>(nullptr), "4711"}) {
        ServiceCode code(setting);
        kit().method_contexts().reset();
        kit().values().clear();
        set(u"HMIACCESSCODE_LOCAL", 1234);
        set(u"HMIPRIVATECODE", 1234);
        traced(u"set_locking_state_offline");
        const std::string what = setting ? setting : "unset";
        EXPECT_EQ(number(value(u"HMISTATELOCKING")), 1) << what;
        const auto& dialogue = kit().method_contexts().dialogue();
        ASSERT_GE(dialogue.size(), 3u) << what;
        EXPECT_EQ(dialogue[dialogue.size() - 3], "    HMISTATELOCKING := 1 (from the device)") << what;
    }
}

// The service access code is passed to no kit call and shows in no
// dialogue line, whatever the device answers; an entered code shows only
// where the dialogue is asked to hide nothing.
TEST_F(AccessCode, TheServiceCodeShowsNowhere) {
    ServiceCode code("4711");
    kit().method_contexts().hide_values_of({u"HMIACCESSCODE_LOCAL", u"HMIACCESSCODE", u"HMIPRIVATECODE"});
    for (double entered : {1234.0, 4711.0}) {
        for (bool answers : {true, false}) {
            kit().method_contexts().reset();
            enter_codes(entered, 1234);
            script().reply.answered = answers;
            const Lines trace = traced(u"set_locking_state_offline");
            if (entered != 4711.0) {
                for (const auto& line : trace) EXPECT_EQ(line.find("4711"), std::string::npos) << line;
            }
            const auto& dialogue = kit().method_contexts().dialogue();
            ASSERT_FALSE(dialogue.empty());
            for (const auto& line : dialogue) {
                EXPECT_EQ(line.find("4711"), std::string::npos) << line;
                EXPECT_EQ(line.find("1234"), std::string::npos) << line;
            }
            for (const auto& text : kit().error_log().texts())
                EXPECT_EQ(com::utf8(text).find("4711"), std::string::npos);
        }
    }
    kit().method_contexts().hide_values_of({});
}

}  // namespace
