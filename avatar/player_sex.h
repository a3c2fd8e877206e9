#pragma once

namespace zenarch {

// A player's sex, which picks the names, the default avatar and the computer look. It sits
// with the avatar so that the avatar's own operations can take it; the profile names it
// KovoPlayer::PlayerSex.
enum class PlayerSex : int { Male = 0, Female = 1 };

}  // namespace zenarch
