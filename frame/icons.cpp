/*
 * Turns an icon into a new IPicture. On Windows, it loads the icon from this module's own
 * resources at the size the id calls for and wraps it in an OLE picture that takes over the
 * handle. Elsewhere, it parses an embedded icon file into top-down 24-bit pixel rows and passes
 * them to CreateIconPicture. Every failure throws com::Error.
 */
#include "frame/icons.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "resources/identity.h"

#ifdef _WIN32
#include "frame/module.h"
#else
#include "resources/icons.h"
#endif

namespace frame {

#ifdef _WIN32

com::Ptr<IPicture> load_icon(int id) {
    HMODULE self = nullptr;
    // The handle is taken from the address of load_icon, so the resources come from this DLL and
    // not from the host executable; the unchanged refcount means nothing needs to be freed.
    if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                            reinterpret_cast<LPCWSTR>(&load_icon), &self))
        throw com::Error(HRESULT_FROM_WIN32(GetLastError()));
    // Any id other than the maker's gets the 48-pixel size.
    const int size = id == QIR_ICON_MANUFACTURER ? 32 : 48;
    HICON icon = static_cast<HICON>(LoadImageW(self, MAKEINTRESOURCEW(id), IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
    if (!icon) throw com::Error(HRESULT_FROM_WIN32(GetLastError()));
    PICTDESC desc{};
    desc.cbSizeofstruct = sizeof desc;
    desc.picType = PICTYPE_ICON;
    desc.icon.hicon = icon;
    com::Ptr<IPicture> picture;
    // TRUE hands ownership of the icon to the picture; only when creation fails must the icon be
    // destroyed here.
    const HRESULT hr = OleCreatePictureIndirect(&desc, IID_IPicture, TRUE, picture.put_void());
    if (FAILED(hr)) {
        DestroyIcon(icon);
        throw com::Error(hr);
    }
    return picture;
}

#else

namespace {

std::uint32_t read32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24); }
std::uint16_t read16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

// The pixels (rows top down, blue-green-red) of the first image of an icon
// file holding one 24-bit image.
std::vector<BYTE> icon_pixels(std::span<const unsigned char> file, LONG& width, LONG& height) {
    // The file must hold at least a 6-byte header, one 16-byte directory entry and a 40-byte
    // bitmap header, with type 1 and at least one image.
    if (file.size() < 6 + 16 + 40 || read16(&file[2]) != 1 || read16(&file[4]) < 1) throw com::Error(E_UNEXPECTED);
    const std::uint32_t size = read32(&file[6 + 8]);
    const std::uint32_t offset = read32(&file[6 + 12]);
    if (offset + 40 > file.size() || size > file.size() - offset) throw com::Error(E_UNEXPECTED);
    const unsigned char* info = &file[offset];
    width = static_cast<LONG>(read32(info + 4));
    // The stored height covers the image and its mask, so it is halved: 96 gives 48 rows.
    height = static_cast<LONG>(read32(info + 8)) / 2;
    if (read16(info + 14) != 24 || width <= 0 || height <= 0) throw com::Error(E_UNEXPECTED);
    // Each row is padded to a multiple of 4 bytes: a width of 5 needs 15 bytes and takes 16.
    const std::size_t stride = (std::size_t(width) * 3 + 3) / 4 * 4;
    if (40 + stride * height > size) throw com::Error(E_UNEXPECTED);
    std::vector<BYTE> pixels(std::size_t(width) * height * 3);
    for (LONG y = 0; y < height; ++y) {
        // Rows are stored bottom up, so output row y reads stored row height-1-y.
        const unsigned char* row = info + 40 + stride * std::size_t(height - 1 - y);
        std::memcpy(&pixels[std::size_t(y) * width * 3], row, std::size_t(width) * 3);
    }
    return pixels;
}

}  // namespace

com::Ptr<IPicture> load_icon(int id) {
    LONG width = 0, height = 0;
    const auto pixels =
        icon_pixels(id == QIR_ICON_MANUFACTURER ? resources::maker_icon() : resources::device_icon(), width, height);
    com::Ptr<IPicture> picture;
    com::check(CreateIconPicture(width, height, pixels.data(), picture.put()));
    return picture;
}

#endif

}  // namespace frame
