/*
 * Converts an avatar between its fields, a fixed byte array and decimal text. Both text directions
 * pass through the bytes: ToSaveString prints what ToByteArray returns, and FromString collects
 * numbers for FromBytes, which hands them to the constructor. The constructor and ToByteArray each
 * spell out the byte order, so a change to one must be made in the other.
 */
#include "avatar/kovo_player_avatar.h"

#include <vector>

#include "core/text_pieces.h"

namespace zenarch {
namespace {

// Byte positions that differ from "take the byte as it is".
constexpr std::size_t kBadgeColorPosition = 15;
constexpr std::size_t kOlderFormSize = KovoPlayerAvatar::ByteSize - 1;

KovoPlayerAvatar::OptionalByte OptionalFrom(std::uint8_t byte) {
    if (byte == KovoPlayerAvatar::ABSENT_BYTE) return std::nullopt;
    return byte;
}

// Lossy on purpose of the field type: a colour byte of 255 is read as 0 and is written back as 0,
// not 255.
std::uint8_t ColourFrom(std::uint8_t byte) { return byte == KovoPlayerAvatar::ABSENT_BYTE ? 0 : byte; }

// The reverse of OptionalFrom. A field that holds the value 255 gives the same byte as an empty
// one and reads back as absent.
std::uint8_t ByteOf(const KovoPlayerAvatar::OptionalByte& value) {
    return value.value_or(KovoPlayerAvatar::ABSENT_BYTE);
}

}  // namespace

std::string_view KovoPlayerAvatar::CategoryName(AvatarPartCategory category) {
    static constexpr std::array<std::string_view, CATEGORY_COUNT> kNames = {
        "Face",       "Eyes",  "Nose", "Mouth",    "Hair",  "Item",
        "Background", "Brows", "Ears", "FaceHair", "Glass", "Badge"};
    const auto index = static_cast<std::size_t>(category);
    // A negative category becomes a huge unsigned index, so this one comparison catches both ends
    // and gives an empty name.
    return index < kNames.size() ? kNames[index] : std::string_view();
}

KovoPlayerAvatar::KovoPlayerAvatar(const Bytes& b)
    : FaceIndex(b[0]),
      SkinColorIndex(b[1]),
      EyesIndex(b[2]),
      EyesColorIndex(b[3]),
      NoseIndex(b[4]),
      BrowsIndex(b[5]),
      BrowsColorIndex(b[6]),
      MouthIndex(b[7]),
      LipsColorIndex(b[8]),
      EarIndex(b[9]),
      HairIndex(OptionalFrom(b[10])),
      HairColorIndex(ColourFrom(b[11])),
      GlassIndex(OptionalFrom(b[12])),
      ItemIndex(OptionalFrom(b[13])),
      BadgeIndex(OptionalFrom(b[14])),
      BadgeColorIndex(OptionalFrom(b[15])),
      FaceHairIndex(OptionalFrom(b[16])),
      FaceHairColorIndex(ColourFrom(b[17])),
      BackgroundIndex(b[18]) {}

std::optional<KovoPlayerAvatar> KovoPlayerAvatar::FromBytes(std::span<const std::uint8_t> bytes) {
    // The copy below fills a fixed array, so the length must be settled first.
    if (bytes.size() != ByteSize) return std::nullopt;
    Bytes copy{};
    std::copy(bytes.begin(), bytes.end(), copy.begin());
    return KovoPlayerAvatar(copy);
}

KovoPlayerAvatar::Bytes KovoPlayerAvatar::ToByteArray() const {
    return Bytes{FaceIndex,
                 SkinColorIndex,
                 EyesIndex,
                 EyesColorIndex,
                 NoseIndex,
                 BrowsIndex,
                 BrowsColorIndex,
                 MouthIndex,
                 LipsColorIndex,
                 EarIndex,
                 ByteOf(HairIndex),
                 HairColorIndex,
                 ByteOf(GlassIndex),
                 ByteOf(ItemIndex),
                 ByteOf(BadgeIndex),
                 ByteOf(BadgeColorIndex),
                 ByteOf(FaceHairIndex),
                 FaceHairColorIndex,
                 BackgroundIndex};
}

std::string KovoPlayerAvatar::ToSaveString() const {
    const Bytes bytes = ToByteArray();
    return JoinEachFollowedBy(bytes, ',', [](std::uint8_t b) { return std::to_string(b); });
}

std::optional<KovoPlayerAvatar> KovoPlayerAvatar::FromString(std::string_view text) {
    std::vector<std::uint8_t> values;
    for (const auto piece : SplitDroppingEmpty(text, ',')) {
        const auto value = ParseInt32(piece);
        // The range is tested before the narrowing, which would turn 256 into 0.
        if (!value || *value < 0 || *value > 255) return std::nullopt;
        values.push_back(static_cast<std::uint8_t>(*value));
    }
    // The last three values move up one place: in the default texts the 255 at 15 becomes the
    // facial hair at 16, and the two zeros land at 17 and 18.
    if (values.size() == kOlderFormSize) values.insert(values.begin() + kBadgeColorPosition, ABSENT_BYTE);
    return FromBytes(values);
}

}  // namespace zenarch
