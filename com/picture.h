// Picture objects for icons.
#pragma once

#include "com/interfaces.h"

extern "C" {
// A new icon picture of width x height pixels at 24 bits per pixel; pixels
// holds the rows top down, three bytes blue, green, red per pixel. The object
// answers IPicture and IPictureBits.
COMRT_API HRESULT CreateIconPicture(LONG width, LONG height, const BYTE* pixels, IPicture** out);
}
