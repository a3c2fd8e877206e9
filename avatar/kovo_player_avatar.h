#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "avatar/player_sex.h"

namespace zenarch {

class AvatarCatalogue;
class RandomSource;

// One avatar: an item index per part and colour indices into the palettes. It travels as
// 19 bytes (online player data) and is stored as their decimal text. Optional parts (hair,
// glasses, accessory, badge, facial hair) may be absent; the byte form writes 255 for them.
class KovoPlayerAvatar {
public:
    // The member names are also the category names of the item data sheet and the first
    // part of every sprite name.
    enum class AvatarPartCategory : int {
        Face = 0,
        Eyes = 1,
        Nose = 2,
        Mouth = 3,
        Hair = 4,
        Item = 5,
        Background = 6,
        Brows = 7,
        Ears = 8,
        FaceHair = 9,
        Glass = 10,
        Badge = 11,
    };
    static constexpr int CATEGORY_COUNT = 12;
    static std::string_view CategoryName(AvatarPartCategory category);

    static constexpr std::size_t ByteSize = 19;
    static constexpr std::uint8_t ABSENT_BYTE = 255;
    using Bytes = std::array<std::uint8_t, ByteSize>;
    using OptionalByte = std::optional<std::uint8_t>;

    // Field order is the byte order.
    std::uint8_t FaceIndex = 0;
    std::uint8_t SkinColorIndex = 0;
    std::uint8_t EyesIndex = 0;
    std::uint8_t EyesColorIndex = 0;
    std::uint8_t NoseIndex = 0;
    std::uint8_t BrowsIndex = 0;
    std::uint8_t BrowsColorIndex = 0;
    std::uint8_t MouthIndex = 0;
    std::uint8_t LipsColorIndex = 0;
    std::uint8_t EarIndex = 0;
    OptionalByte HairIndex;
    std::uint8_t HairColorIndex = 0;
    OptionalByte GlassIndex;
    OptionalByte ItemIndex;
    OptionalByte BadgeIndex;
    OptionalByte BadgeColorIndex;
    OptionalByte FaceHairIndex;
    std::uint8_t FaceHairColorIndex = 0;
    std::uint8_t BackgroundIndex = 0;

    KovoPlayerAvatar() = default;
    // From the byte form: 255 makes an optional part absent; for the two colour bytes that
    // follow an optional part (hair, facial hair) it leaves the colour at 0.
    explicit KovoPlayerAvatar(const Bytes& bytes);
    // The byte form received from elsewhere: absent unless it has exactly ByteSize bytes.
    static std::optional<KovoPlayerAvatar> FromBytes(std::span<const std::uint8_t> bytes);

    Bytes ToByteArray() const;
    // Each byte in decimal followed by ",".
    std::string ToSaveString() const;
    // Reads a text form: split at ",", empty pieces ignored. An 18-value text (the older
    // form without the badge colour) gets 255 inserted at position 15. Absent when a piece
    // is not a number from 0 to 255 or when there are not 18 or 19 values: a damaged text
    // must not become an avatar with parts nobody chose.
    static std::optional<KovoPlayerAvatar> FromString(std::string_view text);

    // The two default avatars, in the older 18-value text form.
    static constexpr const char* DefaultMaleAvatarString = "0,1,0,0,0,0,9,0,0,0,2,8,255,255,255,255,0,0,";
    static constexpr const char* DefaultFemaleAvatarString = "5,1,0,0,7,6,9,0,0,0,4,8,255,255,255,255,0,0,";
    static KovoPlayerAvatar Default(PlayerSex sex);

    // A random avatar of a random sex (0 female, 1 male), or of the given sex, drawn from the
    // common lists and the catalogue's counts. When the catalogue lacks a category the draw
    // needs (no item data was read) it is the default avatar of the sex; `usedDefault` says so.
    static KovoPlayerAvatar GenerateRandom(RandomSource& random, const AvatarCatalogue& catalogue,
                                           bool* usedDefault = nullptr);
    static KovoPlayerAvatar GenerateRandom(RandomSource& random, const AvatarCatalogue& catalogue,
                                           PlayerSex sex, bool* usedDefault = nullptr);

    bool operator==(const KovoPlayerAvatar&) const = default;
};

}  // namespace zenarch
