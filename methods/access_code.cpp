/*
 * Runs on an entered access code: sets the access state the code gives, writes the code to the
 * device, reads the device's access state back, then empties the field and saves the values.
 */
#include "methods/access_code.h"

#include "frame/settings.h"
#include "methods/run.h"
#include "methods/transfers.h"

namespace methods {

namespace {

constexpr Name entered_code = u"HMIACCESSCODE_LOCAL";
constexpr Name access_state = u"HMISTATELOCKING";

// Whether an entered code is the service code. Without a (well-formed)
// setting no code is.
bool is_service_code(LONG code) {
    const std::optional<int> service = frame::service_access_code();
    return service && code == *service;
}

}  // namespace

void MethodBody_set_locking_state_offline(IKernel* kernel, IComponentModel* model, BSTR name, IDDItem* obj,
                                          bool inAbort) {
    Run run(kernel, model, name, obj, inAbort);
    // An empty (zero) field changes nothing and sends nothing.
    if (run.long_value(entered_code) == 0) return;

    // The service check comes first, so a customer code equal to the service code still gives
    // state 2.
    if (is_service_code(run.long_value(entered_code))) {
        run.assign_long(access_state, 2);
    } else {
        const LONG code = run.long_value(entered_code);
        const LONG customer = run.long_value(u"HMIPRIVATECODE");
        run.assign_long(access_state, code == customer ? 1 : 0);
    }
    run.assign_long(u"HMIACCESSCODE", run.long_value(entered_code));

    run.assign_long(u"varIdx11", access_code_parameter);
    // A failed transfer returns at once: the field keeps the entered code and nothing is saved.
    if (!run.send_command(write_table1)) return;
    run.assign_long(u"varIdx11", access_state_parameter);
    if (!run.send_command(read_table1)) return;

    run.assign_long(entered_code, 0);
    run.save_values();
}

void MethodAttrs_set_locking_state_offline(frame::Method&) {}

}  // namespace methods
