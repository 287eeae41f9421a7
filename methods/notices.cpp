/*
 * Defines five device-method bodies and their attribute builders. Each body opens a Run on its
 * method context and then takes at most a few steps: the update notice takes none,
 * SetFloatValToZero sets the action value to 0.0, two bodies send command 38, and
 * header_status_update folds the device status and the last communication status into header_state
 * and header_status. Each MethodAttrs_ builder sets the label, help or class of the body with the
 * same suffix.
 */
#include "methods/notices.h"

#include "hart/joined_text.h"
#include "methods/attributes.h"
#include "methods/run.h"

namespace methods {

namespace {

// HART command 38, reset_configuration_change_flag.
constexpr SHORT reset_configuration_change_flag = 38;
// Every device status bit but the configuration-changed bit (0x40).
constexpr LONG status_bits_but_configuration_changed = 0xBF;

}  // namespace

void MethodBody_give_update_notice(IKernel* kernel, IComponentModel* model, BSTR name, IDDItem* obj, bool inAbort) {
    // Constructing the Run is the whole body: it creates the method context, and nothing further
    // is sent or assigned.
    const Run run(kernel, model, name, obj, inAbort);
}

void MethodAttrs_give_update_notice(frame::Method& m) {
    m.help(u"Note to the operator that this information must be sent before further editing.");
    m.label(u"Edit Notice");
}

void MethodBody_SetFloatValToZero(IKernel* kernel, IComponentModel* model, BSTR name, IDDItem* obj, bool inAbort) {
    Run run(kernel, model, name, obj, inAbort);
    run.set_action_float_value(0.0);
}

void MethodAttrs_SetFloatValToZero(frame::Method& m) {
    label_and_class(m, u"SetFloatValToZero", method_class::action);
}

void MethodBody_reset_config_change_flag(IKernel* kernel, IComponentModel* model, BSTR name, IDDItem* obj,
                                         bool inAbort) {
    Run run(kernel, model, name, obj, inAbort);
    // The abort-check answer is dropped because no step follows the send.
    static_cast<void>(run.send_command(reset_configuration_change_flag));
}

void MethodAttrs_reset_config_change_flag(frame::Method& m) {
    label_and_class(m, u"|en|Rst conf chgd flag", method_class::action);
}

void MethodBody___QIR__ResetCCFMethod(IKernel* kernel, IComponentModel* model, BSTR name, IDDItem* obj, bool inAbort) {
    Run run(kernel, model, name, obj, inAbort, status_local);
    run.reset_handling();
    // A false result means the run was aborted and its abort methods have run, so the status byte
    // is not read.
    if (!run.send_with_status(reset_configuration_change_flag)) return;
    if (run.status_byte() != 0)
        static_cast<void>(run.display_response_status(reset_configuration_change_flag, run.status_byte()));
}

void MethodAttrs___QIR__ResetCCFMethod(frame::Method& m) {
    constexpr hart::JoinedText label{
        u"|en|Clear Configuration Changed Flag", {}, u"|de|Löschen des Konfigurationsmerkers"};
    m.label(label.joined());
    m.help(
        u"|en|Clear the Configuration Changed Flag of the device. It has to be cleared manually.|de|Zurücksetzen "
        u"des Konfigurationsmerkers (Configuration Changed Flag). Es muss vom Anwender manuell zurückgesetzt werden.");
    m.method_class(method_class::reserved);
}

void MethodBody_header_status_update(IKernel* kernel, IComponentModel* model, BSTR name, IDDItem* obj, bool inAbort) {
    Run run(kernel, model, name, obj, inAbort);
    const LONG status = run.integer_var_value(u"device_status");
    run.assign_integer(u"header_state", 0);
    // Any bit but 0x40 sets the state. Status 0x41 masks to 0x01 and gives state 1, while status
    // 0x40 masks to 0 and leaves the choice to the last communication status.
    if ((status & status_bits_but_configuration_changed) > 0) {
        run.assign_integer(u"header_state", 1);
    } else if (run.integer_var_value(u"__QIR__LASTCOMMUNICATIONSTATUS") != 0) {
        run.assign_integer(u"header_state", 1);
    }
    // header_status takes the final header_state before save_values is called.
    run.assign_variable(u"header_status", u"header_state");
    run.save_values();
}

void MethodAttrs_header_status_update(frame::Method& m) {
    label_and_class(m, u"Updates header Status", method_class::header);
}

}  // namespace methods
