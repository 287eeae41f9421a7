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
// device gives), a reply without the read or no reply at all keeps it.
TEST_F(AccessCode, TheDevicesReadBackReplacesTheGrantedState) {
    ServiceCode code("4711");
    struct Case {
        const char* what;
        double entered;
        std::optional<refkit::Reply> write, read;
        int device_state;
        long state;               // HMISTATELOCKING after the run
        bool code_written;        // the device holds the entered code
        bool communication_lost;  // __QIR__LASTCOMMUNICATIONSTATUS is not 0
    };
    refkit::Reply silent;
    silent.answered = false;
    refkit::Reply refused;
    refused.response_code = 16;
    const Case cases[] = {
        {"service code, device agrees", 4711, {}, {}, 2, 2, true, false},
        {"service code, device says locked", 4711, {}, {}, 0, 0, true, false},
        {"other code, device says administrator", 1234, {}, {}, 3, 3, true, false},
        {"service code, no reply to the read", 4711, {}, silent, 0, 2, true, true},
        {"other code, no reply to the read", 1234, {}, silent, 3, 0, true, true},
        {"service code, no reply to the write", 4711, silent, {}, 1, 1, false, false},
        {"service code, write refused", 4711, refused, {}, 1, 1, false, false},
        {"service code, read refused", 4711, {}, refused, 0, 2, true, false},
    };
    for (const Case& c : cases) {
        kit().method_contexts().reset();
        enter_codes(c.entered, 0);
        set(u"HMIACCESSCODE", com::Variant::i4(5));
        script().device[u"HMISTATELOCKING"] = com::Variant::i2(static_cast<SHORT>(c.device_state));
        if (c.write) script().replies[175].push_back(*c.write);
        if (c.read) script().replies[174].push_back(*c.read);
        const Lines trace = traced(u"set_locking_state_offline");
        EXPECT_EQ(trace.back(), on(1, "SaveValues() -> 0")) << c.what;
        const VARIANT& v = value(u"HMISTATELOCKING").get();
        const long state = v.vt == VT_I2 ? v.iVal : v.vt == VT_I4 ? v.lVal : -99;
        EXPECT_EQ(state, c.state) << c.what;
        EXPECT_EQ(device_value(u"HMIACCESSCODE").get().lVal, c.code_written ? static_cast<LONG>(c.entered) : 5)
            << c.what;
        EXPECT_EQ(value(u"__QIR__LASTCOMMUNICATIONSTATUS").get().iVal != 0, c.communication_lost) << c.what;
        EXPECT_EQ(value(u"HMIACCESSCODE_LOCAL").get().lVal, 0) << c.what;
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
