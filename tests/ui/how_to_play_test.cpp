// The how-to-play page: what it lists for a table's rules and seats, in both languages, and
// that the rules screen and the pause sheet open it.
#include <gtest/gtest.h>

#include "core/game_configuration.h"
#include "game/table_pacing.h"
#include "platform/app_context.h"
#include "ui/how_to_play_text.h"
#include "ui/menus/game_modification_rules_script.h"
#include "ui/table_scene_fixture.h"

namespace zenarch {
namespace {

// The context is made the active one for the whole test; being declared second, the scope ends
// before the context is destroyed.
class HowToPlayText : public ::testing::Test {
protected:
    AppContext context{AppPaths{{}, ZENARCH_SOURCE_ASSETS}, 1};
    AppContext::Scope active{context};
};

// Every one of the sixteen sets of rules: each switch appears once, in its own words,
// marked as it is, and only in the page's last section.
TEST_F(HowToPlayText, TheOptionalRulesAreListedOnceEachInTheirSwitchsWordsMarkedOnOrOff) {
    for (const char* language : {Localization::ENGLISH, Localization::FRENCH}) {
        context.Texts().SetCurrentLanguage(language);
        for (int set = 0; set < 16; ++set) {
            // Each bit of the number is one switch, so 0 to 15 covers every combination; set 5,
            // for example, turns on the first and third flags.
            const RuleFlags rules{(set & 1) != 0, (set & 2) != 0, (set & 4) != 0, (set & 8) != 0};
            // Read back by name in the order of RULE_SWITCH_KEYS, so that on[i] and the key at i
            // speak of the same rule.
            const bool on[] = {rules.AllowToPlayEqualCard, rules.FinishWith2TurnGorlak, rules.AllowRevolution,
                               rules.AllowJumpTurnIf2CardsSameValue};
            const auto sections = HowToPlaySections(context.Texts(), rules, 4);
            // Stops here when the page is empty, since taking the last section of an empty list is
            // undefined.
            ASSERT_FALSE(sections.empty());
            const HowToPlaySection& options = sections.back();
            ASSERT_EQ(options.lines.size(), 4u);
            for (std::size_t i = 0; i < 4; ++i) {
                const std::string words = context.Texts().Get(RULE_SWITCH_KEYS[i]);
                EXPECT_EQ(options.lines[i], context.Texts().GetFormatted(
                                                on[i] ? "HowToPlayRuleOn" : "HowToPlayRuleOff", {words}))
                    << language << " set " << set;
                // Goes through every section but the last and looks for the switch's words, so
                // that a rule which may be off is not taught as if it always held.
                for (std::size_t s = 0; s + 1 < sections.size(); ++s)
                    for (const std::string& line : sections[s].lines)
                        EXPECT_EQ(line.find(words), std::string::npos)
                            << "taught outside its switch: " << line;
            }
        }
    }
}

TEST_F(HowToPlayText, ThePointsOfEachTitleFollowTheSeatCount) {
    context.Texts().SetCurrentLanguage(Localization::ENGLISH);
    // The lines expected after the opening one, which names the number of players and is checked
    // apart.
    struct Case {
        int players;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {3, {"Zenarch: 2 points", "Secretary: 1 point", "Gorlak: no points"}},
        {5,
         {"Zenarch: 4 points", "Vice-Zenarch: 3 points", "Secretary: 2 points", "Vice-Gorlak: 1 point",
          "Gorlak: no points"}},
    };
    for (const Case& c : cases) {
        const auto sections = HowToPlaySections(context.Texts(), RuleFlags{}, c.players);
        const auto& out = sections[2].lines;
        // One more than the titles because of that opening line: 4 lines for three players, 6 for
        // five. The size is asserted first, as out[0] and the range after it need it.
        ASSERT_EQ(out.size(), c.lines.size() + 1) << c.players;
        EXPECT_NE(out[0].find(std::to_string(c.players) + " players"), std::string::npos) << out[0];
        EXPECT_EQ(std::vector<std::string>(out.begin() + 1, out.end()), c.lines) << c.players;
        const auto& exchange = sections[3].lines;
        // Three seats have no vice titles and so one line fewer: 2 against 3.
        EXPECT_EQ(exchange.size(), c.players > 3 ? 3u : 2u) << "the vice titles swap from four seats";
    }
    EXPECT_EQ(HowToPlaySections(context.Texts(), RuleFlags{}, 4)[0].lines[0],
              "From the weakest to the strongest: 3 4 5 6 7 8 9 10 J Q K A 2");
    context.Texts().SetCurrentLanguage(Localization::FRENCH);
    EXPECT_EQ(HowToPlaySections(context.Texts(), RuleFlags{}, 4)[0].lines[0],
              "De la plus faible à la plus forte : 3 4 5 6 7 8 9 10 V D R A 2");
}

class HowToPlayAtTheTable : public TableSceneTest {};

TEST_F(HowToPlayAtTheTable, ThePauseSheetOpensThePageForThisTableAndTheBackKeyClosesIt) {
    // Stored before the table opens, so the page can be checked against the rules this table was
    // opened with.
    Settings::Current().AllowRevolution = true;
    Settings::Save();
    OpenTable(5, 5);
    Table().TogglePause();
    Frames(15);
    Tap(*Scene().PausePanel().FindDescendant(PausePanelScript::HOW_TO_PLAY_BUTTON));
    HowToPlayPanelScript& page = Scene().HowToPlay();
    ASSERT_TRUE(Shown(&page));
    const auto& sections = page.Sections();
    // The opening line and the five titles make six.
    EXPECT_EQ(sections[2].lines.size(), 6u) << "five titles for five seats";
    // Index 2 is the revolution switch, third in the order of the optional rules.
    EXPECT_EQ(sections.back().lines[2], "Revolution: four of a kind turns the order upside down — on");
    input.BackKey();
    EXPECT_FALSE(Shown(&page));
    EXPECT_TRUE(Scene().PausePanel().IsPauseVisible()) << "the back key closed the page only";
}

class PauseSheet : public TableSceneTest {
protected:
    // Lets fifteen frames pass after the toggle, so the sheet is up before a test taps its
    // buttons.
    void OpenSheet() {
        Table().TogglePause();
        Frames(15);
    }
    scene::Element& Button(const char* name) { return *Scene().PausePanel().FindDescendant(name); }
};

// Takes the hand and the trick number before the sheet opens: No must leave both as they were, and
// Yes must bring the number back to 0.
TEST_F(PauseSheet, RestartAsksFirstAndNoKeepsTheGame) {
    OpenTable(4, 5);
    Frames(90);
    const int held = Table().HumanPlayerScript().Hand.Count();
    const int before = Table().PliIndex();
    // Without a game under way, the final check for 0 would pass even if nothing had been dealt
    // again.
    ASSERT_GT(before, 0);
    OpenSheet();
    Tap(Button("RestartButton"));
    ASSERT_TRUE(Shown(&Scene().PausePanel().ConfirmPanel()));
    EXPECT_EQ(Scene().PausePanel().ConfirmPanel().FindDescendant<scene::Label>("Question")->Text(),
              "Start a new game? The game in progress will be lost.");
    Tap(Button(PausePanelScript::CONFIRM_NO));
    EXPECT_FALSE(Shown(&Scene().PausePanel().ConfirmPanel()));
    EXPECT_TRUE(Scene().PausePanel().IsPauseVisible());
    EXPECT_EQ(Table().HumanPlayerScript().Hand.Count(), held);
    EXPECT_EQ(Table().PliIndex(), before);
    Tap(Button("RestartButton"));
    Tap(Button(PausePanelScript::CONFIRM_YES));
    EXPECT_FALSE(Scene().PausePanel().IsPauseVisible());
    EXPECT_EQ(Table().PliIndex(), 0) << "a new game is dealt";
}

TEST_F(PauseSheet, MenuAsksFirst) {
    OpenTable(4, 5);
    OpenSheet();
    Tap(Button("MenuButton"));
    ASSERT_TRUE(Shown(&Scene().PausePanel().ConfirmPanel()));
    // Gives a scene change time to happen, so that still being at the table shows the question
    // really held it back.
    Frames(30);
    EXPECT_EQ(scenes.ActiveSceneName(), GorlakGameSceneScript::SCENE_NAME) << "nothing left yet";
    Tap(Button(PausePanelScript::CONFIRM_YES));
    Frames(30);
    EXPECT_EQ(scenes.ActiveSceneName(), GorlakGameSceneScript::MENU_SCENE_NAME);
}

TEST_F(PauseSheet, SoundAndSpeedChangeAtOnceAndAreStored) {
    OpenTable(4, 5, Settings::SPEED::SLOW);
    OpenSheet();
    // Finds the label again on each call, so it reads the text as it is after the tap.
    auto label = [this](const char* name) {
        return Button(name).FindDescendant<scene::Label>("Label")->Text();
    };
    EXPECT_EQ(label(PausePanelScript::SOUND_BUTTON), "Sound: on");
    Tap(Button(PausePanelScript::SOUND_BUTTON));
    EXPECT_EQ(label(PausePanelScript::SOUND_BUTTON), "Sound: off");
    // The default of -1 tells a stored "off", which is 0, from a key that was never written.
    EXPECT_EQ(context.Preferences().GetInt(Settings::SOUND_KEY, -1), 0);
    EXPECT_EQ(label(PausePanelScript::SPEED_BUTTON), "Speed: Slow");
    Tap(Button(PausePanelScript::SPEED_BUTTON));
    EXPECT_EQ(label(PausePanelScript::SPEED_BUTTON), "Speed: Normal");
    EXPECT_EQ(context.Preferences().GetInt(Settings::GAME_SPEED_KEY, -1),
              static_cast<int>(Settings::SPEED::MEDIUM));
    // The running table must follow the new speed too, not only the stored setting: its timer
    // already has the medium delay with no new game dealt.
    EXPECT_FLOAT_EQ(Table().PlayPliTimer()->Duration(),
                    TablePacing::PLAY_PLI_DELAY[static_cast<std::size_t>(Settings::SPEED::MEDIUM)])
        << "the next pause after a play already takes the new speed";
}

}  // namespace
}  // namespace zenarch
