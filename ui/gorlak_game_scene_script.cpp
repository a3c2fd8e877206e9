#include "ui/gorlak_game_scene_script.h"

#include <algorithm>

#include "game/game_manager_script.h"
#include "game/table_pacing.h"
#include "platform/app_context.h"
#include "platform/scene/input_dispatcher.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/tween_manager.h"
#include "profile/settings.h"
#include "ui/table_scene_constants.h"

namespace zenarch {
namespace {

const std::array<scene::Vec2, 7>& LayoutFor(int players) {
    switch (players) {
        case 4:
            return TableScene::SEATS_4;
        case 5:
            return TableScene::SEATS_5;
        case 6:
            return TableScene::SEATS_6;
        case 7:
            return TableScene::SEATS_7;
        default:
            return TableScene::SEATS_3;
    }
}

constexpr std::array<const char*, 3> PLAY_SOUNDS{"CardPlay1", "CardPlay2", "CardPlay3"};
constexpr const char* DRAW_SOUND = "CardDeal";

}  // namespace

void GorlakGameSceneScript::Register(AppContext& context) {
    context.Get<scene::SceneManager>().Register(
        SCENE_NAME, [&context](scene::Element& root) { root.AddChild<GorlakGameSceneScript>(context); });
}

GorlakGameSceneScript::GorlakGameSceneScript(AppContext& context)
    : scene::Element(SCENE_NAME),
      m_context(context),
      m_table(context.Get<GameManagerScript>()),
      m_playedCardsRoot(AddChild<scene::Element>("PlayedCards")),
      m_gameStatus(AddChild<GameStatusScript>("GameStatus", context)),
      m_revolutionToken(AddChild<scene::Sprite>("RevolutionToken", "RevolutionToken")),
      m_exchangePanel(AddChild<CardExchangePanelScript>("CardExchangePanel", context)),
      m_scorePanel(AddChild<ScoreTotalScript>("ScorePanel", context, m_table)),
      m_tokenGainPanel(AddChild<TokenGainPanelScript>("TokenGainPanel", context)),
      m_pausePanel(AddChild<PausePanelScript>("PausePanel", context, m_table)),
      m_loadingPanel(AddChild<scene::Panel>("LoadingPanel")),
      m_tournamentLoadingPanel(AddChild<scene::Panel>("TournamentScoreGenerationLoadingPanel")) {
    for (int i = 0; i < static_cast<int>(m_seats.size()); ++i) {
        GorlakSeatScript& seat =
            AddChild<GorlakSeatScript>("Seat" + std::to_string(i), context, m_table.SeatObject(i), i == 0);
        seat.SetActive(false);
        m_seats[static_cast<std::size_t>(i)] = &seat;
    }
    // Above the seats: the banner, then the panels, then the pause sheet.
    m_playedCardsRoot.SetDepth(500);
    m_revolutionToken.SetSize(120, 120);
    m_revolutionToken.SetPosition(-800, 420);
    m_revolutionToken.SetActive(false);
    m_gameStatus.SetDepth(3000);
    for (scene::Element* panel :
         {static_cast<scene::Element*>(&m_exchangePanel), static_cast<scene::Element*>(&m_scorePanel),
          static_cast<scene::Element*>(&m_tokenGainPanel)})
        panel->SetDepth(4000);
    m_tokenGainPanel.SetPosition(0, 200);
    m_tokenGainPanel.SetDepth(4100);
    m_pausePanel.SetDepth(5000);
    m_loadingPanel.AddChild<scene::Label>("Label", context.Texts().Get("Loading"));
    m_loadingPanel.SetDepth(6000);
    m_loadingPanel.SetActive(false);
    m_tournamentLoadingPanel.SetActive(false);
    CreatePlayedCards(TableScene::InitialPlayedCardsInstantiated);
    context.Get<scene::InputDispatcher>().SubscribeBackKey(*this, [this] {
        m_table.BackKeyPressed();
        return true;
    });
    m_table.AttachDisplay(this);
    m_table.Start();
}

GorlakGameSceneScript::~GorlakGameSceneScript() {
    // The controller and its seats live as long as the table scene, unless the app is going
    // away and took the controller first.
    if (!m_context.Has<GameManagerScript>() || &m_context.Get<GameManagerScript>() != &m_table) return;
    m_table.AttachDisplay(nullptr);
    m_context.Reset<GameManagerScript>();
}

void GorlakGameSceneScript::ShowSeatLayout(int playerCount) {
    const auto& places = LayoutFor(playerCount);
    for (int i = 0; i < static_cast<int>(m_seats.size()); ++i) {
        GorlakSeatScript& seat = *m_seats[static_cast<std::size_t>(i)];
        seat.SetActive(i < playerCount);
        if (i < playerCount) seat.SetPosition(places[static_cast<std::size_t>(i)]);
        if (i > 0)
            seat.Status().Setup(places[static_cast<std::size_t>(i)].x < 0   ? PlayerStatusScript::LEFT
                                : places[static_cast<std::size_t>(i)].x > 0 ? PlayerStatusScript::RIGHT
                                                                            : PlayerStatusScript::BOTTOM);
    }
}

void GorlakGameSceneScript::ShowStatus(const std::string& text, StatusDuration duration, Callback onHidden) {
    m_gameStatus.ShowUp(text, duration, std::move(onHidden));
}

void GorlakGameSceneScript::CreatePlayedCards(int count) {
    const auto scaleIndex = std::clamp(static_cast<int>(Settings::Current().InterfaceScale), 0, 4);
    const float scale = TableScene::PlayedCardScales[static_cast<std::size_t>(scaleIndex)];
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
    const float x = random.Range(area.Left(), area.Right());
    const float y = random.Range(area.Bottom(), area.Top());
    return {x, y};
}

void GorlakGameSceneScript::VisuallyPlayCards(int visualIndex, const CardList& cards, int cardsOnPli,
                                              Callback onLanded) {
    const int played = cards.Count();
    const int needed = cardsOnPli + played;
    if (needed > static_cast<int>(m_cardsToPlay.size())) {
        m_context.Log().Write("Not enough cards instantiated, we add " +
                              std::to_string(needed - m_cardsToPlay.size()));
        CreatePlayedCards(needed);
    }
    const scene::Vec2 from =
        m_playedCardsRoot.WorldToLocal(m_seats[static_cast<std::size_t>(visualIndex)]->WorldPosition());
    auto landed = std::make_shared<int>(0);
    auto& tweens = m_context.Get<scene::TweenManager>();
    RandomSource& random = m_context.Random();
    for (int j = 0; j < played; ++j) {
        CardScript& card = *m_cardsToPlay[static_cast<std::size_t>(cardsOnPli + j)];
        card.SetActive(true);
        card.Setup(cards[j], TableScene::PlayedCardsDepth + TableScene::CARD_DEPTH_STEP * (cardsOnPli + j));
        const bool positive = random.Range(0, 2) == 1;
        const int angle = random.Range(0, TableScene::PLAYED_CARD_MAX_ANGLE);
        card.SetRotation(static_cast<float>(positive ? angle : -angle));
        card.SetPosition(from);
        scene::Vec2 target = PlayedCardTargetPosition();
        target.x += -static_cast<float>(played) * TableScene::MULTI_CARDS_X_SHIFT * 0.5f +
                    TableScene::MULTI_CARDS_X_SHIFT * j;
        tweens.Move(card, target, TablePacing::CARD_MOVE_DURATION,
                    scene::TweenOptions().OnComplete([landed, played, onLanded] {
                        if (++*landed == played && onLanded) onLanded();
                    }));
    }
}

void GorlakGameSceneScript::SendPlayCardsToPile() {
    auto& tweens = m_context.Get<scene::TweenManager>();
    for (CardScript* card : m_cardsToPlay) {
        if (!card->ActiveSelf()) continue;
        tweens.MoveWorld(*card, TableScene::PliCardsTarget, TablePacing::CARD_MOVE_DURATION,
                         scene::TweenOptions().OnComplete([this] { HideCards(); }));
    }
}

void GorlakGameSceneScript::HideCards() {
    for (CardScript* card : m_cardsToPlay) card->SetActive(false);
}

void GorlakGameSceneScript::PlaySound(const std::string& clip) {
    if (Settings::Current().IsSoundEnabled && !m_table.IsGameSimulation())
        m_context.Sound().PlayOneShot(clip);
}

void GorlakGameSceneScript::PlayCardSound() {
    PlaySound(PLAY_SOUNDS[static_cast<std::size_t>(
        m_context.Random().Range(0, static_cast<int>(PLAY_SOUNDS.size())))]);
}

void GorlakGameSceneScript::PlayDealSound() { PlaySound(DRAW_SOUND); }

void GorlakGameSceneScript::ShowExchangeGive(int place, int playerCount, Callback onButton) {
    m_exchangePanel.SetupAndShowGive(place, playerCount, std::move(onButton));
}

void GorlakGameSceneScript::ShowExchangeReceive(int place, int playerCount, Callback onButton) {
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
    m_context.Get<scene::SceneManager>().LoadScene(MENU_SCENE_NAME);
}

}  // namespace zenarch
