// The configuration-change reset (with and without a response to show), the
// status header update under the device and communication status, the edit
// notice and the action value, call for call.
#include <algorithm>

#include "tests/description/methods_support.h"

namespace {

using namespace methods_tests;

// Adds nothing to Methods; bodies run through its run and traced, with the device seeded afresh
// unless reseed_device is off.
class Notices : public Methods {};

// The shared prefix of every __QIR__ResetCCFMethod run: one array of size 3, the context, the four
// handling settings, the send of 38 with that array, and a check that does not abort. What follows
// depends on the reply.
Lines reset_start() {
    return arrays({{1, 3}}) + opening("__QIR__ResetCCFMethod") +
           Lines{on(1, "SetErrorHandlingA(0)"),
                 on(1, "SetErrorHandlingB(0)"),
                 on(1, "SetStatusHandlingA(255, 0)"),
                 on(1, "SetStatusHandlingB(255, 0)"),
                 on(1, "Send(38, DDLocalCharArray#1) -> 0"),
                 check(false)};
}

// With response code 0 the body reads element 0 once, gets 0 and shows nothing.
TEST_F(Notices, ResetShowsANonZeroResponseByte) {
    script().reply.device_status = 0x40;
    EXPECT_EQ(traced(u"__QIR__ResetCCFMethod"),
              reset_start() + Lines{"DDLocalCharArray#1: IDDLocalCharArray.Element(0) -> 0"});

    // With 16, element 0 is read twice, then DisplayResponseStatus(38, 16) runs and another check
    // follows.
    script().reply.response_code = 16;
    const Lines expected = reset_start() + Lines{"DDLocalCharArray#1: IDDLocalCharArray.Element(0) -> 16",
                                                 "DDLocalCharArray#1: IDDLocalCharArray.Element(0) -> 16",
                                                 on(1, "DisplayResponseStatus(38, 16)"), check(false)};
    EXPECT_EQ(traced(u"__QIR__ResetCCFMethod"), expected);

    // The byte is read unsigned.
    script().reply.response_code = 0xFF;
    const Lines trace = traced(u"__QIR__ResetCCFMethod");
    // size() - 2 is the display line, because the last line is its check; 0xFF shows as 255, not
    // -1.
    EXPECT_EQ(trace[trace.size() - 2], on(1, "DisplayResponseStatus(38, 255)"));

    // Aborted after the send: no response is shown.
    script().reply.response_code = 16;
    // Aborted at the check after the send: the empty abort list ends the run, and no display is
    // made.
    script().aborted_from = 1;
    const Lines aborted = traced(u"__QIR__ResetCCFMethod");
    EXPECT_EQ(aborted.back(), "DDReferenceList#1: IDDReferenceList.Count -> 0");
    EXPECT_EQ(std::count(aborted.begin(), aborted.end(), on(1, "DisplayResponseStatus(38, 16)")), 0);
}

// Command 38 clears the device's configuration-changed bit and nothing
// else; the reply brings the device's status to the host. Without a reply
// nothing changes but the last communication status.
TEST_F(Notices, ResetClearsTheConfigurationChangedBit) {
    // Both reset methods, each with and without a reply.
    for (const char16_t* method : {u"reset_config_change_flag", u"__QIR__ResetCCFMethod"}) {
        for (bool answers : {true, false}) {
            kit().method_contexts().reset();
            set(u"device_status", 0x40 | 0x10);
            set(u"__QIR__LASTCOMMUNICATIONSTATUS", 0);
            script().reply.answered = answers;
            traced(method);
            const std::string what = com::utf8(method) + (answers ? "" : ", no reply");
            // 0x40 | 0x10 = 0x50. An answered reset leaves 0x10, so only 0x40 is cleared. Without
            // a reply, both device and host keep 0x50.
            EXPECT_EQ(device_value(u"device_status").get().iVal, answers ? 0x10 : 0x50) << what;
            EXPECT_EQ(value(u"device_status").get().iVal, answers ? 0x10 : 0x50) << what;
            // The last communication status becomes non-zero only when no reply came.
            EXPECT_EQ(value(u"__QIR__LASTCOMMUNICATIONSTATUS").get().iVal != 0, !answers) << what;
        }
    }
    // The reply's status bytes reach the status array whole.
    kit().method_contexts().reset();
    set(u"device_status", 0x40);
    // Response code 7 is shown by the display, and device_status stays 0x40.
    script().reply.response_code = 7;
    const Lines trace = traced(u"__QIR__ResetCCFMethod");
    EXPECT_EQ(trace[trace.size() - 2], on(1, "DisplayResponseStatus(38, 7)"));
    EXPECT_EQ(device_value(u"device_status").get().iVal, 0x40) << "a refused command changes nothing";
}

// A write that the device takes sets its configuration-changed bit, and
// the reply brings it to the host; reset_config_change_flag, run next on the
// same device, clears it. A read, a refused write or a write without a reply
// leave the bit as it was; the other bits stay.
TEST_F(Notices, AWriteSetsTheBitThatTheResetClears) {
    refkit::Reply silent;
    silent.answered = false;
    refkit::Reply refused;
    refused.response_code = 7;
    struct Case {
        const char16_t* method;
        refkit::Reply reply;
        bool sets;
    };
    // Three accepted writes that set the bit, two reads, one refused write and one write without a
    // reply.
    const Case cases[] = {
        {u"send_CURROUTPADJSEL1", {}, true},      {u"send_PROCPARAPIPESTANDARD2", {}, true},
        {u"send_HMIACCESSCODE", {}, true},        {u"rd_HMISTATELOCKING", {}, false},
        {u"rd_PROCPARALINERMATERIAL1", {}, false}, {u"send_CURROUTPADJSEL1", refused, false},
        {u"send_CURROUTPADJSEL1", silent, false},
    };
    reseed_device = false;
    for (const Case& c : cases) {
        kit().method_contexts().reset();
        set(u"device_status", 0x10);
        // Seeded by hand once per case, after device_status is set to 0x10.
        kit().method_contexts().seed_device();
        script().reply = c.reply;
        traced(c.method);
        const std::string what = com::utf8(c.method) + (c.reply.answered ? "" : ", no reply") +
                                 (c.reply.response_code ? ", refused" : "");
        // 0x50 = 0x10 | 0x40: the set bit is added to the seeded 0x10.
        const int status = c.sets ? 0x50 : 0x10;
        EXPECT_EQ(device_value(u"device_status").get().iVal, status) << what;
        EXPECT_EQ(value(u"device_status").get().iVal, status) << what;
        const auto& dialogue = kit().method_contexts().dialogue();
        ASSERT_GE(dialogue.size(), 3u) << what;
        // The third line of the device dialogue reports the status after the case's send, or that
        // no reply came.
        EXPECT_NE(dialogue[2].find(c.reply.answered ? (c.sets ? "device status 0x50" : "device status 0x10") : "no reply"),
                  std::string::npos)
            << what << ": " << dialogue[2];

        script().reply = {};
        traced(u"reset_config_change_flag");
        EXPECT_EQ(device_value(u"device_status").get().iVal, 0x10) << what;
        EXPECT_EQ(value(u"device_status").get().iVal, 0x10) << what;
        // The last dialogue line is the clear, and the line before it reports the reset's send
        // with code 0 and status 0x10.
        EXPECT_EQ(dialogue.back(), "    device: configuration-changed bit cleared") << what;
        EXPECT_NE(dialogue[dialogue.size() - 2].find("send 38: response code 0, device status 0x10"),
                  std::string::npos)
            << what;
    }
    reseed_device = true;

    // An index that selects no parameter: the write is refused and sets nothing.
    kit().method_contexts().reset();
    set(u"device_status", 0);
    set(u"varIdx11", 619);
    // The context is created directly and sends 175 with varIdx11 = 619, without running a body.
    com::Ptr<IDDBuiltins> context;
    com::Bstr name(u"send_HMIACCESSCODE");
    ASSERT_EQ(kit().component_model().CreateMethodContext(item(u"send_HMIACCESSCODE"), name.get(), context.put()),
              S_OK);
    LONG result = -1;
    ASSERT_EQ(context->SendCommand(175, &result), S_OK);
    // The host store gets response code 2, and device_status stays 0.
    EXPECT_EQ(value(u"response_code").get().iVal, 2);
    EXPECT_EQ(device_value(u"device_status").get().iVal, 0);
}

TEST_F(Notices, ResetConfigChangeFlagSendsOnly) {
    // The result 7 is passed through as SendCommand's return, and response code 16 triggers no
    // display here.
    script().reply.response_code = 16;
    script().reply.result = 7;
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
    // State 1 comes from device bit 0x01, from 0x80, or from a non-zero last communication status,
    // -1 included. When the device status decides alone, the communication status is never read.
    const Case cases[] = {
        {0x40, 0, true, 0}, {0x40 | 0x01, 0, false, 1}, {0, 5, true, 1}, {0x80, 5, false, 1},
        {0, 0, true, 0},    {0x40, -1, true, 1},
    };
    for (const Case& c : cases) {
        set(u"device_status", c.device);
        set(u"__QIR__LASTCOMMUNICATIONSTATUS", c.communication);
        // header_state is first set to 0 and set to 1 only when the state is 1, then copied into
        // header_status and saved.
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
        // header_status ends as VT_I2 holding the state.
        EXPECT_EQ(value(u"header_status").type(), VT_I2);
        EXPECT_EQ(value(u"header_status").get().iVal, c.state);
    }
}

TEST_F(Notices, UpdateNoticeAndActionValue) {
    // give_update_notice only opens its context; SetFloatValToZero makes one call besides its
    // opening.
    EXPECT_EQ(traced(u"give_update_notice"), opening("give_update_notice"));
    const Lines action = opening("SetFloatValToZero") + Lines{on(1, "SetActionFloatValue(0) -> 0")};
    EXPECT_EQ(traced(u"SetFloatValToZero"), action);
}

}  // namespace
