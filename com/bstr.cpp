/*
 * Allocates automation strings as one heap block: a 32-bit header holding the byte length, then
 * the UTF-16 units, then a terminating zero. The returned pointer points just past the header.
 * SysFreeString and the length queries step back by the header's size to reach the block start and
 * the stored length.
 */
#include <cstdlib>
#include <cstring>

#include "com/oleauto.h"

namespace {

struct Header {
    std::uint32_t bytes;
};

}  // namespace

extern "C" BSTR SysAllocStringLen(const OLECHAR* text, UINT length) {
    // Refuses any length whose byte count plus header and terminator would not fit in 32 bits.
    if (length > (0xFFFFFFFFu - sizeof(Header) - sizeof(OLECHAR)) / sizeof(OLECHAR)) return nullptr;
    const std::size_t bytes = std::size_t{length} * sizeof(OLECHAR);
    auto* block = static_cast<unsigned char*>(std::malloc(sizeof(Header) + bytes + sizeof(OLECHAR)));
    if (!block) return nullptr;
    Header header{static_cast<std::uint32_t>(bytes)};
    std::memcpy(block, &header, sizeof header);
    auto* chars = reinterpret_cast<OLECHAR*>(block + sizeof(Header));
    // A null text with a nonzero length gives a zero-filled string of that length.
    if (text && length) std::memcpy(chars, text, bytes);
    else if (length) std::memset(chars, 0, bytes);
    chars[length] = 0;
    return chars;
}

extern "C" BSTR SysAllocString(const OLECHAR* text) {
    if (!text) return nullptr;
    UINT length = 0;
    while (text[length]) ++length;
    return SysAllocStringLen(text, length);
}

extern "C" void SysFreeString(BSTR text) {
    if (text) std::free(reinterpret_cast<unsigned char*>(text) - sizeof(Header));
}

extern "C" UINT SysStringByteLen(BSTR text) {
    if (!text) return 0;
    Header header;
    std::memcpy(&header, reinterpret_cast<unsigned char*>(text) - sizeof(Header), sizeof header);
    return header.bytes;
}

// The stored byte count is halved, so a null string gives 0.
extern "C" UINT SysStringLen(BSTR text) { return SysStringByteLen(text) / sizeof(OLECHAR); }
