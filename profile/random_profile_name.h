#pragma once

#include <string>

namespace zenarch {

// A random name for a new player record, drawn with the active context's random source.
//
// Seam: the profile's KovoPlayer::GetRandomName is the one source of random names; once it
// exists this function forwards to it. Until then it draws from a short built-in list per
// language so that the first launch can name the computer players.
std::string RandomProfileName();

}  // namespace zenarch
