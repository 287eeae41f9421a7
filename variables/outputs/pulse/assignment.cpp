/*
 * Builds the entry lists of the frequency and the pulse assignments, and finds which quantity code
 * a value holds. Both lists start from the same base: OFF, then the volume flows, with each block
 * offered only while its channels are on. The frequency list then appends the velocity quantities;
 * the pulse list stops at the base. Each list is built once, on first call, into a function-local
 * static.
 */
#include "variables/outputs/pulse/assignment.h"

#include "com/compare.h"

namespace pulse_outputs {

namespace {

frame::Enumeration::Entry quantity(SHORT code) {
    return {code, assign_text(code)};
}

// OFF, then the volume flows: channel 1, channel 2, both channels.
frame::Enumeration volume_flows() {
    return frame::Enumeration()
        .entry(assign_off, assign_off_text)
        .when(channel_1_on, {quantity(29)})
        .when(channel_2_on, {quantity(30)})
        .when(both_channels_on, {quantity(31), quantity(32), quantity(33)});
}

// Wraps the code as an i2 variant and matches only when the generic comparison reports equal.
bool equals(const com::Variant& value, SHORT code) {
    return com::compare(value.get(), com::Variant::i2(code).get()) == com::Order::equal;
}

}  // namespace

const frame::Enumeration& frequency_assignment_entries() {
    // After the volume flows it appends 39, 40, 41, then 48, 49, 50, each under the condition for
    // its own channels.
    static const frame::Enumeration entries = volume_flows()
                                                  .when(channel_1_on, {quantity(39)})
                                                  .when(channel_2_on, {quantity(40)})
                                                  .when(both_channels_on, {quantity(41)})
                                                  .when(channel_1_on, {quantity(48)})
                                                  .when(channel_2_on, {quantity(49)})
                                                  .when(both_channels_on, {quantity(50)});
    return entries;
}

const frame::Enumeration& pulse_assignment_entries() {
    static const frame::Enumeration entries = volume_flows();
    return entries;
}

// Walks assign_codes in ascending order and returns the first match, or null when none matches.
// With pulse_only set, codes the pulse assignment lacks are skipped, so a value of 39 gives null.
const PulseFreqAssignCode* matching_assign_code(const com::Variant& value, bool pulse_only) {
    for (const PulseFreqAssignCode& c : assign_codes) {
        if (pulse_only && !c.pulse) continue;
        if (equals(value, c.code)) return &c;
    }
    return nullptr;
}

}  // namespace pulse_outputs
