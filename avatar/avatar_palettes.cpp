/*
 * Defines the palette lists that vary with skin and the two lookups, which tolerate any index they
 * are given.
 */
#include "avatar/avatar_palettes.h"

#include <algorithm>

namespace zenarch {
namespace {

constexpr std::array<int, 6> kHairBrightSkin{1, 3, 5, 7, 8, 9};
constexpr std::array<int, 3> kHairDarkSkin{1, 8, 9};
constexpr std::array<int, 3> kEyesBrightSkin{0, 1, 2};
constexpr std::array<int, 1> kEyesDarkSkin{0};

}  // namespace

// The first two positions share one list and the last two another; the spans only refer to the
// arrays above.
const std::array<std::span<const int>, 4> AvatarPalettes::CommonHairColorsBySkin{
    kHairBrightSkin, kHairBrightSkin, kHairDarkSkin, kHairDarkSkin};
const std::array<std::span<const int>, 4> AvatarPalettes::CommonEyesColorsBySkin{
    kEyesBrightSkin, kEyesBrightSkin, kEyesDarkSkin, kEyesDarkSkin};

bool AvatarPalettes::HasForeground(int mouthIndex) {
    return std::find(MouthWithForeground.begin(), MouthWithForeground.end(), mouthIndex) !=
           MouthWithForeground.end();
}

// A negative index also gives the first colour; an empty palette gives the default, opaque white.
AvatarColor AvatarPalettes::At(std::span<const AvatarColor> palette, int index) {
    if (palette.empty()) return {};
    if (index < 0 || static_cast<std::size_t>(index) >= palette.size()) return palette.front();
    return palette[static_cast<std::size_t>(index)];
}

}  // namespace zenarch
