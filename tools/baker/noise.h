#pragma once

#include <cstdint>

namespace brim::baker {

/// A number in [0, 1) that looks random and depends on the arguments alone, so every bake gives the same files.
inline float Hash(int a, int b = 0, int c = 0) {
    uint32_t bits = uint32_t(a) * 0x8da6b343u + uint32_t(b) * 0xd8163841u + uint32_t(c) * 0xcb1ab31fu + 0x9e3779b9u;
    bits = (bits ^ (bits >> 16)) * 0x7feb352du;
    bits = (bits ^ (bits >> 15)) * 0x846ca68bu;
    return static_cast<float>((bits ^ (bits >> 16)) >> 8) / (1 << 24);
}

}  // namespace brim::baker
