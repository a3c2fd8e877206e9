#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace zenarch {

// An opaque colour of the avatar palettes, in bytes.
struct AvatarColor {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;
    friend constexpr bool operator==(const AvatarColor&, const AvatarColor&) = default;
};

// The colours an avatar's colour indices name, and the short lists the random avatar draws
// from (indices into the palettes or into the catalogue's categories).
struct AvatarPalettes {
    // Tints the face, nose and ears.
    static constexpr std::array<AvatarColor, 6> SkinColors{
        {{250, 240, 233}, {234, 193, 149}, {228, 184, 120}, {164, 100, 32}, {79, 49, 15}, {94, 209, 40}}};
    // Hair, and also brows and facial hair.
    static constexpr std::array<AvatarColor, 12> HairColors{{{253, 253, 250},
                                                             {233, 233, 231},
                                                             {255, 246, 169},
                                                             {249, 217, 61},
                                                             {255, 248, 95},
                                                             {253, 162, 43},
                                                             {187, 111, 12},
                                                             {118, 65, 9},
                                                             {58, 32, 4},
                                                             {0, 0, 0},
                                                             {205, 44, 188},
                                                             {44, 146, 205}}};
    static constexpr std::array<AvatarColor, 5> LipsColors{
        {{0, 0, 0}, {241, 22, 22}, {241, 22, 162}, {241, 119, 162}, {236, 165, 126}}};
    static constexpr std::array<AvatarColor, 5> EyesColors{
        {{0, 0, 0}, {45, 150, 211}, {125, 148, 15}, {255, 255, 255}, {76, 50, 14}}};

    static constexpr std::array<int, 2> CommonSkinColors{1, 2};
    // Chosen by position in CommonSkinColors, so only the first two lists are reached.
    static const std::array<std::span<const int>, 4> CommonHairColorsBySkin;
    static const std::array<std::span<const int>, 4> CommonEyesColorsBySkin;
    static constexpr std::array<int, 3> CommonGlasses{0, 1, 3};
    static constexpr std::array<int, 6> CommonMaleNoseIndexes{0, 1, 2, 3, 5, 6};
    static constexpr std::array<int, 3> CommonFemaleNoseIndexes{4, 7, 8};
    static constexpr std::array<int, 5> CommonMaleBrowsIndexes{0, 1, 2, 4, 5};
    static constexpr std::array<int, 5> CommonFemaleBrowsIndexes{0, 1, 2, 3, 6};
    static constexpr std::array<int, 1> CommonMaleMouthIndexes{0};
    static constexpr std::array<int, 3> CommonFemaleMouthIndexes{0, 3, 4};
    static constexpr std::array<int, 4> CommonMaleHairIndexes{0, 1, 2, 3};
    static constexpr std::array<int, 4> CommonFemaleHairIndexes{4, 5, 6, 7};
    static constexpr int CommonMaleLipsColor = 0;
    static constexpr std::array<int, 4> CommonFemaleLipsColor{1, 2, 3, 4};
    // Mouths drawn with a second sprite in front (its name ends in "F").
    static constexpr std::array<int, 3> MouthWithForeground{2, 3, 5};

    static bool HasForeground(int mouthIndex);
    // The colour at `index`, or colour 0 of the palette when the index is past its end: a
    // stored avatar may name a colour this build does not have.
    static AvatarColor At(std::span<const AvatarColor> palette, int index);
};

}  // namespace zenarch
