#pragma once

#include <array>
#include <optional>

#include "avatar/avatar_catalogue.h"
#include "avatar/avatar_palettes.h"
#include "platform/scene/label.h"
#include "platform/scene/sprite.h"
#include "profile/trophy_badges.h"

namespace zenarch {

class AppContext;
class KovoPlayer;

// The trophy fonts: DejaVu Sans in the colour of each class, for the département number
// written on departmental badges.
struct BadgeFonts {
    static scene::Color Of(int trophyClass);
};

// One avatar drawn from its parts. Every part is a square picture of the same size laid at
// the same place, in a fixed order from back to front (PART_ORDER); the badge sits in the
// lower right corner with the département number written on it.
class AvatarRendererScript : public scene::Element {
public:
    using Category = KovoPlayerAvatar::AvatarPartCategory;

    AvatarRendererScript(AppContext& context, std::string name, float size);

    // A computer player's generic look for its sex, or the player's own avatar.
    void Setup(bool isComputerPlayer, const KovoPlayer& player);
    void Setup(const KovoPlayerAvatar& avatar);
    void SetupAI(PlayerSex sex);
    // Draws nothing (a player record without an avatar).
    void Clear();

    scene::Sprite& Part(const std::string& name) const;
    scene::Label& BadgeLabel() const { return *m_badgeLabel; }

    // The parts, back to front; "MouthF" is the foreground of some mouths.
    static constexpr std::array<const char*, 13> PART_ORDER{
        "Background", "Ears",  "Face", "Nose",  "FaceHair", "Mouth", "MouthF",
        "Eyes",       "Brows", "Hair", "Glass", "Item",     "Badge"};

private:
    void ShowPart(const char* part, Category category, std::optional<int> index,
                  std::optional<AvatarColor> tint);
    void ShowBadge(const KovoPlayerAvatar& avatar);

    AppContext& m_context;
    scene::Label* m_badgeLabel = nullptr;
};

// A trophy's badge alone, as on the tournament's podium.
class BadgeRendererScript : public scene::Element {
public:
    BadgeRendererScript(AppContext& context, std::string name, float size);
    void Setup(const TournamentTrophy& trophy);

    scene::Sprite& Picture() const { return *m_picture; }
    scene::Label& ContentLabel() const { return *m_label; }

private:
    AppContext& m_context;
    scene::Sprite* m_picture;
    scene::Label* m_label;
};

// Writes the badge text of a picture on a label: only the departmental pictures (0 to 2)
// carry it, in the font of the trophy's class, sized for a badge of `badgeSize`.
void WriteBadgeText(scene::Label& label, int picture, const std::string& text, int trophyClass,
                    float badgeSize);

}  // namespace zenarch
