// The avatar editor driven through the menus as a player would: what the player sees
// selected, what buying costs, and what is kept when the editor is left.
#include <gtest/gtest.h>

#include <memory>

#include "avatar/avatar_catalogue.h"
#include "platform/app_context.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/screen.h"
#include "platform/scene/text_measurer.h"
#include "platform/scene/utf8.h"
#include "ui/avatar/kovo_avatar_editor_manager_script.h"
#include "ui/menus/token_store_panel_script.h"
#include "ui/menus_app_fixture.h"

namespace zenarch {
namespace {

using Category = KovoPlayerAvatar::AvatarPartCategory;
using testing::MenuAppTest;

// Drives the editor by tapping named buttons and reads its state back from the live scene.
// `Editor().CurrentAvatar` is the working copy, while `app->Profile().Avatar` is what the player
// keeps; the tests compare the two to see when a choice takes hold.
class AvatarEditorTest : public MenuAppTest {
protected:
    // Must start from the main menu, as its first tap is on the options button. Another avatar
    // button opens the editor for a computer player.
    void OpenEditor(const std::string& button = "PlayerAvatarButton") {
        app->TapAndSettle("OptionsButton");
        app->TapAndSettle(button);
        ASSERT_EQ(app->CurrentPanel(), "AvatarEditor");
    }
    KovoAvatarEditorManagerScript& Editor() {
        return app->Find<KovoAvatarEditorManagerScript>("AvatarEditor");
    }
    // Gives the first selected cell, or null when none is, so callers check it before use.
    KovoAvatarEditorCategoryItemScript* SelectedCell() {
        for (auto* cell : Editor().ItemCells())
            if (cell->IsSelected()) return cell;
        return nullptr;
    }
    void SetBalance(int tokens) {
        // The Active() calls below need this scope to reach the app's own context.
        AppContext::Scope active(app->ctx);
        // Spends the whole balance before adding, so the result is exactly `tokens` and not a sum
        // with what was there.
        KovoPlayer::TryUseTokens(AppContext::Active(), KovoPlayer::TokensCount(AppContext::Active()));
        KovoPlayer::AddTokens(AppContext::Active(), tokens);
    }
    int Balance() {
        AppContext::Scope active(app->ctx);
        return KovoPlayer::TokensCount(AppContext::Active());
    }
    // Refers to the catalogue's own item, so a lock state read after a purchase is the new one.
    // The index must exist, since the lookup result is dereferenced unchecked.
    KovoPlayerItem& CatalogueItem(Category category, int index) {
        return *app->ctx.Get<AvatarCatalogue>().Find(category, index);
    }
};

TEST_F(AvatarEditorTest, AnAvatarWithoutHairOpensHairOnTheEmptyChoice) {
    LaunchOnMainMenu();
    // No index at all, unlike index 0, means that the part is not worn.
    app->Profile().Avatar.HairIndex.reset();
    OpenEditor();
    app->TapAndSettle("HairCategoryButton");
    auto* selected = SelectedCell();
    ASSERT_NE(selected, nullptr);
    EXPECT_EQ(selected->m_itemData, nullptr) << "the empty choice has no item";
    // The empty choice comes after the items, so it is the last cell.
    EXPECT_EQ(selected, Editor().ItemCells().back());
    EXPECT_EQ(selected->ItemSprite->SpriteName(), "RemoveItemIcon");
    EXPECT_TRUE(Editor().CategoryColorsGrid->ActiveSelf());
}

TEST_F(AvatarEditorTest, AStoredIndexPastTheCatalogueSelectsTheFirstCellAndColour) {
    LaunchOnMainMenu();
    // Both indices lie past the end of their lists; the editor falls back to the first entry
    // instead of opening with nothing selected.
    app->Profile().Avatar.FaceIndex = 200;
    app->Profile().Avatar.SkinColorIndex = 40;
    OpenEditor();
    EXPECT_EQ(SelectedCell(), Editor().ItemCells().front());
    EXPECT_TRUE(Editor().ColorCells().front()->IsSelected());
    // Selecting the first cell puts its item on the working copy.
    EXPECT_EQ(Editor().CurrentAvatar.FaceIndex, 0);
    // The drawn part must follow the corrected index, not just the number on the working copy.
    EXPECT_EQ(Editor().AvatarRenderer->Part("Face").SpriteName(), "Face_0");
    EXPECT_EQ(Editor().AvatarRenderer->Part("Face").Tint(), scene::Color::FromBytes(250, 240, 233));
}

// One purchase attempt, described by how far the balance falls short of the price.
struct BuyCase {
    int shortBy;  // tokens missing for the price
    bool bought;
};

class AvatarEditorBuying : public AvatarEditorTest, public ::testing::WithParamInterface<BuyCase> {};

TEST_P(AvatarEditorBuying, ALockedItemAsksThenBuysOrSendsToTheStore) {
    LaunchOnMainMenu();
    OpenEditor();
    app->TapAndSettle("HairCategoryButton");
    const KovoPlayerItem& item = CatalogueItem(Category::Hair, 8);
    // The test is meaningless on an item that is already free, so it stops here if the catalogue
    // changes.
    ASSERT_TRUE(item.IsLocked);
    const int price = item.UnlockPrice;
    // With a shortage of 0 the balance equals the price and the purchase leaves 0; with 1 it is
    // refused.
    SetBalance(price - GetParam().shortBy);
    // A copy, to show afterwards that confirming a purchase did not change the avatar.
    const KovoPlayerAvatar before = Editor().CurrentAvatar;
    app->TapAndSettle("Item8");
    EXPECT_EQ(app->Message(), "Unlock this item for " + std::to_string(price) + " tokens?");
    app->TapAndSettle("YesButton");
    EXPECT_EQ(Editor().CurrentAvatar, before) << "buying never puts the item on";
    if (GetParam().bought) {
        EXPECT_EQ(Balance(), 0);
        EXPECT_FALSE(item.IsLocked);
        EXPECT_TRUE(app->Profile().IsItemUnlocked("4-8"));
        EXPECT_FALSE(Editor().ItemCells()[8]->LockedObject->ActiveSelf());
        // The debit and the item were written together.
        EXPECT_EQ(app->StoredInt("CurrTokens"), 0);
    } else {
        EXPECT_EQ(app->Message(), "You do not have enough tokens.");
        // A refusal takes nothing. The figure matches the refused case, which is short by exactly
        // one token.
        EXPECT_EQ(Balance(), price - 1);
        EXPECT_TRUE(item.IsLocked);
        EXPECT_FALSE(app->Profile().IsItemUnlocked("4-8"));
        // The message's only button leads on to the token store.
        app->TapAndSettle("SingleButton");
        EXPECT_TRUE(app->Menus().TokenStore->IsShown());
    }
}

// The two sides of the limit: one token short and exactly enough.
INSTANTIATE_TEST_SUITE_P(Balances, AvatarEditorBuying,
                         ::testing::Values(BuyCase{1, false}, BuyCase{0, true}));

TEST_F(AvatarEditorTest, AChosenTrophyBadgeIsTheProfilesWhenTheEditorIsLeft) {
    LaunchOnMainMenu();
    app->Profile().WonTrophies = std::vector<TournamentTrophy>{
        {TournamentTrophy::CLASS::SILVER, TournamentCompetition::NATIONAL, ""},
        {TournamentTrophy::CLASS::BRONZE, TournamentCompetition::INTERNATIONAL, ""}};
    OpenEditor();
    app->TapAndSettle("BadgeCategoryButton");
    const auto cells = Editor().ItemCells();
    ASSERT_EQ(cells.size(), 3u) << "two trophies and the empty choice, no catalogue rows";
    // No badge is worn yet, so the selection starts on the empty choice.
    EXPECT_EQ(SelectedCell(), cells.back());
    EXPECT_FALSE(cells[0]->LockedObject->ActiveSelf());
    // Outside French a national trophy shows the regional level's picture.
    EXPECT_EQ(cells[0]->ItemSprite->SpriteName(), "Badge_4");
    app->TapAndSettle("Item0");
    // Going back once keeps the choice and returns to the panel with the avatar buttons, so the
    // editor is reopened below without tapping the options button.
    app->Back();
    ASSERT_NE(app->CurrentPanel(), "AvatarEditor");
    // The profile keeps the trophy's own level, 2 for national, even though the cell showed the
    // picture Badge_4. Silver gives colour index 1.
    EXPECT_EQ(app->Profile().Avatar.BadgeIndex, 2);
    EXPECT_EQ(app->Profile().Avatar.BadgeColorIndex, 1);
    // Opened again, the worn trophy's cell is the one selected.
    app->TapAndSettle("PlayerAvatarButton");
    app->TapAndSettle("BadgeCategoryButton");
    // The cells are fetched again because the editor was closed and reopened in between.
    EXPECT_EQ(SelectedCell(), Editor().ItemCells()[0]);
}

TEST_F(AvatarEditorTest, LeavingWithoutAChangeStoresNothing) {
    LaunchOnMainMenu();
    app->Profile().TotalMatchPlayed = 77;  // in memory only: a store would write it
    OpenEditor();
    // Looking at another category is not a change, even though a cell there shows as selected.
    app->TapAndSettle("EyesCategoryButton");
    app->Back();
    EXPECT_NE(app->StoredInt("KovoMatchCount"), 77);
}

TEST_F(AvatarEditorTest, AComputerPlayersAvatarKeepsNothing) {
    LaunchOnMainMenu();
    // The player's avatar as text, compared once the other avatar has been edited.
    const std::string stored = app->Profile().Avatar.ToSaveString();
    OpenEditor("AvatarButton3");
    EXPECT_EQ(app->CurrentSession().AvatarToEdit, 3);
    app->TapAndSettle("Item3");
    app->TapAndSettle("Color4");
    // Proves that the taps reached the working copy; without this, an unchanged profile would show
    // nothing.
    EXPECT_EQ(Editor().CurrentAvatar.FaceIndex, 3);
    app->Back();
    EXPECT_EQ(app->Profile().Avatar.ToSaveString(), stored);
}

TEST_F(AvatarEditorTest, EveryCategoryOpensWithOneCellSelectedAndAnItemPutOnShows) {
    LaunchOnMainMenu();
    OpenEditor();
    for (int value = 0; value < KovoPlayerAvatar::CATEGORY_COUNT; ++value) {
        // One name serves three uses: the button to tap, the key of the label's text and the
        // failure message.
        const std::string name(KovoPlayerAvatar::CategoryName(static_cast<Category>(value)));
        app->TapAndSettle(name + "CategoryButton");
        EXPECT_EQ(Editor().CurrentCategory, static_cast<Category>(value));
        EXPECT_NE(SelectedCell(), nullptr) << name;
        EXPECT_EQ(Editor().CategoryNameLabel->Text(), app->ctx.Texts().Get(name));
    }
    app->TapAndSettle("GlassCategoryButton");
    app->TapAndSettle("Item2");
    EXPECT_EQ(Editor().CurrentAvatar.GlassIndex, 2);
    EXPECT_TRUE(Editor().AvatarRenderer->Part("Glass").ActiveSelf());
    EXPECT_EQ(Editor().AvatarRenderer->Part("Glass").SpriteName(), "Glass_2");
}

// The preview, the reset button, every category button and the item list stay on screen
// from the narrowest screen to the widest (at 800 x 600 they ran past both edges).
TEST_F(AvatarEditorTest, TheWholeEditorIsOnScreenAtEverySize) {
    struct Size {
        int width, height;
    };
    LaunchOnMainMenu();
    for (const Size size : {Size{800, 600}, Size{1280, 720}, Size{1920, 1080}, Size{2560, 1080}}) {
        // The size is set before the editor opens, and the screen bounds are read after it, so
        // both belong to the size being tested.
        app->ctx.Get<scene::Screen>().SetWindowPixels(size.width, size.height);
        OpenEditor();
        const scene::Rect screen = app->ctx.Get<scene::Screen>().Bounds();
        std::vector<const scene::Element*> parts{Editor().AvatarRenderer, Editor().CategoryItemsScrollView,
                                                 Editor().Find<scene::Element>("ReinitialiseButton")};
        for (int value = 0; value < KovoPlayerAvatar::CATEGORY_COUNT; ++value)
            parts.push_back(&Editor().CategoryButton(static_cast<Category>(value)));
        for (const scene::Element* part : parts) {
            ASSERT_NE(part, nullptr);
            const scene::Rect bounds = part->WorldBounds();
            const std::string where =
                std::to_string(size.width) + "x" + std::to_string(size.height) + " " + part->Name();
            // Only the left and right edges are compared, the direction in which the parts ran
            // out.
            EXPECT_GE(bounds.Left(), screen.Left()) << where;
            EXPECT_LE(bounds.Right(), screen.Right()) << where;
        }
        // Once out of the editor and once out of the options, because OpenEditor begins on the
        // main menu.
        app->Back();
        app->Back();
    }
}

// About as wide as DejaVu Sans, the font the game draws with: the approximate metrics of
// a scene without a backend are narrower, and hid a name that ran to its button's edges.
class DejaVuWideMeasurer final : public scene::TextMeasurer {
public:
    // Every character gets the same width: ten letters at size 20 measure 0.62 x 20 x 10 = 124.
    // Counting code points rather than bytes keeps an accented French letter as one.
    float LineWidth(std::string_view utf8, float fontSize) const override {
        return 0.62f * fontSize * static_cast<float>(scene::CodePointCount(utf8));
    }
    float LineHeight(float fontSize) const override { return 1.17f * fontSize; }
};

// Each category's name, in both languages, stays whole on one line and clear of its
// button's edges (the longest, "Background", ran to them, or broke inside the word).
class AvatarEditorCategoryNames : public AvatarEditorTest,
                                  public ::testing::WithParamInterface<const char*> {};

TEST_P(AvatarEditorCategoryNames, KeepAMarginInsideTheirButtons) {
    constexpr float MARGIN = 16.0f;
    LaunchOnMainMenu(GetParam());
    OpenEditor();
    // Has to be in place before the layouts below are read, or they would use the narrower default
    // metrics.
    app->ctx.Get<scene::SceneManager>().SetTextMeasurer(std::make_unique<DejaVuWideMeasurer>());
    for (int value = 0; value < KovoPlayerAvatar::CATEGORY_COUNT; ++value) {
        auto& button = Editor().CategoryButton(static_cast<Category>(value));
        const scene::Label& label = button.TextLabel();
        // The margin applies on both sides, so the text must be at least 32 narrower than its
        // button.
        EXPECT_LE(label.Layout().width, button.Size().x - 2 * MARGIN) << label.Text();
        // A name broken over two lines could pass the width check, so the line count is tested as
        // well.
        EXPECT_EQ(label.Layout().lineWidths.size(), 1u) << label.Text() << " is cut into lines";
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, AvatarEditorCategoryNames, ::testing::Values("English", "French"));

}  // namespace
}  // namespace zenarch
