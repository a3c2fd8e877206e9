/*
 * Represents a tournament entrant, either a computer player with its own name and sex or the
 * human, whose identity is looked up in the current profile. NewEntrant and Restored build
 * entrants, and PlayerData turns one into the player object a table seats.
 */
#include "tournament/tournoi_mirlo_player.h"

#include <numeric>

#include "platform/app_context.h"

namespace zenarch {

TournoiMirloPlayer TournoiMirloPlayer::NewEntrant(bool isHuman) {
    TournoiMirloPlayer entrant;
    entrant.IsHumanPlayer = isHuman;
    // The human keeps the default name and sex in its own fields; Name, Sex and PlayerData bypass
    // them.
    if (isHuman) return entrant;
    const int draw = AppContext::Active().Random().Range(0, 2);
    entrant.m_sex = draw == 0 ? KovoPlayer::PlayerSex::Female : KovoPlayer::PlayerSex::Male;
    entrant.m_name = KovoPlayer::GetRandomName(entrant.m_sex);
    return entrant;
}

TournoiMirloPlayer TournoiMirloPlayer::Restored(std::string name, KovoPlayer::PlayerSex sex,
                                                std::vector<float> scores, bool isHuman) {
    TournoiMirloPlayer entrant;
    entrant.m_name = std::move(name);
    entrant.m_sex = sex;
    entrant.Scores = std::move(scores);
    entrant.IsHumanPlayer = isHuman;
    return entrant;
}

std::string TournoiMirloPlayer::Name() const { return IsHumanPlayer ? KovoPlayer::Current().Name : m_name; }

KovoPlayer::PlayerSex TournoiMirloPlayer::Sex() const {
    return IsHumanPlayer ? KovoPlayer::Current().Sex : m_sex;
}

// For the human, the pointer is built on an empty owner, so releasing it deletes nothing and
// writes through it reach the profile itself. A computer entrant gets a new object on each call.
std::shared_ptr<KovoPlayer> TournoiMirloPlayer::PlayerData() const {
    // The profile outlives every table of its app; the record only points at it.
    if (IsHumanPlayer) return std::shared_ptr<KovoPlayer>(std::shared_ptr<void>(), &KovoPlayer::Current());
    auto record = std::make_shared<KovoPlayer>();
    record->Name = m_name;
    record->Sex = m_sex;
    return record;
}

float TournoiMirloPlayer::TotalScore() const { return std::accumulate(Scores.begin(), Scores.end(), 0.0f); }

}  // namespace zenarch
