/*
 * Method items and method-local character arrays. DDMethod keeps a label, help, a class-flags
 * object made at construction and a validity flag. DDLocalCharArray holds a byte buffer sized by
 * SetSize, filled by SetText or the host's set_bytes, and read through Text and Element. Each
 * interface member runs through act or prop, so it is traced and can have a fault injected.
 */
#include "refkit/methods.h"

#include "refkit/kit.h"

namespace refkit {

DDMethod::DDMethod(Kit& kit)
    : Registered(kit, "DDMethod", "IDDMethod"),
      flags_(make<DDMethodClassFlags>(kit, "DDMethodClassFlags", "IDDMethodClassFlags", kit::MethodClass::last)) {}

HRESULT DDMethod::SetLabel(BSTR label) {
    // The comma expression stores the text, then yields S_OK.
    return act("SetLabel", [&] { return label_.assign(label), S_OK; }, label);
}
HRESULT DDMethod::SetHelp(BSTR help) {
    return act("SetHelp", [&] { return help_.assign(help), S_OK; }, help);
}
HRESULT DDMethod::get_ClassFlags(IDDMethodClassFlags** flags) {
    return prop("ClassFlags", flags, [&](IDDMethodClassFlags*& f) {
        f = flags_.copy();
        return S_OK;
    });
}
HRESULT DDMethod::get_Validity(VARIANT_BOOL* valid) {
    return prop_flag("Validity", valid, [&](VARIANT_BOOL& v) {
        v = validity_ ? VARIANT_TRUE : VARIANT_FALSE;
        return S_OK;
    });
}

HRESULT DDLocalCharArray::SetSize(LONG size) {
    return act(
        "SetSize",
        [&] {
            // Sizes outside 0 to 4096 fail and leave the buffer as it was; a valid size zeroes
            // every byte.
            if (size < 0 || size > 4096) return E_INVALIDARG;
            bytes_.assign(static_cast<std::size_t>(size), 0);
            return S_OK;
        },
        size);
}

HRESULT DDLocalCharArray::SetText(BSTR text) {
    return act(
        "SetText",
        [&] {
            // Zeroing first leaves zeros after a shorter text. With size 4, "ab" gives
            // 'a','b',0,0. Characters from 0x100 up become '?', and characters past the size are
            // dropped.
            std::fill(bytes_.begin(), bytes_.end(), BYTE{0});
            std::u16string_view s = com::str(text);
            for (std::size_t i = 0; i < s.size() && i < bytes_.size(); ++i)
                bytes_[i] = s[i] < 0x100 ? static_cast<BYTE>(s[i]) : BYTE{'?'};
            text_.assign(text);
            return S_OK;
        },
        text);
}

HRESULT DDLocalCharArray::get_Text(BSTR* text) {
    return prop("Text", text, [&](BSTR& s) {
        std::u16string out;
        for (BYTE b : bytes_) {
            // The text read from the bytes ends at the first zero byte.
            if (!b) break;
            out.push_back(static_cast<char16_t>(b));
        }
        // A text set whole (within the size) reads back exactly.
        if (text_.written && !text_.null && text_.value.size() <= bytes_.size()) out = text_.value;
        s = com::alloc_bstr(out);
        return S_OK;
    });
}

HRESULT DDLocalCharArray::get_Element(LONG index, BYTE* value) {
    return prop(
        "Element", value,
        [&](BYTE& b) {
            if (index < 0 || index >= static_cast<LONG>(bytes_.size())) return DISP_E_BADINDEX;
            b = bytes_[static_cast<std::size_t>(index)];
            return S_OK;
        },
        index);
}

void DDLocalCharArray::set_bytes(const std::vector<BYTE>& bytes) {
    // The size stays the same: extra bytes are dropped and missing ones become zero. Clearing
    // text_ makes Text read from the bytes.
    for (std::size_t i = 0; i < bytes_.size(); ++i) bytes_[i] = i < bytes.size() ? bytes[i] : BYTE{0};
    text_ = Text{};
}

}  // namespace refkit
