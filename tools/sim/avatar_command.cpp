/*
 * Registers the avatar subcommand, which prints random avatars as save strings, a tab-separated
 * table of trophy badges, or both. Parsing fills an AvatarOptions and then fires the callback;
 * RunAvatar builds the context, loads the avatar item data into it and calls the printers that
 * were asked for, avatars first. Results go to stdout and diagnostics to stderr, so the output can
 * be piped.
 */
#include <iostream>
#include <memory>
#include <string>

#include "avatar/avatar_catalogue.h"
#include "platform/app_context.h"
#include "profile/trophy_badges.h"
#include "tools/sim/commands.h"
#include "tournament/badge_places.h"

namespace zenarch::sim {
namespace {

struct AvatarOptions {
    int random = 0;
    std::string sex;
    bool badges = false;
};

int PrintRandom(AppContext& context, const AvatarOptions& options) {
    const AvatarCatalogue& catalogue = context.Get<AvatarCatalogue>();
    for (int i = 0; i < options.random; ++i) {
        bool usedDefault = false;
        // Without --sex the overload that takes no sex is used. Otherwise the option check has let
        // through only "male" or "female", so whatever is not "female" is male.
        const KovoPlayerAvatar avatar =
            options.sex.empty()
                ? KovoPlayerAvatar::GenerateRandom(context.Random(), catalogue, &usedDefault)
                : KovoPlayerAvatar::GenerateRandom(
                      context.Random(), catalogue,
                      options.sex == "female" ? PlayerSex::Female : PlayerSex::Male, &usedDefault);
        // The flag is reset on each turn, but only the first avatar can trigger the warning;
        // otherwise --random 100000 could print it 100000 times.
        if (usedDefault && i == 0)
            std::cerr << "zenarch-sim: no avatar item data; printing default avatars\n";
        std::cout << avatar.ToSaveString() << "\n";
    }
    return 0;
}

// An absent trophy becomes the word "none", which keeps the last column of the table filled.
std::string TrophyText(const std::optional<TournamentTrophy>& trophy) {
    return trophy ? trophy->ToSaveString() : "none";
}

// One line per kind of trophy, with the places data of this run (the places of a real
// tournament when the data is there).
int PrintBadges(AppContext& context) {
    const BadgePlaces places = BadgePlacesFrom(context.Get<PlacesData>());
    using C = TournamentCompetition;
    // front() on an empty vector is undefined, so "01" takes its place when the places data lists
    // no departements.
    const std::string firstDepartement = places.DepartementIds.empty() ? "01" : places.DepartementIds.front();
    const std::pair<const char*, TournamentTrophy> kinds[] = {
        {"departmental", {TournamentTrophy::CLASS::GOLD, C::DEPARTEMENTAL, firstDepartement}},
        {"regional 5", {TournamentTrophy::CLASS::SILVER, C::REGIONAL, "5"}},
        {"regional 21", {TournamentTrophy::CLASS::BRONZE, C::REGIONAL, "21"}},
        {"regional 22", {TournamentTrophy::CLASS::GOLD, C::REGIONAL, "22"}},
        {"national", {TournamentTrophy::CLASS::GOLD, C::NATIONAL, ""}},
        {"international", {TournamentTrophy::CLASS::SILVER, C::INTERNATIONAL, ""}},
    };
    std::cout << "places: " << places.DepartementIds.size() << " departements, " << places.RegionIds.size()
              << " regions\n";
    std::cout << "kind\ttrophy\tbadge\tcolour\tpicture-fr\tpicture-en\tworn-picture\ttext\ttrophy-back\n";
    for (const auto& [kind, trophy] : kinds) {
        const int badge = TrophyBadges::GetTrophyBadgeIndex(trophy, places);
        const int colour = static_cast<int>(trophy.Class);
        // The fr and en pictures are looked up from the trophy itself, while the last three
        // columns start from the badge number just computed. A row thus shows both directions of
        // the mapping, and trophy-back can be compared with the trophy column.
        std::cout << kind << "\t" << trophy.ToSaveString() << "\t" << badge << "\t" << colour << "\t"
                  << TrophyBadges::GetTrophyBadgeAtlasIndex(trophy, true) << "\t"
                  << TrophyBadges::GetTrophyBadgeAtlasIndex(trophy, false) << "\t"
                  << TrophyBadges::GetTrophyBadgeAtlasIndex(badge, colour, places) << "\t"
                  << TrophyBadges::GetTrophyBadgeContent(badge, places) << "\t"
                  << TrophyText(TrophyBadges::GetTrophyBadgeTrophy(badge, colour, places)) << "\n";
    }
    return 0;
}

int RunAvatar(const AvatarOptions& options, const AppOptions& shared) {
    const std::unique_ptr<AppContext> context = MakeSimContext(shared, std::cerr);
    if (!context) return 1;
    // Missing item data is only a warning: the badge table does not use the catalogue, and avatars
    // can still be printed as defaults. Only a context that cannot be made gives exit code 1.
    if (!AvatarCatalogue::LoadDesignData(*context, {}, {}))
        std::cerr << "zenarch-sim: the avatar item data could not be read from " << context->Assets().Folder()
                  << "\n";
    if (options.random > 0) PrintRandom(*context, options);
    if (options.badges) PrintBadges(*context);
    return 0;
}

}  // namespace

void AddAvatarCommand(CLI::App& app, const AppOptions& shared, int& exitCode) {
    // The parser writes into these options and runs the callback after this function has returned,
    // so the callback shares ownership of them. `shared` and `exitCode` are held by reference and
    // must outlive the parse.
    auto options = std::make_shared<AvatarOptions>();
    CLI::App* avatar =
        app.add_subcommand("avatar", "Print random avatars (text form) or the table of trophy badges");
    avatar->footer(
        "Also takes the program's options (--seed, --lang, --log, --data-dir): see zenarch-sim --help.\n"
        "Examples: zenarch-sim avatar --random 20 --sex female --seed 3\n"
        "          zenarch-sim avatar --badges");
    avatar->add_option("--random", options->random, "print this many random avatars, one text form a line")
        ->check(CLI::Range(1, 100000));
    avatar->add_option("--sex", options->sex, "male or female (default: drawn for each avatar)")
        ->check(CLI::IsMember({"male", "female"}));
    avatar->add_flag("--badges", options->badges,
                     "for every kind of trophy: badge number, colour, picture in French and English, and the "
                     "trophy read back");
    avatar->callback([options, &shared, &exitCode, avatar] {
        // --random accepts 1 and up, so 0 can only mean that it was not given. With nothing to
        // print, the help goes to stderr and the code is 2, distinct from the 1 of a failed run.
        if (options->random == 0 && !options->badges) {
            std::cerr << avatar->help();
            exitCode = 2;
            return;
        }
        exitCode = RunAvatar(*options, shared);
    });
}

}  // namespace zenarch::sim
