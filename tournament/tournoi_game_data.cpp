/*
 * Keeps the app's current tournament record and its copy in the preferences store in step. Save
 * goes through Write, which turns entrants and tables into text with TournoiRecordText, and then
 * flushes; Load hands the same six values to Parse and either replaces the current record or sets
 * the values aside. The players key marks a stored tournament, and both existence queries also
 * look at the record in memory, so Load has to run before they can report a tournament stored by
 * an earlier run.
 */
#include "tournament/tournoi_game_data.h"

#include <algorithm>

#include "platform/app_context.h"
#include "profile/damage_notice.h"
#include "tournament/tournoi_record_text.h"

namespace zenarch {

// The fallback 0 is also a real table index, so the result alone does not tell whether the human
// is seated; GetHumanPlayerIndexInTable gives -1 in that case.
int TournoiGameData::HumanPlayerTableIndex() const {
    for (std::size_t t = 0; t < Tables.size(); ++t)
        if (std::ranges::find(Tables[t], HumanPlayerCompetitionIndex) != Tables[t].end())
            return static_cast<int>(t);
    return 0;
}

std::string TournoiGameData::TournamentName() const {
    const Localization& texts = AppContext::Active().Texts();
    switch (TournamentType) {
        case TournamentCompetition::DEPARTEMENTAL:
            return texts.Get("Championship") + " " + texts.Get("TournamentDepartemental");
        case TournamentCompetition::REGIONAL:
            return texts.Get("Championship") + " " + texts.Get("TournamentRegional");
        case TournamentCompetition::NATIONAL:
            return texts.Get(texts.IsFrench() ? "TournamentNationalCompleteName"
                                              : "TournamentLocalCompleteName");
        case TournamentCompetition::INTERNATIONAL:
            return texts.Get("TournamentInternationalCompleteName");
    }
    // Reached for a value outside the four enumerators.
    return {};
}

TournoiGameData& TournoiGameData::Current() { return AppContext::Active().Get<TournoiGameData>(); }

bool TournoiGameData::HasCurrent() { return AppContext::Active().Has<TournoiGameData>(); }

void TournoiGameData::Write(PreferencesStore& store) {
    const TournoiGameData& record = Current();
    store.SetString(PLAYERS_KEY, TournoiRecordText::EntrantsText(record));
    store.SetString(TABLES_CONFIG_KEY, TournoiRecordText::TablesText(record));
    store.SetInt(HUMAN_INDEX_KEY, record.HumanPlayerCompetitionIndex);
    store.SetInt(ROUND_INDEX_KEY, record.CurrentRoundIndex);
    store.SetInt(TYPE_KEY, static_cast<int>(record.TournamentType));
    store.SetString(PLACE_ID_KEY, record.TournamentPlaceId);
}

bool TournoiGameData::Save() {
    AppContext& context = AppContext::Active();
    Write(context.Preferences());
    if (context.Preferences().Flush()) return true;
    context.Log().Write("Tournament not stored: the preferences could not be written");
    return false;
}

namespace {

// Moves every stored value of the record under its key with the damaged ending, so that
// nothing the player had is lost, and the record itself is no longer offered.
void SetAside(PreferencesStore& store) {
    // A value is tried as text first and then as a number, so it keeps its kind under the new key:
    // TournamentPlayers moves to TournamentPlayersDamaged. A key that yields neither copies
    // nothing, and a value set aside there earlier stays.
    for (const char* key : TournoiGameData::KEYS) {
        const std::string aside = std::string(key) + TournoiGameData::DAMAGED_SUFFIX;
        if (const auto text = store.GetString(key))
            store.SetString(aside, *text);
        else if (const auto number = store.GetInt(key))
            store.SetInt(aside, *number);
        store.DeleteKey(key);
    }
    store.Flush();
}

}  // namespace

void TournoiGameData::Load() {
    AppContext& context = AppContext::Active();
    PreferencesStore& store = context.Preferences();
    if (!store.HasKey(PLAYERS_KEY)) return;
    // The three numbers are read without a default, so Parse can tell a missing one from a stored
    // 0.
    const TournoiRecordText::StoredValues values{
        store.GetString(PLAYERS_KEY, ""), store.GetString(TABLES_CONFIG_KEY, ""),
        store.GetInt(HUMAN_INDEX_KEY),    store.GetInt(ROUND_INDEX_KEY),
        store.GetInt(TYPE_KEY),           store.GetString(PLACE_ID_KEY, "")};
    auto parsed = TournoiRecordText::Parse(values);
    if (auto* record = std::get_if<TournoiGameData>(&parsed)) {
        Current() = std::move(*record);
        return;
    }
    context.Log().Write("Tournament record not continued: " + std::get<std::string>(parsed));
    context.Get<DamageNotice>().NoteUnreadValue(PLAYERS_KEY, values.players);
    SetAside(store);
    Current() = TournoiGameData{};
}

// Values set aside by Load are not under KEYS, so they outlive this.
void TournoiGameData::Clear() {
    Current() = TournoiGameData{};
    PreferencesStore& store = AppContext::Active().Preferences();
    for (const char* key : KEYS) store.DeleteKey(key);
}

bool TournoiGameData::SaveExists() {
    if (!AppContext::Active().Preferences().HasKey(PLAYERS_KEY) || !HasCurrent()) return false;
    const TournoiGameData& record = Current();
    // 20 entrants make 5 rounds: index 4 is still to be played, while index 5 is the finished
    // state that FinishedSaveExists reports.
    return !record.RegisteredPlayers.empty() && record.CurrentRoundIndex < record.TotalRounds();
}

bool TournoiGameData::FinishedSaveExists() {
    return AppContext::Active().Preferences().HasKey(PLAYERS_KEY) && HasCurrent() && Current().IsFinished();
}

}  // namespace zenarch
