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

}  // namespace
