/*
 * Builds a fixed scene by hand, one helper per group of elements, all hung under the root that the
 * scene manager passes in. Register stores two builders that differ only in the `animated` flag,
 * and Build runs the helpers when one of those scenes is made. Callbacks capture elements by
 * reference, so their subscriptions are given the lifetime of the element they touch. They also
 * capture the context by reference, which therefore has to outlive the scene.
 */
#include "app/test_scene.h"

#include <string>

#include "platform/app_context.h"
#include "platform/scene/scene.h"

namespace zenarch::app {
namespace {

using scene::Color;
using scene::Element;
using scene::Vec2;

// The look of the test card, named once.
constexpr Color FELT = Color::FromBytes(31, 107, 69);
constexpr Color RED_SUIT = Color::FromBytes(200, 30, 45);
constexpr Color BLACK_SUIT = Color::FromBytes(25, 25, 30);
constexpr Color INK = Color::FromBytes(40, 40, 40);
constexpr Color GOLD = Color::FromBytes(240, 190, 40);
constexpr Vec2 CARD_SIZE{200, 280};
constexpr float FLIGHT_SECONDS = 1.5f;

scene::Sprite& AddSprite(Element& parent, const char* name, const char* sprite, Vec2 size,
                         Color tint = Color::White()) {
    auto& s = parent.AddChild<scene::Sprite>(name, sprite);
    s.SetSize(size);
    s.SetTint(tint);
    return s;
}

scene::Label& AddLabel(Element& parent, const char* name, std::string text, float fontSize, Color colour) {
    auto& l = parent.AddChild<scene::Label>(name, std::move(text));
    l.SetFontSize(fontSize);
    l.SetColor(colour);
    return l;
}

// Builds one card from four children: face, large suit, value and small suit. The depths 2 and 4
// keep the suit and the corner marks in front of the face. The card is returned unplaced, and
// since the children are positioned relative to it, moving, turning or scaling the card carries
// them along.
Element& AddCard(Element& parent, const char* name, const char* suit, const char* value, bool red) {
    auto& card = parent.AddChild<Element>(name);
    card.SetSize(CARD_SIZE);
    AddSprite(card, "Face", "CardBackground", CARD_SIZE);
    auto& pip = AddSprite(card, "Suit", suit, {110, 110}, red ? RED_SUIT : BLACK_SUIT);
    pip.SetDepth(2);
    auto& corner = AddLabel(card, "Value", value, 44, red ? RED_SUIT : BLACK_SUIT);
    corner.SetPosition(-66, 100);
    corner.SetDepth(4);
    auto& small = AddSprite(card, "SmallSuit", suit, {34, 34}, red ? RED_SUIT : BLACK_SUIT);
    small.SetPosition(-66, 58);
    small.SetDepth(4);
    return card;
}

void AddCards(Element& root) {
    auto& hand = root.AddChild<Element>("Hand");
    hand.SetPosition(-560, 140);
    AddCard(hand, "CardCoeur", "Coeur", "A", true).SetPosition(-200, 0);
    AddCard(hand, "CardPique", "Pique", "R", false).SetPosition(0, 0);
    auto& turned = AddCard(hand, "CardCarreau", "Carreau", "10", true);
    turned.SetPosition(210, -10);
    turned.SetRotation(-12);  // clockwise on screen, as a card thrown on the table
    auto& back = AddSprite(hand, "CardBack", "CardBack", CARD_SIZE);
    back.SetPosition(460, 20);
    back.SetRotation(8);
}

void AddGrid(Element& root) {
    auto& grid = root.AddChild<scene::Grid>("SuitGrid");
    grid.SetPosition(-830, -190);
    grid.SetCellWidth(90);
    grid.SetCellHeight(90);
    grid.SetArrangement(scene::GridArrangement::Horizontal, 4);
    const char* suits[] = {"Coeur", "Trefle", "Carreau", "Pique"};
    for (int i = 0; i < 8; ++i) {
        // Even positions are the red suits, Coeur and Carreau. This holds in the second round as
        // well because there are four suits: cell 6 takes suit 6 % 4 = 2, Carreau, and 6 is even.
        // Changing the order or number of suits breaks the rule.
        const bool red = i % 2 == 0;
        AddSprite(grid, ("Cell" + std::to_string(i)).c_str(), suits[i % 4], {70, 70},
                  red ? RED_SUIT : BLACK_SUIT);
    }
}

void AddScrollView(Element& root) {
    auto& frame = AddSprite(root, "ScoreFrame", "Panel_9Patch", {500, 400}, Color::FromBytes(230, 235, 240));
    frame.SetPosition(560, 160);
    auto& view = root.AddChild<scene::ScrollView>(TestScene::SCROLL_VIEW);
    view.SetPosition(560, 160);
    view.SetSize(440, 330);
    view.SetScrollAxes(false, true);
    const char* names[] = {"Zoé", "Loïc", "Hélène", "François", "Gaëlle", "Jérôme", "Maël", "Noémie"};
    for (int i = 0; i < 8; ++i) {
        auto& row = view.Content().AddChild<scene::Button>("Row" + std::to_string(i));
        // With the pivot at its top left corner, a row hangs down from its position. Rows are 68
        // high and 76 apart, which leaves a gap of 8; row 7 starts at -532 and ends at -600, well
        // past the 330 of the view, so there is something to scroll and clip.
        row.SetPivot({0, 1});
        row.SetPosition(0, -static_cast<float>(i) * 76);
        row.SetSize(440, 68);
        auto& back = AddSprite(row, "Back", "Button_9Patch", {440, 68},
                               i % 2 ? Color::FromBytes(250, 250, 245) : Color::FromBytes(255, 236, 200));
        // Half of 440 by 68, measured from the top left pivot: the middle of the row.
        back.SetPosition(220, -34);
        auto& text = AddLabel(
            row, "Text", std::string(names[i]) + " : " + std::to_string(120 - 13 * i) + " points", 32, INK);
        text.SetPosition(220, -34);
    }
    // Has to come after the loop, because the content is fitted to the children it has at this
    // moment.
    view.FitContentToChildren();
}

void AddProgressBar(Element& root) {
    auto& bar = root.AddChild<scene::ProgressBar>("Progress", "White");
    bar.SetPosition(560, -120);
    bar.SetSize(440, 26);
    bar.Fill().SetTint(GOLD);
    auto& back = AddSprite(bar, "Track", "White", {440, 26}, Color::FromBytes(20, 60, 40));
    back.SetDepth(0);
    bar.SetValue(0.62f);
}

void AddPanel(Element& root, AppContext& context) {
    auto& panel = root.AddChild<scene::Panel>(TestScene::INFO_PANEL);
    panel.SetPosition(560, -300);
    panel.SetSize(560, 230);
    // The name is the link to Hide and Show in the back key handler below, so it must be changed
    // in all three places.
    panel.AddAnimation("Pop",
                       scene::PanelAnimation{0.25, scene::Easing::EaseOutBack, 0.0f, Vec2{0.6f, 0.6f}, {}});
    AddSprite(panel, "Background", "Panel_9Patch", {560, 230});
    auto& text = AddLabel(panel, "Text", "Élève, garçon, déjà vu : où êtes-vous ?", 30, INK);
    text.SetWrapWidth(480);
    text.SetPosition(0, 50);
    auto& button = panel.AddChild<scene::Button>("OkButton");
    button.SetPosition(0, -55);
    button.SetSize(240, 76);
    AddSprite(button, "Background", "Button_9Patch", {240, 76}, GOLD);
    auto& label = AddLabel(button, "Text", "D'accord", 34, INK);
    // The label is a child of the button that holds this callback, which is why a plain reference
    // to it will do.
    button.SetOnPress([&label, &context] {
        label.SetText("Appuyé !");
        context.Sound().PlayOneShot("Button");
    });
    // The back key hides the panel, and shows it again.
    context.Get<scene::InputDispatcher>().SubscribeBackKey(panel.Lifetime(), [&panel] {
        // The state is read at each press instead of being kept in a flag, so the toggle stays
        // right if something else shows or hides the panel.
        if (panel.IsShown())
            panel.Hide("Pop");
        else
            panel.Show("Pop");
        return true;
    });
}

void AddNameField(Element& root) {
    auto& box = AddSprite(root, "NameBox", "Button_9Patch", {420, 70}, Color::FromBytes(250, 250, 250));
    box.SetPosition(-560, -430);
    auto& field = AddLabel(box, "NameField", "Zoé", 34, INK);
    field.SetEditable(true);
    field.SetMaxLength(16);
    // Automatic sizing is turned off before the size is set, so that the field keeps its 370 by 60
    // whatever is typed.
    field.SetAutoSize(false);
    field.SetSize(370, 60);
    field.SetAlignment(scene::HorizontalAlignment::Left);
}

// Without `animated` the card stays at its starting place and no tween or update is created, which
// is what keeps the still scene idle.
void AddFlyingCard(Element& root, AppContext& context, bool animated) {
    auto& card = AddCard(root, TestScene::FLYING_CARD, "Trefle", "V", false);
    card.SetPosition(-40, -300);
    card.SetScale(0.6f);
    if (!animated) return;
    // Back and forth for ever: each flight starts the next one when it lands.
    auto& tweens = context.Get<scene::TweenManager>();
    // The function has to be reachable from its own completion callback, hence the shared pointer.
    // It captures itself only weakly: a strong reference would form a cycle and it would never be
    // freed.
    auto fly = std::make_shared<std::function<void(bool)>>();
    *fly = [&card, &tweens, weak = std::weak_ptr<std::function<void(bool)>>(fly)](bool outward) {
        // Outward goes to (240, -260) and a turn of 20, the return to (-40, -300) and 0, so a full
        // round takes two flights, 3 seconds.
        tweens.Move(card, outward ? Vec2{240, -260} : Vec2{-40, -300}, FLIGHT_SECONDS,
                    scene::TweenOptions().Ease(scene::Easing::EaseInOutQuad).OnComplete([weak, outward] {
                        // Once the last owner of the function is gone the lock fails and the chain
                        // ends instead of touching a card that no longer exists.
                        if (auto next = weak.lock()) (*next)(!outward);
                    }));
        // Only the move carries a completion callback. A second one here would start two flights
        // at each landing, and their number would double every time.
        tweens.Rotate(card, outward ? 20.0f : 0.0f, FLIGHT_SECONDS);
    };
    (*fly)(true);
    // The function lives as long as the card: its lifetime token owns the last reference.
    context.Schedule().AddUpdate(card.Lifetime(), [keep = fly](double) {});
}

void AddPauseLabel(Element& root, AppContext& context) {
    auto& label = AddLabel(root, TestScene::PAUSE_LABEL, "En pause", 72, Color::White());
    // Hidden until a pause is announced; the depth of 100 puts it in front of the rest of the
    // scene.
    label.SetActive(false);
    label.SetDepth(100);
    context.Get<scene::InputDispatcher>().SubscribePause(label.Lifetime(),
                                                         [&label](bool paused) { label.SetActive(paused); });
}

}  // namespace

void TestScene::Build(Element& root, AppContext& context, bool animated) {
    // The depth of -100 keeps the felt behind everything else.
    auto& felt = AddSprite(root, "Background", "White", {2600, 1080}, FELT);
    felt.SetDepth(-100);
    auto& title = AddLabel(root, TITLE, "Zoé, à côté : ça déménage !", 56, Color::White());
    title.SetPosition(0, 470);
    AddCards(root);
    AddGrid(root);
    AddScrollView(root);
    AddProgressBar(root);
    AddPanel(root, context);
    AddNameField(root);
    AddFlyingCard(root, context, animated);
    AddPauseLabel(root, context);
}

void TestScene::Register(scene::SceneManager& scenes, AppContext& context) {
    // The builder runs later, when the scene is made, so the captured context must still exist
    // then.
    scenes.Register(NAME, [&context](Element& root) { Build(root, context, true); });
    scenes.Register(STILL_NAME, [&context](Element& root) { Build(root, context, false); });
}

}  // namespace zenarch::app
