/*
 * Picks a first name from the built-in French or English list, following the language of the
 * active context's texts.
 */
#include "profile/random_profile_name.h"

#include <array>

#include "platform/app_context.h"

namespace zenarch {
namespace {

constexpr std::array<const char*, 10> FRENCH_NAMES = {"Amandine", "Bastien", "Camille", "Didier",  "Elodie",
                                                      "Fabrice",  "Gaelle",  "Hugo",    "Josiane", "Lucien"};
constexpr std::array<const char*, 10> ENGLISH_NAMES = {"Alice", "Bernard", "Chloe", "Duncan", "Emily",
                                                       "Frank", "Grace",   "Harry", "Isla",   "Jack"};

}  // namespace

std::string RandomProfileName() {
    AppContext& context = AppContext::Active();
    // Both lists need the same length, since one reference is bound to either and std::array's
    // size is part of its type.
    const auto& names = context.Texts().IsFrench() ? FRENCH_NAMES : ENGLISH_NAMES;
    return names[static_cast<std::size_t>(context.Random().Range(0, static_cast<int>(names.size())))];
}

}  // namespace zenarch
