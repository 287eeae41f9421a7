/*
 * Reads the service access code from the environment anew on each call, accepting exactly four
 * ASCII digits.
 */
#include "frame/settings.h"

#include <cstdlib>
#include <cstring>

namespace frame {

std::optional<int> service_access_code() {
    const char* text = std::getenv("QIRMVS_SERVICE_ACCESS_CODE");
    if (!text || std::strlen(text) != 4) return std::nullopt;
    int code = 0;
    for (int i = 0; i < 4; ++i) {
        // "0427" gives 427; "42a7" or "12345" gives nothing.
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        code = code * 10 + (text[i] - '0');
    }
    return code;
}

}  // namespace frame
