#pragma once

#include <cstdint>

namespace zenarch::sdl {

// A colour as the renderer draws it: 8 bits a channel, straight (not premultiplied) alpha.
struct Colour {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    bool operator==(const Colour&) const = default;
};

}  // namespace zenarch::sdl
