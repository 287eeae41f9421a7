// What the sweeps check of a computed variable's object besides its trace:
// whether it may be written at an access state, by the variable's write rule,
// and the methods that its action lists name.
#pragma once

#include <string>
#include <vector>

#include "com/text.h"
#include "refkit/kit.h"

namespace testing_support {

// Who may write a variable, by the access state (HMISTATELOCKING 0 locked,
// 1 customer, 2 service, 3 administrator).
enum class Write {
    never,
    always,
    lock,      // at any state but locked
    customer,  // at the customer state only
    service,   // at the service state only
};

inline bool writable(Write rule, int state) {
    switch (rule) {
    case Write::never: return false;
    case Write::always: return true;
    case Write::lock: return state > 0;
    case Write::customer: return state == 1;
    case Write::service: return state == 2;
    }
    return false;
}

// The methods of an action list (none where there is no list) in their
// order, each as name/kind ("give_update_notice/4").
inline std::vector<std::string> method_names(refkit::DDReferenceList* list) {
    std::vector<std::string> names;
    if (!list) return names;
    for (const auto& r : list->list().entries()) {
        auto* reference = refkit::impl<refkit::DDReference>(r.get());
        names.push_back(com::utf8(reference->name().value) + "/" + std::to_string(reference->kind()));
    }
    return names;
}

}  // namespace testing_support
