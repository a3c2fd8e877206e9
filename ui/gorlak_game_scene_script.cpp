/*
 * Builds the table scene and acts as the table controller's display: the controller's calls arrive
 * here and are passed on to the seats, the banner, the panels or the cards in the middle. Those
 * cards come from a pool that grows on demand, where the trick so far fills the first slots and a
 * new play takes the next ones. Seats go by visual index, and seat 0 is the human's. The
 * constructor attaches the display and adds the computer levels or the online side before it
 * starts the table; the destructor takes these apart again before it releases the controller.
 */
#include "ui/gorlak_game_scene_script.h"

#include <algorithm>

#include "core/exchange_rules.h"
#include "core/game_configuration.h"
#include "core/rules.h"
#include "game/game_manager_script.h"
#include "game/table_pacing.h"
#include "online/game_manager_online.h"
#include "platform/app_context.h"
#include "platform/room/room_connection.h"
#include "platform/scene/input_dispatcher.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/screen.h"
#include "platform/scene/tween_manager.h"
#include "platform/sound_clips.h"
#include "profile/settings.h"
#include "tournament/tournament_table.h"
#include "ui/online/online_scene_constants.h"
#include "ui/online/online_table_display_script.h"
#include "ui/table/seat_layout.h"
#include "ui/table/table_keyboard_script.h"
#include "ui/table/table_look.h"
#include "ui/table/table_widgets.h"
#include "ui/table_scene_constants.h"

namespace zenarch {
namespace {

namespace look = table_look;

// Bottom leaves the switch for the final return, which also catches a value outside the enum. With
// no default label, a compiler that checks switches can point out a side added later.
PlayerStatusScript::ANCHOR AnchorOf(look::BubbleSide side) {
    switch (side) {
        case look::BubbleSide::Right:
            return PlayerStatusScript::RIGHT;
        case look::BubbleSide::Left:
            return PlayerStatusScript::LEFT;
        case look::BubbleSide::Bottom:
            break;
    }
    return PlayerStatusScript::BOTTOM;
}

// Behind everything: the room and the felt table the seats sit round, one picture.
void AddBackdrop(scene::Element& scene, float screenWidth, float screenHeight) {
    auto& room = scene.AddChild<scene::Sprite>("TableBackground", "TableBackground");
    room.SetSize(screenWidth, screenHeight);
    room.SetDepth(-20);
}

}  // namespace

void GorlakGameSceneScript::Register(AppContext& context) {
    // The builder keeps a reference to the context, which must therefore outlive the registration.
    // Each run of the builder makes a new scene element under the given root.
    context.Get<scene::SceneManager>().Register(
        SCENE_NAME, [&context](scene::Element& root) { root.AddChild<GorlakGameSceneScript>(context); });
}

// Members are initialised in the order the header declares them, not in the order of this list, so
// m_table must stay declared before the panels that are handed it.
GorlakGameSceneScript::GorlakGameSceneScript(AppContext& context)
    : scene::Element(SCENE_NAME),
      m_context(context),
      m_table(context.Get<GameManagerScript>()),
      m_playedCardsRoot(AddChild<scene::Element>("PlayedCards")),
      m_trickLabel(AddChild<TrickLabelScript>(TrickLabelScript::NAME, context)),
      m_gameStatus(AddChild<GameStatusScript>("GameStatus", context)),
      m_revolutionToken(AddChild<scene::Sprite>("RevolutionToken", "RevolutionToken")),
      m_exchangePanel(AddChild<CardExchangePanelScript>("CardExchangePanel", context)),
      m_scorePanel(AddChild<ScoreTotalScript>("ScorePanel", context, m_table)),
      m_tokenGainPanel(AddChild<TokenGainPanelScript>("TokenGainPanel", context)),
      m_pausePanel(AddChild<PausePanelScript>("PausePanel", context, m_table)),
      m_howToPlay(AddChild<HowToPlayPanelScript>("HowToPlayPanel", context)),
      m_loadingPanel(AddChild<scene::Panel>("LoadingPanel")),
      m_tournamentLoadingPanel(AddChild<scene::Panel>("TournamentScoreGenerationLoadingPanel")) {
    // A full set of seats is made at once, hidden; ShowSeatLayout later shows as many as the game
    // needs. The last argument is true for seat 0 alone.
    for (int i = 0; i < static_cast<int>(m_seats.size()); ++i) {
        GorlakSeatScript& seat =
            AddChild<GorlakSeatScript>("Seat" + std::to_string(i), context, m_table.SeatObject(i), i == 0);
        seat.SetActive(false);
        m_seats[static_cast<std::size_t>(i)] = &seat;
    }
    const scene::Screen& screen = context.Get<scene::Screen>();
    AddBackdrop(*this, screen.Width(), screen.Height());
    // Above the seats: the banner, then the panels, then the pause sheet.
    m_playedCardsRoot.SetDepth(500);
    m_revolutionToken.SetSize(look::REVOLUTION_TOKEN_SIZE, look::REVOLUTION_TOKEN_SIZE);
    // Positions count from the middle of the screen. On a screen 1000 wide and 600 high the top
    // left corner is (-500, 300), and the token's offset is added to that.
    m_revolutionToken.SetPosition(-screen.Width() / 2 + look::REVOLUTION_TOKEN_FROM_TOP_LEFT.x,
                                  screen.Height() / 2 + look::REVOLUTION_TOKEN_FROM_TOP_LEFT.y);
    m_revolutionToken.SetActive(false);
    m_gameStatus.SetDepth(3000);
    for (scene::Element* panel :
         {static_cast<scene::Element*>(&m_exchangePanel), static_cast<scene::Element*>(&m_scorePanel),
          static_cast<scene::Element*>(&m_tokenGainPanel)})
        panel->SetDepth(4000);
    DressTokenGainPanel();
    m_tokenGainPanel.SetPosition(look::TOKEN_PANEL_POS);
    // The loop above left this panel at 4000, level with the score panel it appears in; 4100
    // brings it in front.
    m_tokenGainPanel.SetDepth(4100);
    m_pausePanel.SetDepth(5000);
    // The page opens over the pause sheet, for this table's rules and seats.
    m_howToPlay.SetDepth(5500);
    // The rules and the number of players are read when the handler runs, not now, so the page
    // fits the game being played at that moment.
    m_pausePanel.SetHowToPlayHandler(
        [this] { m_howToPlay.Show(AppContext::Active().Get<RuleFlags>(), m_table.PlayerCount()); });
    look::StyleText(m_loadingPanel.AddChild<scene::Label>("Label", context.Texts().Get("Loading")),
                    look::PANEL_TITLE_SIZE, look::TEXT_LIGHT);
    look::AddBackground(m_loadingPanel, "TableBackground", {screen.Width(), screen.Height()});
    m_loadingPanel.SetInteractive(true);
    m_loadingPanel.SetSize(screen.Width(), screen.Height());
    m_loadingPanel.SetDepth(6000);
    m_loadingPanel.SetActive(false);
    DressTournamentLoadingPanel(screen.Width(), screen.Height());
    // A first stock of hidden cards is made before the table starts; VisuallyPlayCards adds more
    // when a trick outgrows it.
    CreatePlayedCards(TableScene::InitialPlayedCardsInstantiated);
    AddChild<TableKeyboardScript>("Keyboard", context, *this);
    context.Get<scene::InputDispatcher>().SubscribeBackKey(*this, [this] {
        m_table.BackKeyPressed();
        return true;
    });
    // The display is attached first and the table started last, so whatever the start shows has
    // somewhere to go. The two install steps come between, since each asks the table what kind of
    // game it is and sets up what the start may need.
    m_table.AttachDisplay(this);
    m_table.SetTournamentSeam(&context.Get<TournamentTable>());
    InstallLevels();
    InstallOnlineTable();
    m_table.Start();
    // After the start: a continued game plays on at the level it was saved with.
    if (m_levels) {
        const ComputerLevel level = AppContext::Active().Get<GameConfiguration>().ExpertComputers
                                        ? ComputerLevel::Expert
                                        : ComputerLevel::Standard;
        // Seat 0 is skipped as the human's. The loop runs to the seat maximum, not to the number
        // of players, so it need not know how many have sat down.
        for (int seat = 1; seat < FastRound::MAX_SEATS; ++seat) m_levels->SetLevel(seat, level);
    }
}

// Offline quick-play tables play at the level the options chose; the hint is the expert's
// advice, so it is offered at those tables whatever their level.
void GorlakGameSceneScript::InstallLevels() {
    // Leaving here keeps m_levels null, and the constructor, ShowHint and the destructor all test
    // for that.
    if (m_table.IsOnlineGame() || m_table.IsTournamentGame()) return;
    m_levels = std::make_unique<ComputerLevels>(m_table, m_context.Random().SeedUsed());
    // The option is copied into the configuration before the table starts, and the constructor
    // reads it back from there afterwards, so a value put there by the start wins over the option.
    AppContext::Active().Get<GameConfiguration>().ExpertComputers =
        Settings::Current(AppContext::Active()).ExpertComputerPlayers;
    m_levels->Install(m_table.EventListener());
    m_seats[0]->SetHint([this] { ShowHint(); });
}

// An online table joins its room as it starts: its online side is made first, with the
// app's room service and this scene's online display. The context holds it, so that when
// the app goes away it goes before the table and the service it uses.
void GorlakGameSceneScript::InstallOnlineTable() {
    if (!m_table.IsOnlineGame()) return;
    auto& overlay = AddChild<scene::Element>("OnlineOverlay");
    overlay.SetDepth(OnlineScene::ONLINE_OVERLAY_DEPTH);
    // Finds the status bubble of a seat, or null for an index outside the seats in play: with four
    // players, 3 gives a bubble and 4 gives null. The count is read at each call, so the lookup
    // follows a change in the number of players.
    const auto bubble = [this](int visualIndex) -> PlayerStatusScript* {
        const int seats = std::min(m_table.PlayerCount(), static_cast<int>(m_seats.size()));
        if (visualIndex < 0 || visualIndex >= seats) return nullptr;
        return &m_seats[static_cast<std::size_t>(visualIndex)]->Status();
    };
    m_onlineDisplay =
        &AddChild<OnlineTableDisplayScript>(m_context, m_table, bubble, overlay, m_seats[0]->Plate());
    m_onlineDisplay->SetDepth(OnlineScene::ONLINE_LAYER_DEPTH);
    // The display and the online controller need each other: the display is made first and passed
    // in here, then Attach gives it the controller.
    GameManagerOnline& online = m_context.Replace(std::make_unique<GameManagerOnline>(
        m_table, m_context.Get<room::RoomConnection>().Service(), m_onlineDisplay));
    m_onlineTable = &online;
    m_onlineDisplay->Attach(online);
    // The handler holds a reference to an object the context owns, so it must not run once the
    // context has dropped that object.
    m_pausePanel.SetBugReportHandler([&online] { online.BugReportClick(); });
}

// Works in two phases, the exchange and the human's own turn, and only marks cards or the pass
// button. Without levels, or under the pause sheet, it changes nothing.
bool GorlakGameSceneScript::ShowHint() {
    GorlakPlayerScript& human = m_table.HumanPlayerScript();
    if (!m_levels || m_pausePanel.IsPauseVisible()) return false;
    if (m_table.CurrentGameState() == GameState::CARDS_EXCHANGE) {
        const int count = human.CardsToExchangeCount;
        // Advice needs cards to give and a last rank below 2: a human ranked 2 gets none, even
        // with a count above zero.
        if (count == 0 || human.LastRank >= 2) return false;
        // The expert's gift replaces what the human had picked. It is stored first, then raised in
        // the hand, and then the table brings its exchange state up to date.
        human.CardsToExchange = m_levels->ExpertGift(human, count);
        human.SetCardsAsSelected(human.CardsToExchange);
        m_table.UpdateCardExchangeState();
        return true;
    }
    if (!m_table.IsLocalHumanPlayerTurn() || m_table.CurrentGameState() != GameState::GAME || human.Passed ||
        human.IsEmpty() || human.WasCardPlayed())
        return false;
    // An empty list means that the expert would pass. That is advice too, so the pass button
    // lights up and the result is still true.
    const CardList cards = m_levels->ExpertCards(human);
    if (cards.IsEmpty())
        m_seats[0]->LightPassButton();
    else
        human.SetCardsAsSelected(cards);
    return true;
}

GorlakGameSceneScript::~GorlakGameSceneScript() {
    // The controller and its seats live as long as the table scene, unless the app is going
    // away and took the controller first.
    if (!m_context.Has<GameManagerScript>() || &m_context.Get<GameManagerScript>() != &m_table) return;
    // The order follows who uses whom: the levels and the online side both work on the table, so
    // they go first. The display is then detached, so the controller cannot call a scene that is
    // being destroyed, and the controller itself goes last; m_table must not be used after that.
    if (m_levels) m_levels->Uninstall();
    if (m_onlineDisplay) m_context.Reset<GameManagerOnline>();
    m_table.AttachDisplay(nullptr);
    m_context.Reset<GameManagerScript>();
}

// The other tables of the round are played behind this panel, over the finished table.
void GorlakGameSceneScript::DressTournamentLoadingPanel(float width, float height) {
    auto& dim = m_tournamentLoadingPanel.AddChild<scene::Sprite>("Dim", "White");
    dim.SetSize(width, height);
    dim.SetTint(look::DIM_COLOR);
    look::AddBackground(m_tournamentLoadingPanel, look::PANEL_FRAME, look::TOURNAMENT_LOADING_SIZE);
    look::StyleText(m_tournamentLoadingPanel.AddChild<scene::Label>(
                        "Label", m_context.Texts().Get("TournamentScoreGenerationLoading")),
                    look::PANEL_TITLE_SIZE, look::TEXT_LIGHT);
    m_tournamentLoadingPanel.SetInteractive(true);  // no tap reaches the finished table
    m_tournamentLoadingPanel.SetSize(width, height);
    // In front of the pause sheet at 5000 and the rules page at 5500, but behind the loading panel
    // at 6000.
    m_tournamentLoadingPanel.SetDepth(5900);
    m_tournamentLoadingPanel.SetActive(false);
}

// The token gain shows inside the score panel, under its title: a coin beside the message.
void GorlakGameSceneScript::DressTokenGainPanel() {
    look::AddPanelAnimations(m_tokenGainPanel, TokenGainPanelScript::SHOW_ANIMATION);
    auto& coin = m_tokenGainPanel.AddChild<scene::Sprite>("Token", "Token");
    coin.SetSize(look::TOKEN_ICON_SIZE, look::TOKEN_ICON_SIZE);
    // The coin's centre lies one icon width in from the left edge, which leaves half an icon free
    // beside it. In a panel 400 wide with an icon of 60, the centre is at -140 and the coin spans
    // -170 to -110.
    coin.SetPosition(-look::TOKEN_PANEL_SIZE.x / 2 + look::TOKEN_ICON_SIZE, 0);
    // The message fills the rest of the panel, right of the coin, and never runs onto it.
    const float left = -look::TOKEN_PANEL_SIZE.x / 2 + look::TOKEN_ICON_SIZE * 1.5f + look::TOKEN_TEXT_GAP;
    const float right = look::TOKEN_PANEL_SIZE.x / 2;
    look::StyleText(m_tokenGainPanel.Message(), look::PANEL_TEXT_SIZE, look::TEXT_LIGHT);
    look::FitText(m_tokenGainPanel.Message(), look::PANEL_TEXT_SIZE, right - left);
    // The label is centred on its space. With the same 400 and 60 and a gap of 10, the text runs
    // from -100 to 200, so it is 300 wide and its middle is at 50.
    m_tokenGainPanel.Message().SetPosition((left + right) / 2, 0);
}

void GorlakGameSceneScript::ShowSeatLayout(int playerCount) {
    const auto places = look::SeatLayout(playerCount, m_context.Get<scene::Screen>().Width());
    for (int i = 0; i < static_cast<int>(m_seats.size()); ++i) {
        GorlakSeatScript& seat = *m_seats[static_cast<std::size_t>(i)];
        // With four places, seats 0 to 3 are shown and 4 to 6 hidden. A hidden seat keeps its old
        // position and is placed afresh when a later layout shows it.
        const bool shown = i < static_cast<int>(places.size());
        seat.SetActive(shown);
        if (!shown) continue;
        const look::SeatPlace& place = places[static_cast<std::size_t>(i)];
        seat.SetPosition(place.position);
        seat.SetPlateOffset(place.plateOffset);
        seat.HangStateTagAbove(place.stateTag == look::StateTagSide::Above);
        seat.Status().Setup(AnchorOf(place.bubble));
    }
}

void GorlakGameSceneScript::ShowStatus(const std::string& text, StatusDuration duration, Callback onHidden) {
    m_gameStatus.ShowUp(text, duration, std::move(onHidden));
}

void GorlakGameSceneScript::CreatePlayedCards(int count) {
    // The clamp keeps a setting outside the table from reading past its ends: 7 is taken as 4, and
    // -1 as 0.
    const auto scaleIndex =
        std::clamp(static_cast<int>(Settings::Current(AppContext::Active()).InterfaceScale), 0, 4);
    const float scale = TableScene::PlayedCardScales[static_cast<std::size_t>(scaleIndex)];
    // The count is the size the pool should reach, not a number to add, so a call with a smaller
    // count does nothing. Cards are reused and stay in the pool.
    while (static_cast<int>(m_cardsToPlay.size()) < count) {
        CardScript& card = m_playedCardsRoot.AddChild<CardScript>(
            "PlayedCard" + std::to_string(m_cardsToPlay.size()), m_context);
        card.SetInteractive(false);
        card.SetScale(scale);
        card.SetActive(false);
        m_cardsToPlay.push_back(&card);
    }
}

scene::Vec2 GorlakGameSceneScript::PlayedCardTargetPosition() {
    const scene::Rect area = TableScene::PlayedCardTargetArea;
    RandomSource& random = m_context.Random();
    // Two separate statements fix the order of the draws, x before y, so a seeded game puts its
    // cards in the same spots.
    const float x = random.Range(area.Left(), area.Right());
    const float y = random.Range(area.Bottom(), area.Top());
    return {x, y};
}

void GorlakGameSceneScript::VisuallyPlayCards(int visualIndex, const CardList& cards, int cardsOnPli,
                                              Callback onLanded) {
    const int played = cards.Count();
    // The cards already lying take the first slots. With three on the table and a play of two,
    // slots 0 to 2 are dimmed, the new cards use 3 and 4, and the pool must hold five.
    const int needed = cardsOnPli + played;
    if (needed > static_cast<int>(m_cardsToPlay.size())) {
        m_context.Log().Write("Not enough cards instantiated, we add " +
                              std::to_string(needed - m_cardsToPlay.size()));
        CreatePlayedCards(needed);
    }
    // The plays beneath go grey: the one on top is the one to beat.
    for (int k = 0; k < cardsOnPli && k < static_cast<int>(m_cardsToPlay.size()); ++k)
        m_cardsToPlay[static_cast<std::size_t>(k)]->SetDimmed(true);
    // The seat and the cards have different parents, so the seat's world position is converted
    // into the cards' own coordinates before it serves as their starting point.
    const scene::Vec2 from =
        m_playedCardsRoot.WorldToLocal(m_seats[static_cast<std::size_t>(visualIndex)]->WorldPosition());
    // The landing callbacks run after this method has returned, so they share a counter on the
    // heap. The last card to land brings it to the number played and calls onLanded once; an empty
    // play starts no flight and makes no call.
    auto landed = std::make_shared<int>(0);
    auto& tweens = m_context.Get<scene::TweenManager>();
    RandomSource& random = m_context.Random();
    const float scale = PlayedCardScale();
    const double flight = TablePacing::CARD_MOVE_DURATION;
    const auto eased = scene::TweenOptions().Ease(look::CARD_FLIGHT_EASING);
    for (int j = 0; j < played; ++j) {
        CardScript& card = *m_cardsToPlay[static_cast<std::size_t>(cardsOnPli + j)];
        card.SetActive(true);
        card.Setup(cards[j], TableScene::PlayedCardsDepth + TableScene::CARD_DEPTH_STEP * (cardsOnPli + j));
        // Each card draws its sign, its angle, then its x and y. Changing that order, or leaving a
        // draw out, would shift the results of all later draws from the same source.
        const bool positive = random.Range(0, 2) == 1;
        // The same draws as ever, so a seeded game replays alike; the angle is narrowed so
        // that the play to beat can be read.
        const int angle = random.Range(0, TableScene::PLAYED_CARD_MAX_ANGLE) * look::TOP_PLAY_MAX_ANGLE /
                          (TableScene::PLAYED_CARD_MAX_ANGLE - 1);
        // The card leaves its seat straight and smaller and lands at its angle and size.
        card.SetRotation(0.0f);
        card.SetScale(scale * look::FLIGHT_START_SCALE);
        card.SetAlpha(1.0f);
        tweens.Rotate(card, static_cast<float>(positive ? angle : -angle), flight, eased);
        tweens.Scale(card, {scale, scale}, flight, eased);
        card.SetPosition(from);
        scene::Vec2 target = PlayedCardTargetPosition();
        // Cards of one play are spread sideways around their random spots. With a shift of 20 and
        // three cards, the offsets are -30, -10 and 10.
        target.x += -static_cast<float>(played) * TableScene::MULTI_CARDS_X_SHIFT * 0.5f +
                    TableScene::MULTI_CARDS_X_SHIFT * j;
        tweens.Move(card, target, flight, scene::TweenOptions(eased).OnComplete([landed, played, onLanded] {
            if (++*landed == played && onLanded) onLanded();
        }));
    }
    // The test also protects cards[0], which an empty play does not have.
    if (played > 0)
        m_trickLabel.ShowTopPlay(m_table.PlayerAt(visualIndex).Name(), played, cards[0]->CardValue());
}

// Read again for each play, so a new interface scale applies to the next cards laid, even those
// made under the old one.
float GorlakGameSceneScript::PlayedCardScale() const {
    const auto scaleIndex =
        std::clamp(static_cast<int>(Settings::Current(AppContext::Active()).InterfaceScale), 0, 4);
    return TableScene::PlayedCardScales[static_cast<std::size_t>(scaleIndex)];
}

void GorlakGameSceneScript::SendPlayCardsToPile() {
    m_trickLabel.ShowLeader(TrickLeaderName());
    auto& tweens = m_context.Get<scene::TweenManager>();
    const float right = m_context.Get<scene::Screen>().Width() / 2;
    const scene::Vec2 pile{right + TableScene::PliCardsTarget.x, TableScene::PliCardsTarget.y};
    for (CardScript* card : m_cardsToPlay) {
        if (!card->ActiveSelf()) continue;
        // Each card's arrival calls HideCards, which hides the whole pool and the label; the first
        // one clears the table and the others repeat it. With no card lying there is no flight,
        // and so no such call.
        tweens.MoveWorld(
            *card, pile, TablePacing::CARD_MOVE_DURATION,
            scene::TweenOptions().Ease(look::TRICK_SWEEP_EASING).OnComplete([this] { HideCards(); }));
    }
}

void GorlakGameSceneScript::HideCards() {
    for (CardScript* card : m_cardsToPlay) card->SetActive(false);
    m_trickLabel.Hide();
}

// Who leads the next trick: the seat that laid the last play, or, when it has gone out, the
// next seat in turn that still holds cards.
std::string GorlakGameSceneScript::TrickLeaderName() const {
    const int players = m_table.PlayerCount();
    // Until the seats are filled there is no name to give. The test also keeps the remainder below
    // from dividing by zero.
    if (players <= 0 || static_cast<int>(m_table.Players().size()) < players) return {};
    const int winner = m_table.GetLocalVisualIndex(m_table.LastPlayedCardsPlayerGameIndex());
    // The search starts at the winner and wraps round: with four players and winner 3 it looks at
    // 3, 0, 1, 2. If every hand is empty, the name is empty too.
    for (int step = 0; step < players; ++step) {
        const GorlakPlayerScript& seat = m_table.PlayerAt((winner + step) % players);
        if (!seat.IsEmpty()) return seat.Name();
    }
    return {};
}

void GorlakGameSceneScript::PlaySound(const std::string& clip) {
    // The deal and card sounds both pass through here, so the sound option and the silence of
    // simulated games are handled in one place.
    if (Settings::Current(AppContext::Active()).IsSoundEnabled && !m_table.IsGameSimulation())
        m_context.Sound().PlayOneShot(clip);
}

void GorlakGameSceneScript::PlayCardSound() {
    // The clip is drawn before PlaySound looks at the option, so switching the sound off does not
    // change the random sequence of a seeded game.
    PlaySound(SoundClips::CARD_LAID[static_cast<std::size_t>(
        m_context.Random().Range(0, static_cast<int>(SoundClips::CARD_LAID.size())))]);
}

void GorlakGameSceneScript::PlayDealSound() { PlaySound(SoundClips::DEAL); }

// The exchange's texts name the seat the human swaps with: the one that finished the
// previous round at the partner place of his.
std::string GorlakGameSceneScript::ExchangePartnerName(int place, int playerCount) const {
    const int partner = ExchangeRules::PartnerPlace(place, playerCount);
    // The test for a negative partner stops a place without one from matching a seat whose last
    // rank is negative as well. With no match the name is empty.
    for (const GorlakPlayerScript* seat : m_table.Players())
        if (partner >= 0 && seat->LastRank == partner) return seat->Name();
    return {};
}

void GorlakGameSceneScript::ShowExchangeGive(int place, int playerCount, Callback onButton) {
    // The name goes in before the panel is set up and shown, so that its texts can use it.
    m_exchangePanel.SetPartnerName(ExchangePartnerName(place, playerCount));
    m_exchangePanel.SetupAndShowGive(place, playerCount, std::move(onButton));
}

void GorlakGameSceneScript::ShowExchangeReceive(int place, int playerCount, Callback onButton) {
    m_exchangePanel.SetPartnerName(ExchangePartnerName(place, playerCount));
    m_exchangePanel.SetupAndShowReceive(place, playerCount, std::move(onButton));
}

void GorlakGameSceneScript::SetExchangeButtonEnabled(bool enabled) {
    if (enabled)
        m_exchangePanel.EnableButton();
    else
        m_exchangePanel.DisableButton();
}

void GorlakGameSceneScript::ShowPauseButton(bool shown) {
    if (shown)
        m_pausePanel.ShowButton();
    else
        m_pausePanel.HideButton();
}

void GorlakGameSceneScript::LoadMenuScene() {
    // Only asks for the menu; the controller is released by the destructor, when this scene goes.
    m_context.Get<scene::SceneManager>().LoadScene(MENU_SCENE_NAME);
}

}  // namespace zenarch
