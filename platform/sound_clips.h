#pragma once

#include <array>

namespace zenarch {

// The names of the clips the window's audio makes when it starts. Game code plays them
// through Audio::PlayOneShot; the headless build only records the name.
struct SoundClips {
    // Several "card laid" clips, so that a uniformly chosen one is played per play.
    static constexpr std::array<const char*, 3> CARD_LAID = {"CardLaid1", "CardLaid2", "CardLaid3"};
    static constexpr const char* DEAL = "Deal";
    static constexpr const char* BUTTON = "Button";
};

}  // namespace zenarch
