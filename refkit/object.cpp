/*
 * Counts objects alive in the process and per kit, one count in each constructor and destructor.
 * Each object gets a distinct serial, and from finds the KitObject behind an interface.
 */
#include "refkit/object.h"

#include "refkit/kit.h"

namespace refkit {

std::atomic<long> KitObject::live_{0};

namespace {
std::atomic<std::uint64_t> next_serial{1};
}

KitObject::KitObject(Kit& kit, const char* class_name, const char* interface_name)
    : kit_(kit),
      kit_references_(kit.references_),
      class_name_(class_name),
      interface_name_(interface_name),
      serial_(next_serial++) {
    ++live_;
    ++kit.live_;
}

KitObject::~KitObject() {
    --kit_.live_;
    --live_;
}

Trace& KitObject::trace() const { return kit_.trace(); }

KitObject* KitObject::from(IUnknown* p) {
    if (!p) return nullptr;
    void* pv = nullptr;
    if (FAILED(p->QueryInterface(IID_KitObject, &pv)) || !pv) return nullptr;
    auto* object = static_cast<KitObject*>(pv);
    // This undoes the reference QueryInterface added, so from leaves the count unchanged.
    object->unknown()->Release();  // the caller's reference keeps it alive
    return object;
}

}  // namespace refkit
