// The configuration-change reset (with and without a response to show), the
// status header update under the device and communication status, the edit
// notice and the action value, call for call.
#include <algorithm>

#include "tests/description/methods_support.h"

namespace {

using namespace methods_tests;

class Notices : public Methods {};

Lines reset_start() {
    return arrays({{1, 3}}) + opening("__QIR__ResetCCFMethod") +
           Lines{on(1, "SetErrorHandlingA(0)"),
                 on(1, "SetErrorHandlingB(0)"),
                 on(1, "SetStatusHandlingA(255, 0)"),
                 on(1, "SetStatusHandlingB(255, 0)"),
                 on(1, "Send(38, DDLocalCharArray#1) -> 0"),
                 check(false)};
}

TEST_F(Notices, ResetShowsANonZeroResponseByte) {
    script().status = {0, 0x40, 0};
    EXPECT_EQ(traced(u"__QIR__ResetCCFMethod"),
              reset_start() + Lines{"DDLocalCharArray#1: IDDLocalCharArray.Element(0) -> 0"});

    script().status = {16, 0x40};
    const Lines expected = reset_start() + Lines{"DDLocalCharArray#1: IDDLocalCharArray.Element(0) -> 16",
                                                 "DDLocalCharArray#1: IDDLocalCharArray.Element(0) -> 16",
                                                 on(1, "DisplayResponseStatus(38, 16)"), check(false)};
    EXPECT_EQ(traced(u"__QIR__ResetCCFMethod"), expected);

    // The byte is read unsigned.
    script().status = {0xFF};
    const Lines trace = traced(u"__QIR__ResetCCFMethod");
    EXPECT_EQ(trace[trace.size() - 2], on(1, "DisplayResponseStatus(38, 255)"));

    // Aborted after the send: no response is shown.
    script().status = {16};
    script().aborted_from = 1;
    const Lines aborted = traced(u"__QIR__ResetCCFMethod");
    EXPECT_EQ(aborted.back(), "DDReferenceList#1: IDDReferenceList.Count -> 0");
    EXPECT_EQ(std::count(aborted.begin(), aborted.end(), on(1, "DisplayResponseStatus(38, 16)")), 0);
}

TEST_F(Notices, ResetConfigChangeFlagSendsOnly) {
    script().status = {16};
    script().send_result = 7;
    const Lines expected = opening("reset_config_change_flag") + Lines{on(1, "SendCommand(38) -> 7"), check(false)};
    EXPECT_EQ(traced(u"reset_config_change_flag"), expected);
}

TEST_F(Notices, HeaderStatusFromTheDeviceAndTheLastCommunication) {
    struct Case {
        int device;
        int communication;
        bool reads_communication;
        int state;
    };
    const Case cases[] = {
        {0x40, 0, true, 0}, {0x40 | 0x01, 0, false, 1}, {0, 5, true, 1}, {0x80, 5, false, 1},
        {0, 0, true, 0},    {0x40, -1, true, 1},
    };
    for (const Case& c : cases) {
        set(u"device_status", c.device);
        set(u"__QIR__LASTCOMMUNICATIONSTATUS", c.communication);
        Lines expected = opening("header_status_update") +
                         Lines{on(1, "IntegerVarValue(\"device_status\") -> " + std::to_string(c.device)),
                               on(1, "AssignInteger(\"header_state\", 0) -> true")};
        if (c.reads_communication)
            expected.push_back(
                on(1, "IntegerVarValue(\"__QIR__LASTCOMMUNICATIONSTATUS\") -> " + std::to_string(c.communication)));
        if (c.state) expected.push_back(on(1, "AssignInteger(\"header_state\", 1) -> true"));
        expected = expected + Lines{on(1, "AssignVariable(\"header_status\", \"header_state\") -> true"),
                                    on(1, "SaveValues() -> 0")};
        EXPECT_EQ(traced(u"header_status_update"), expected) << c.device << " / " << c.communication;
        EXPECT_EQ(value(u"header_status").type(), VT_I2);
        EXPECT_EQ(value(u"header_status").get().iVal, c.state);
    }
}

TEST_F(Notices, UpdateNoticeAndActionValue) {
    EXPECT_EQ(traced(u"give_update_notice"), opening("give_update_notice"));
    const Lines action = opening("SetFloatValToZero") + Lines{on(1, "SetActionFloatValue(0) -> 0")};
    EXPECT_EQ(traced(u"SetFloatValToZero"), action);
}

}  // namespace
