// Update notice, configuration-change reset, status header and the action
// value: give_update_notice (opens its context only), reset_config_change_flag
// and __QIR__ResetCCFMethod (command 38; the latter shows a non-zero
// response), header_status_update (condenses the device status and the last
// communication status into header_state and header_status) and
// SetFloatValToZero.
#pragma once

#include "frame/method.h"
#include "hart/commands.h"
#include "hart/joined_text.h"
#include "hart/status.h"
#include "kit/kit.h"
#include "methods/attributes.h"
#include "methods/run.h"

namespace methods {

namespace detail {

// The number comes from the standard command table rather than a literal, so both reset bodies
// send the same command.
inline constexpr SHORT reset_configuration_change_flag = hart::standard::reset_configuration_change_flag.number;

}  // namespace detail

inline void MethodBody_give_update_notice(IKernel* kernel, IComponentModel* model, BSTR name, IDDItem* obj,
                                          bool inAbort) {
    // With no_locals the opening makes no character arrays, so creating the method context is the
    // body's only effect.
    const Run<no_locals> run(kernel, model, name, obj, inAbort);
}

// Help first, then label; no class.
inline void MethodAttrs_give_update_notice(frame::Method& m) {
    m.help(u"Note to the operator that this information must be sent before further editing.");
    m.label(u"Edit Notice");
}

inline void MethodBody_SetFloatValToZero(IKernel* kernel, IComponentModel* model, BSTR name, IDDItem* obj,
                                         bool inAbort) {
    Run<no_locals> run(kernel, model, name, obj, inAbort);
    run.set_action_float_value(0.0);
}

inline void MethodAttrs_SetFloatValToZero(frame::Method& m) {
    label_and_class(m, u"SetFloatValToZero", method_class::action);
}

inline void MethodBody_reset_config_change_flag(IKernel* kernel, IComponentModel* model, BSTR name, IDDItem* obj,
                                                bool inAbort) {
    Run<no_locals> run(kernel, model, name, obj, inAbort);
    // The abort check's answer is discarded since nothing follows the send.
    static_cast<void>(run.send_command(detail::reset_configuration_change_flag));
}

inline void MethodAttrs_reset_config_change_flag(frame::Method& m) {
    label_and_class(m, u"|en|Rst conf chgd flag", method_class::action);
}

inline void MethodBody___QIR__ResetCCFMethod(IKernel* kernel, IComponentModel* model, BSTR name, IDDItem* obj,
                                             bool inAbort) {
    // status_local gives the Run the three-byte status array, which send_with_status and
    // status_byte require at compile time.
    Run<status_local> run(kernel, model, name, obj, inAbort);
    run.reset_handling();
    if (!run.send_with_status(detail::reset_configuration_change_flag)) return;
    // Only a non-zero first status byte is passed to DisplayResponseStatus; a zero byte ends the
    // body without it.
    if (run.status_byte() != 0)
        static_cast<void>(run.display_response_status(detail::reset_configuration_change_flag, run.status_byte()));
}

inline void MethodAttrs___QIR__ResetCCFMethod(frame::Method& m) {
    // The label joins an English text, an empty middle entry and a German text, in that order.
    constexpr hart::JoinedText label{
        u"|en|Clear Configuration Changed Flag", {}, u"|de|Löschen des Konfigurationsmerkers"};
    m.label(label.joined());
    m.help(
        u"|en|Clear the Configuration Changed Flag of the device. It has to be cleared manually.|de|Zurücksetzen "
        u"des Konfigurationsmerkers (Configuration Changed Flag). Es muss vom Anwender manuell zurückgesetzt werden.");
    // Unlike the other builders here, this one sets label, help and class separately instead of
    // through label_and_class.
    m.method_class(method_class::reserved);
}

inline void MethodBody_header_status_update(IKernel* kernel, IComponentModel* model, BSTR name, IDDItem* obj,
                                            bool inAbort) {
    Run<no_locals> run(kernel, model, name, obj, inAbort);
    // integer_var_value returns a SHORT, which is widened here to LONG before masking.
    const LONG status = run.integer_var_value(var<u"device_status">);
    run.assign_integer(var<u"header_state">, 0);
    // Any device status bit other than configuration-changed sets header_state to 1. Only when
    // none is set does the last communication status decide.
    if ((status & hart::device_status_but_configuration_changed) > 0) {
        run.assign_integer(var<u"header_state">, 1);
    } else if (run.integer_var_value(var<u"__QIR__LASTCOMMUNICATIONSTATUS">) != 0) {
        run.assign_integer(var<u"header_state">, 1);
    }
    // header_status ends up 0 only when neither check raised header_state.
    run.assign_variable(var<u"header_status">, var<u"header_state">);
    run.save_values();
}

inline void MethodAttrs_header_status_update(frame::Method& m) {
    label_and_class(m, u"Updates header Status", method_class::header);
}

}  // namespace methods
