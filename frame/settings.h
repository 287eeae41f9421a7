// The component's one setting: the service access code that the access-code
// method compares an entered code with. It comes from the environment
// variable QIRMVS_SERVICE_ACCESS_CODE, four decimal digits; nothing is built
// in. It is never logged, printed or traced.
#pragma once

#include <optional>

namespace frame {

// The service access code, or nothing when the variable is unset or is not
// exactly four decimal digits (then no entered code counts as the service
// code). Read anew at every call.
std::optional<int> service_access_code();

}  // namespace frame
