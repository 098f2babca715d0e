// The window sizes of the program icon (16 to 64 px) as decoded from its
// PNGs at build time (ui/icon_pixels_writer.cpp): decoding them at start
// would bring in the PNG decoder's code (0.12 MB) for nothing else the first
// window draws. They are premultiplied, as a pixmap keeps them, so that a
// pixmap made of them shares the compiled-in pixels instead of converting a
// copy onto the heap.
#pragma once

#include <cstdint>
#include <span>

namespace zorkun::ui {

struct IconPixels {
    int size;                  // width and height in pixels
    const std::uint32_t *argb; // rows top to bottom, QImage::Format_ARGB32_Premultiplied
};

[[nodiscard]] std::span<const IconPixels> windowIconPixels();

} // namespace zorkun::ui
