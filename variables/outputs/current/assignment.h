// The assignment and the terminal number of each current output.
#pragma once

#include "frame/texts.h"
#include "frame/variable.h"
#include "hart/device_model.h"
#include "hart/lock_rules.h"
#include "variables/outputs/current/validity.h"

namespace current_outputs {

// The quantities an output can carry, by assignment code.
struct Quantity {
    // The codes fall into groups: volume flow 30 to 34, sound velocity 40 to 42, flow velocity 49
    // to 51, delta T 54 and 55, transit time 56 and 57. The unit of the scale values is picked by
    // these same groups, so a new code also needs a place in that unit choice. Only off takes its
    // value from the device model.
    enum : LONG {
        off = device_model::assignment_off,
        volume_flow_ch1 = 30,
        volume_flow_ch2 = 31,
        volume_flow_avg = 32,
        volume_flow_sum = 33,
        volume_flow_diff = 34,
        sound_velocity_ch1 = 40,
        sound_velocity_ch2 = 41,
        sound_velocity_avg = 42,
        flow_velocity_ch1 = 49,
        flow_velocity_ch2 = 50,
        flow_velocity_avg = 51,
        delta_t_ch1 = 54,
        delta_t_ch2 = 55,
        transit_time_ch1 = 56,
        transit_time_ch2 = 57,
    };
};

namespace detail {

// The quantities an output can carry: those of the channels that are on, the
// time values of a channel only at the service access state.
inline const frame::Enumeration& assignment_entries() {
    using device_model::both_channels_on;
    using device_model::channel_on;
    namespace texts = frame::texts;
    // One list, built on the first call and shared by every output's assignment variable. Off
    // comes first, then each quantity group as channel 1, channel 2, then the two-channel forms.
    // For example, with only channel 1 on and no service access, the list reads off, volume flow
    // CH1, sound velocity CH1 and flow velocity CH1; at service access, delta T CH1 and transit
    // time CH1 follow.
    static const frame::Enumeration entries =
        frame::Enumeration()
            .entry(Quantity::off, texts::off)
            .when(channel_on<1>, {{Quantity::volume_flow_ch1, texts::volume_flow_ch1}})
            .when(channel_on<2>, {{Quantity::volume_flow_ch2, texts::volume_flow_ch2}})
            .when(both_channels_on,
                  {
                      {Quantity::volume_flow_avg, texts::volume_flow_avg},
                      {Quantity::volume_flow_sum, texts::volume_flow_sum},
                      {Quantity::volume_flow_diff, texts::volume_flow_diff},
                  })
            .when(channel_on<1>, {{Quantity::sound_velocity_ch1, texts::sound_velocity_ch1}})
            .when(channel_on<2>, {{Quantity::sound_velocity_ch2, texts::sound_velocity_ch2}})
            .when(both_channels_on, {{Quantity::sound_velocity_avg, texts::sound_velocity_avg}})
            .when(channel_on<1>, {{Quantity::flow_velocity_ch1, texts::flow_velocity_ch1}})
            .when(channel_on<2>, {{Quantity::flow_velocity_ch2, texts::flow_velocity_ch2}})
            .when(both_channels_on, {{Quantity::flow_velocity_avg, texts::flow_velocity_avg}})
            .when(channel_on<1> && service_access,
                  {{Quantity::delta_t_ch1,
                    u"|en|DELTA T      CH1|de|DELTA T       K1|fr|DELTA T      CH1|it|DELTA T      CH1"}})
            .when(channel_on<2> && service_access,
                  {{Quantity::delta_t_ch2,
                    u"|en|DELTA T      CH2|de|DELTA T       K2|fr|DELTA T      CH2|it|DELTA T      CH2"}})
            .when(channel_on<1> && service_access,
                  {{Quantity::transit_time_ch1,
                    u"|en|ACT.T.TIME   CH1|de|GEM.LAUFZEIT  K1|fr|T.TRANS.INST.CH1|it|TEMPOTRANSATTCH1"}})
            .when(channel_on<2> && service_access,
                  {{Quantity::transit_time_ch2,
                    u"|en|ACT.T.TIME   CH2|de|GEM.LAUFZEIT  K2|fr|T.TRANS.INST.CH2|it|TEMPOTRANSATTCH2"}});
    // The reference points at the static, so it stays valid for the whole run.
    return entries;
}

}  // namespace detail

// One setter serves all three assignment variables; the table gates each of them by its own
// output's fitted rule. The update notice runs after every edit of the assignment.
inline void VarAttrs_CURROUTPASSIGN(frame::Variable& v) {
    v.classes({2});
    v.label(u"|en|ASSIGN CURRENT|de|ZUORDNUNG STROM|fr|AFFECT.SOR.COUR.|it|ASSEGN. CORRENTE");
    v.handling(device_model::LockRule);
    v.post_edit_actions({u"give_update_notice"});
    v.enum_type(1, detail::assignment_entries());
}

// Read-only, and the same for every output; the pair shown comes from the shared terminal_pairs
// list.
inline void VarAttrs_CURROUTPTERMINALNO(frame::Variable& v) {
    v.classes({2});
    v.label(frame::texts::terminal_number);
    v.handling(frame::ReadOnly);
    v.enum_type(1, frame::texts::terminal_pairs);
}

}  // namespace current_outputs
