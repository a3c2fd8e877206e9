#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/card_order.h"
#include "core/card_text.h"
#include "core/game_configuration.h"
#include "core/trick_rules.h"
#include "game/game_log_writer.h"
#include "game/game_manager_script.h"
#include "platform/app_context.h"
#include "profile/settings.h"

namespace zenarch {

// A table in a fresh app (in-memory store, English, fixed seed) driven frame by frame. Seats
// that no person plays take their cards from a script when one is given (a list of plays
// such as "7C 7T" or "pass" per game index) and from the computer player once it runs out.
// Every event is recorded in the game log's JSON form, which makes sequences easy to assert.
class TableHarness : public ::testing::Test {
protected:
    static constexpr double FRAME = 1.0 / 30.0;

    TableHarness() { context.Texts().SetCurrentLanguage(Localization::ENGLISH); }

    // Rules and pace as the player's settings, stored so that the table's rule load finds them.
    void Configure(int players, int rounds, RuleFlags rules = {true, false, false, false},
                   Settings::SPEED speed = Settings::SPEED::FAST, bool autoPlayHuman = true) {
        Settings& settings = Settings::Current();
        settings.AllowToPlayEqualCard = rules.AllowToPlayEqualCard;
        settings.FinishWith2TurnGorlak = rules.FinishWith2TurnGorlak;
        settings.AllowRevolution = rules.AllowRevolution;
        settings.AllowJumpTurnIf2CardsSameValue = rules.AllowJumpTurnIf2CardsSameValue;
        settings.GameSpeed = speed;
        settings.DebugFastPlay = autoPlayHuman;
        Settings::Save();
        GameConfiguration::Setup(players, rounds);
    }

    void Start() {
        table.SetEventListener(&writer);
        table.SetTurnChooser([this](GorlakPlayerScript& seat) { return Choose(seat); });
        table.Start();
    }

    // Replaces the dealt hands (game index order) before the first frame shows them, and
    // makes `leader` the first to play.
    void SetHands(const std::vector<std::string>& hands, int leader) {
        for (int g = 0; g < static_cast<int>(hands.size()); ++g) {
            GorlakPlayerScript& seat = table.PlayerOfGameIndex(g);
            seat.Hand = CardsFromText(hands[static_cast<std::size_t>(g)]);
            seat.SortHand(false);
        }
        table.SetCurrentPlayerVisualIndex(table.GetLocalVisualIndex(leader));
    }

    void Script(int gameIndex, std::vector<std::string> plays) {
        auto& queue = scripts[gameIndex];
        for (auto& play : plays) queue.push_back(std::move(play));
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) context.Tick(FRAME);
    }
    // Runs frames until `done` holds; false when it did not within `seconds` of game time.
    bool RunUntil(const std::function<bool()>& done, double seconds = 600.0) {
        for (double t = 0; t < seconds; t += FRAME) {
            if (done()) return true;
            context.Tick(FRAME);
        }
        return done();
    }
    // Runs frames until the table is in `state` or has passed through it since the call
    // (END_ROUND, for one, moves on to SCORE inside the step that enters it).
    bool RunUntilState(GameState state, double seconds = 600.0) {
        const std::size_t from = writer.states.size();
        return RunUntil(
            [&] {
                return table.CurrentGameState() == state ||
                       std::find(writer.states.begin() + static_cast<std::ptrdiff_t>(from),
                                 writer.states.end(), state) != writer.states.end();
            },
            seconds);
    }
    bool RunUntilEvent(const std::string& fragment, double seconds = 600.0) {
        return RunUntil([&] { return FindEvent(fragment) >= 0; }, seconds);
    }

    // Index of the first recorded event containing `fragment` from `from` on; -1 if none.
    int FindEvent(const std::string& fragment, int from = 0) const {
        for (int i = from; i < static_cast<int>(events.size()); ++i)
            if (events[static_cast<std::size_t>(i)].find(fragment) != std::string::npos) return i;
        return -1;
    }
    // The events of the plays, passes, skips, outs and trick ends, in order, from `from`.
    std::vector<std::string> TurnEvents(int from = 0) const {
        std::vector<std::string> turns;
        for (int i = from; i < static_cast<int>(events.size()); ++i) {
            const std::string& e = events[static_cast<std::size_t>(i)];
            if (e.find("\"play\"") != std::string::npos || e.find("\"pass\"") != std::string::npos ||
                e.find("\"skip\"") != std::string::npos || e.find("\"out\"") != std::string::npos ||
                e.find("\"trick_end\"") != std::string::npos || e.find("\"revolution\"") != std::string::npos)
                turns.push_back(e);
        }
        return turns;
    }

    static std::string Play(int seat, const std::string& cards) {
        std::string bytes;
        for (const CardRef& card : CardsFromText(cards)) {
            if (!bytes.empty()) bytes += ',';
            bytes += std::to_string(card->ByteValue());
        }
        return "{\"event\":\"play\",\"seat\":" + std::to_string(seat) + ",\"cards\":[" + bytes + "]}";
    }
    static std::string Pass(int seat) { return "{\"event\":\"pass\",\"seat\":" + std::to_string(seat) + "}"; }
    static std::string Skip(int seat) { return "{\"event\":\"skip\",\"seat\":" + std::to_string(seat) + "}"; }
    static std::string Out(int seat, int place) {
        return "{\"event\":\"out\",\"seat\":" + std::to_string(seat) + ",\"place\":" + std::to_string(place) +
               "}";
    }
    static std::string TrickEnd(int winner) {
        return "{\"event\":\"trick_end\",\"winner\":" + std::to_string(winner) + "}";
    }
    static std::string Revolution(bool on) {
        return std::string("{\"event\":\"revolution\",\"on\":") + (on ? "true" : "false") + "}";
    }

    AppContext context{AppPaths{{}, ZENARCH_SOURCE_ASSETS}, 11};
    AppContext::Scope active{context};
    GameManagerScript& table = context.Get<GameManagerScript>();
    // The game log, and every state the table entered, in order.
    struct RecordingLogWriter : GameLogWriter {
        using GameLogWriter::GameLogWriter;
        void OnGameState(GameState state) override { states.push_back(state); }
        std::vector<GameState> states;
    };
    std::vector<std::string> events;
    RecordingLogWriter writer{[this](const std::string& line) { events.push_back(line); }};
    std::map<int, std::deque<std::string>> scripts;
    // The playable cards each scripted seat had, turn by turn.
    std::map<int, std::vector<std::string>> playableSeen;
    // What the computer player chose for each seat, turn by turn ("pass" for nothing).
    std::map<int, std::vector<std::string>> decisions;
    // Runs just before the computer player chooses (a test reseeds the random source here).
    std::function<void(GorlakPlayerScript&)> beforeComputerChoice;

private:
    CardList Choose(GorlakPlayerScript& seat) {
        auto& queue = scripts[table.CurrentPlayerGameIndex()];
        if (queue.empty()) {
            if (beforeComputerChoice) beforeComputerChoice(seat);
            CardList cards = seat.GetCardsToPlay();
            decisions[seat.GameIndex()].push_back(cards.IsEmpty() ? "pass" : TextOf(cards));
            return cards;
        }
        const std::string play = queue.front();
        queue.pop_front();
        if (const auto playable = seat.GetPlayableCards())
            playableSeen[seat.GameIndex()].push_back(TextOf(*playable));
        if (play == "pass") return CardList();
        CardList chosen;
        for (const CardRef& wanted : CardsFromText(play)) {
            const int at = seat.Hand.IndexOfEqual(wanted);
            EXPECT_GE(at, 0) << "seat " << seat.GameIndex() << " does not hold " << wanted->ShortCardString();
            if (at >= 0) chosen.Add(seat.Hand[at]);
        }
        return chosen;
    }
};

}  // namespace zenarch
