// Methods, their class flags and method-local character arrays, as the
// reference kit keeps them. The method execution context is in
// refkit/method_context.h.
#pragma once

#include "refkit/items.h"
#include "refkit/variables.h"

namespace refkit {

using DDMethodClassFlags = ClassFlags<IDDMethodClassFlags>;

class DDMethod final : public Registered<DDMethod, IDDMethod> {
public:
    explicit DDMethod(Kit& kit);

    HRESULT STDMETHODCALLTYPE SetLabel(BSTR label) override;
    HRESULT STDMETHODCALLTYPE SetHelp(BSTR help) override;
    HRESULT STDMETHODCALLTYPE get_ClassFlags(IDDMethodClassFlags** flags) override;
    HRESULT STDMETHODCALLTYPE get_Validity(VARIANT_BOOL* valid) override;

    // A new method is valid.
    const Text& label() const { return label_; }
    const Text& help() const { return help_; }
    DDMethodClassFlags& class_flags() const { return *flags_; }
    bool validity() const { return validity_; }
    void set_validity(bool v) { validity_ = v; }

private:
    Text label_, help_;
    com::Ptr<DDMethodClassFlags> flags_;
    bool validity_ = true;
};

class DDLocalCharArray final : public Impl<DDLocalCharArray, IDDLocalCharArray> {
public:
    explicit DDLocalCharArray(Kit& kit) : Impl(kit, "DDLocalCharArray", "IDDLocalCharArray") {}

    HRESULT STDMETHODCALLTYPE SetSize(LONG size) override;
    HRESULT STDMETHODCALLTYPE SetText(BSTR text) override;
    HRESULT STDMETHODCALLTYPE get_Text(BSTR* text) override;
    HRESULT STDMETHODCALLTYPE get_Element(LONG index, BYTE* value) override;

    // Host side: the size, and the characters as bytes (a text longer than
    // the size is cut).
    LONG size() const { return static_cast<LONG>(bytes_.size()); }
    const std::vector<BYTE>& bytes() const { return bytes_; }
    void set_bytes(const std::vector<BYTE>& bytes);

private:
    std::vector<BYTE> bytes_;
    Text text_;
};

}  // namespace refkit
