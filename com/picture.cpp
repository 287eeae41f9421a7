/*
 * Builds an in-memory 24-bit picture from a caller's pixel buffer and answers its size and pixels
 * through IPicture and IPictureBits. CreateIconPicture checks the size, copies the bytes into a
 * new object and hands it out. Each getter then reads the fixed width, height and copied bytes,
 * converting sizes to HIMETRIC where asked.
 */
#include <cstring>
#include <vector>

#include "com/object.h"
#include "com/picture.h"

namespace {

// 96 pixels per inch, 2540 HIMETRIC units per inch.
LONG himetric(LONG pixels) { return static_cast<LONG>((pixels * 2540L + 48) / 96); }

class IconPicture final : public com::Object<IconPicture, IPicture, IPictureBits> {
public:
    // Copies width*height*3 bytes from pixels, so the caller's buffer is read only during
    // construction.
    IconPicture(LONG width, LONG height, const BYTE* pixels)
        : width_(width), height_(height), pixels_(pixels, pixels + std::size_t(width) * height * 3) {}

    HRESULT STDMETHODCALLTYPE get_Type(SHORT* type) override {
        if (!type) return E_POINTER;
        *type = PICTYPE_ICON;
        return S_OK;
    }
    // Rounds to the nearest HIMETRIC unit: 32 pixels give (32*2540+48)/96 = 847.
    HRESULT STDMETHODCALLTYPE get_Width(OLE_XSIZE_HIMETRIC* w) override {
        if (!w) return E_POINTER;
        *w = himetric(width_);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_Height(OLE_YSIZE_HIMETRIC* h) override {
        if (!h) return E_POINTER;
        *h = himetric(height_);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_PixelWidth(LONG* w) override {
        if (!w) return E_POINTER;
        *w = width_;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_PixelHeight(LONG* h) override {
        if (!h) return E_POINTER;
        *h = height_;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_BitsPerPixel(SHORT* bits) override {
        if (!bits) return E_POINTER;
        *bits = 24;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetPixel(LONG x, LONG y, ULONG* bgr) override {
        if (!bgr) return E_POINTER;
        if (x < 0 || y < 0 || x >= width_ || y >= height_) return E_INVALIDARG;
        // Rows are width*3 bytes, top down, and blue lands in the low byte. In a 4-wide picture,
        // pixel (2,1) starts at byte (1*4+2)*3 = 18, and bytes 10 20 30 read as 0x302010.
        const BYTE* p = &pixels_[(std::size_t(y) * width_ + x) * 3];
        *bgr = ULONG{p[0]} | (ULONG{p[1]} << 8) | (ULONG{p[2]} << 16);
        return S_OK;
    }

private:
    friend class com::Object<IconPicture, IPicture, IPictureBits>;
    // Private, so only the friend com::Object can destroy the object.
    ~IconPicture() = default;

    LONG width_, height_;
    std::vector<BYTE> pixels_;
};

}  // namespace

extern "C" HRESULT CreateIconPicture(LONG width, LONG height, const BYTE* pixels, IPicture** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    // Only 1 to 256 pixels per side are accepted, and *out is already null on every failure
    // return.
    if (width <= 0 || height <= 0 || width > 256 || height > 256 || !pixels) return E_INVALIDARG;
    // The nothrow new turns a failed allocation of the object into E_OUTOFMEMORY.
    auto* picture = new (std::nothrow) IconPicture(width, height, pixels);
    if (!picture) return E_OUTOFMEMORY;
    *out = picture;
    return S_OK;
}
