// The access-code method: the post-edit action of the code field
// HMIACCESSCODE_LOCAL. It sets the access state that the entered code gives
// (the service code, a setting of this component, gives 2; the customer's
// own code 1; any other code 0), writes the code to the device, reads the
// device's access state back and empties the field. (The single transfers of
// the access code and the access state are parameter transfers.)
#pragma once

#include <optional>

#include "frame/method.h"
#include "frame/settings.h"
#include "hart/device_model.h"
#include "kit/kit.h"
#include "methods/run.h"
#include "methods/transfers.h"

namespace methods {

namespace detail {

inline constexpr Var entered_code = var<u"HMIACCESSCODE_LOCAL">;

// Whether an entered code is the service code. Without a (well-formed)
// setting no code is.
inline bool is_service_code(LONG code) {
    const std::optional<int> service = frame::service_access_code();
    return service && code == *service;
}

}  // namespace detail

inline void MethodBody_set_locking_state_offline(IKernel* kernel, IComponentModel* model, BSTR name, IDDItem* obj,
                                                 bool inAbort) {
    using device_model::Access;
    constexpr Var access_state = var_named<device_model::access_state.name>;
    Run<no_locals> run(kernel, model, name, obj, inAbort);
    if (run.long_value(detail::entered_code) == 0) return;

    if (detail::is_service_code(run.long_value(detail::entered_code))) {
        run.assign_long(access_state, Access::service);
    } else {
        const LONG code = run.long_value(detail::entered_code);
        const LONG customer = run.long_value(var<u"HMIPRIVATECODE">);
        run.assign_long(access_state, code == customer ? Access::customer : Access::locked);
    }
    run.assign_long(var<u"HMIACCESSCODE">, run.long_value(detail::entered_code));

    // The code to the device, then the access state back: the transfers'
    // parameters and commands, the index set with AssignLong.
    for (const Transfer& t : {send_HMIACCESSCODE, rd_HMISTATELOCKING}) {
        run.assign_long(detail::index_variable(t.command), t.parameter);
        if (!run.send_command(t.command)) return;
    }

    run.assign_long(detail::entered_code, 0);
    run.save_values();
}

// No label, help or class: the object is left as it came.
inline void MethodAttrs_set_locking_state_offline(frame::Method&) {}

}  // namespace methods
