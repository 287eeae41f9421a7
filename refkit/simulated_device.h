// The device that the method context sends commands to: a value store of its
// own, by variable name (MethodContexts::device()), seeded from the kit's
// values (and the script's device values) when the first context after a
// reset is made, or on seed_device().
//
// Behind the parameter tables (the arrays selected by varIdx11, varIdx21,
// varIdx12, varIdx13 and varIdx14): a read command (174, 176, 178, 180)
// copies the device's value of the variable at the index variable's value
// into the kit's values, a write command (175, 177, 179, 181) copies the
// kit's value to the device; an index that selects nothing answers response
// code 2 and copies nothing. A write that succeeds sets the
// configuration-changed bit (0x40) of the device's device_status, and
// command 38 clears it. A code written to HMIACCESSCODE sets the device's
// access state HMISTATELOCKING as the device grants it: the service access
// code (the component's setting QIRMVS_SERVICE_ACCESS_CODE, read by the
// component's own reader) gives 2, the device's own customer code
// (HMIPRIVATECODE) 1, any other code (0 too) 0. Every reply sets the kit's
// response_code and device_status and a last communication status
// (__QIR__LASTCOMMUNICATIONSTATUS) of 0; a reply with a non-zero response
// code carries nothing out. No reply copies nothing and sets the last
// communication status to 1. Each send takes the next reply scripted for its
// command, or the default reply.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "com/com.h"

namespace refkit {

class Kit;

// What one send did.
struct Exchange {
    // What SendCommand and Send return.
    LONG result = 0;
    // The reply's response code, device status and a 0, if the device answered.
    std::optional<std::vector<BYTE>> status;
    // The send as the dialogue shows it, and one line per value it carried.
    std::string line;
    std::vector<std::string> effects;
    // Whether the reply ends the run.
    bool abort = false;
};

// Sends command to the device of kit's method contexts.
Exchange exchange(Kit& kit, SHORT command);

}  // namespace refkit
