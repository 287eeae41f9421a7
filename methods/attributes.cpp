/*
 * Sets a method's label, then its class; the validity builder leaves the method unchanged.
 */
#include "methods/attributes.h"

namespace methods {

void label_and_class(frame::Method& m, frame::Name label, LONG cls) {
    m.label(label);
    m.method_class(cls);
}

void MethodValidity_unchanged(frame::Method&) {}

}  // namespace methods
