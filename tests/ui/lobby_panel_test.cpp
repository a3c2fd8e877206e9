#include "ui/online/lobby_panel_script.h"

#include <gtest/gtest.h>

#include "platform/app_context.h"
#include "platform/scene/input_dispatcher.h"
#include "platform/scene/scene_manager.h"
#include "ui/online/online_scene_constants.h"

namespace zenarch {
namespace {

// A master's table as its lobby sees it: every text is looked up for real.
struct MasterTable final : LobbyTable {
    explicit MasterTable(AppContext& context) : context(context) {}
    AppContext& context;
    bool full = false;
    bool IsMaster() const override { return true; }
    bool IsLobbyFull() const override { return full; }
    bool IsInLobbyGameState() const override { return true; }
    void SetRoomOpen(bool) override {}
    // Both checks accept at once, so nothing on the table's side holds back a start and the test
    // sees only the lobby's own states.
    bool ValidateRankedGamesForStartButton() override { return true; }
    bool ValidateAndStartMultiplayerGame() override { return true; }
    bool DebugFastLobby() const override { return false; }
    std::string Text(const std::string& key) const override { return context.Texts().Get(key); }
    std::string FormattedText(const std::string& key, const std::vector<std::string>& args) const override {
        return context.Texts().GetFormatted(key, args);
    }
};

class LobbyPanelTest : public ::testing::Test {
protected:
    // The members are initialised before this body runs, so the scene manager is already bound.
    // Loading the scene calls the registered builder, which sets the panel pointer that every
    // helper relies on.
    LobbyPanelTest() {
        context.Texts().SetCurrentLanguage(Localization::ENGLISH);
        scenes.Register("Lobby",
                        [this](scene::Element& root) { panel = &root.AddChild<LobbyPanelScript>(context); });
        scenes.LoadScene("Lobby");
        context.Tick(FRAME);
    }
    template <class T = scene::Element>
    T& Part(const std::string& path) {
        // The path joins element names with slashes, from the panel downwards; a wrong one is
        // reported by name.
        T* found = panel->Find<T>(path);
        if (!found) ADD_FAILURE() << "no " << path;
        return *found;
    }
    std::string EntryText(int g) {
        return Part<scene::Label>(std::string(LobbyPanelScript::ENTRIES) + "/" +
                                  LobbyPanelScript::EntryName(g) + "/Label")
            .Text();
    }
    scene::Color EntryColour(int g) {
        return Part<scene::Sprite>(std::string(LobbyPanelScript::ENTRIES) + "/" +
                                   LobbyPanelScript::EntryName(g) + "/Plate")
            .Tint();
    }
    bool Shown(const std::string& path) { return Part(path).ActiveInHierarchy(); }
    // Presses the centre of the element through the input dispatcher, as a player would, and
    // returns whether anything took the press.
    bool Tap(const std::string& path) { return input.Press(Part(path).WorldBounds().Centre()); }
    // Takes seconds, not a number of frames: 0.1 is about three steps. The manager is not part of
    // the scene, so it needs its own Update beside the context's tick, and OpenLobby must have
    // been called.
    void Frames(double seconds) {
        for (double t = 0; t < seconds; t += FRAME) {
            context.Tick(FRAME);
            lobby->Update(FRAME);
        }
    }
    // The 5 is the number of rounds, which the header then shows.
    void OpenLobby() { lobby = std::make_unique<LobbyManagerScript>(table, *panel, 5); }

    static constexpr double FRAME = 1.0 / 30.0;
    AppContext context{AppPaths{{}, ZENARCH_SOURCE_ASSETS}, 5};
    AppContext::Scope active{context};
    // References into the context, so they must be declared after it.
    scene::SceneManager& scenes = context.Get<scene::SceneManager>();
    scene::InputDispatcher& input = context.Get<scene::InputDispatcher>();
    LobbyPanelScript* panel = nullptr;
    MasterTable table{context};
    // Declared last and so destroyed first, while the panel and the table it was given still
    // exist.
    std::unique_ptr<LobbyManagerScript> lobby;
};

GorlakPlayer Seat(int gameIndex, bool human, std::string name) {
    return GorlakPlayer::FromReceivedData(gameIndex, std::move(name), {}, gameIndex, 1, human);
}

TEST_F(LobbyPanelTest, EntriesShowPeopleByNameAndComputersByTheirSeatNumber) {
    OpenLobby();
    EXPECT_EQ(Part<scene::Label>(LobbyPanelScript::HEADER).Text(), "Friendly game, 5 rounds");
    lobby->SetupPlayer(0, Seat(0, true, "Zoé"));
    lobby->SetupPlayer(1, Seat(1, false, "Bot"));
    EXPECT_EQ(EntryText(0), "Zoé");
    EXPECT_EQ(EntryColour(0), online_look::LOBBY_HUMAN_COLOR);
    // A computer's name is not shown: seat index 1 appears as "2", counted from one.
    EXPECT_EQ(EntryText(1), "2");
    EXPECT_EQ(EntryColour(1), online_look::LOBBY_COMPUTER_COLOR);

    const std::string chat =
        std::string(LobbyPanelScript::ENTRIES) + "/" + LobbyPanelScript::EntryName(1) + "/Chat";
    panel->ShowEntryChat(1, "Good luck!");
    EXPECT_TRUE(Shown(chat));
    EXPECT_EQ(Part<scene::Label>(chat + "/Label").Text(), "Good luck!");
    // A person takes the seat the computer had, and the redrawn entry must not keep the earlier
    // speaker's words.
    lobby->SetupPlayer(1, Seat(1, true, "Max"));
    EXPECT_FALSE(Shown(chat)) << "drawing an entry clears its bubble";
    EXPECT_EQ(EntryText(1), "Max");
}

TEST_F(LobbyPanelTest, AClientSeesTheLoadingIndicatorUntilTheFirstRecord) {
    OpenLobby();
    lobby->ClientJoined();
    EXPECT_TRUE(Shown(LobbyPanelScript::LOADING));
    EXPECT_FALSE(Shown(LobbyPanelScript::ENTRIES));
    // The first record may be for any seat; here it is seat 2, with 0 and 1 still unknown.
    lobby->SetupPlayer(2, Seat(2, true, "Max"));
    EXPECT_FALSE(Shown(LobbyPanelScript::LOADING));
    EXPECT_TRUE(Shown(LobbyPanelScript::ENTRIES));
}

TEST_F(LobbyPanelTest, TheStartButtonShowsWhenTheGameMayStartAndCallsTheTable) {
    OpenLobby();
    int starts = 0, exits = 0;
    // The test's handler passes the click on to the manager, so the count and the change of state
    // both come from one tap.
    panel->SetStartClick([&] {
        ++starts;
        lobby->StartMultiplayerGameClick();
    });
    panel->SetExitClick([&] { ++exits; });
    Frames(0.1);
    EXPECT_EQ(Part<scene::Label>(LobbyPanelScript::WAITING_LABEL).Text(), "Waiting for players");
    EXPECT_TRUE(Shown(LobbyPanelScript::SPINNER));
    EXPECT_FALSE(Shown(LobbyPanelScript::START_BUTTON));

    lobby->SetState(LobbyManagerScript::STATE::WAITING_BUT_WILL_SOON_BE_ABLE_TO_START);
    Frames(0.1);
    EXPECT_EQ(Part<scene::Label>(LobbyPanelScript::TIMER_LABEL).Text(), "10");
    EXPECT_TRUE(Shown(LobbyPanelScript::TIMER_LABEL));
    // Waits the whole minimum time on top of the tenth of a second already spent, so the countdown
    // is surely over.
    Frames(lobby->LobbyMinTimeToContinue);
    ASSERT_EQ(lobby->CurrentState(), LobbyManagerScript::STATE::WAITING_BUT_CAN_START);
    EXPECT_TRUE(Shown(LobbyPanelScript::START_BUTTON));
    EXPECT_TRUE(Shown(LobbyPanelScript::OR_LABEL));
    EXPECT_EQ(Part<scene::Label>(LobbyPanelScript::OR_LABEL).Text(), "or");
    EXPECT_FALSE(Shown(LobbyPanelScript::SPINNER));

    EXPECT_TRUE(Tap(LobbyPanelScript::START_BUTTON));
    EXPECT_EQ(starts, 1);
    // The state changes within the tap itself, and the button goes with it before another frame
    // runs, so it cannot be pressed twice.
    EXPECT_EQ(lobby->CurrentState(), LobbyManagerScript::STATE::STARTING);
    EXPECT_FALSE(Shown(LobbyPanelScript::START_BUTTON));
    // The waiting text is checked only after a few updates, when the countdown to the start has
    // been written.
    Frames(0.1);
    EXPECT_EQ(Part<scene::Label>(LobbyPanelScript::WAITING_LABEL).Text(), "The game starts in 3");

    // Leaving must still work while the game is about to start.
    EXPECT_TRUE(Tap(LobbyPanelScript::EXIT_BUTTON));
    EXPECT_EQ(exits, 1);
}

}  // namespace
}  // namespace zenarch
