/*
 * Drives the input dispatcher as a window would, with the back key, pause changes, typed text and
 * presses, and checks who receives them. Back key and pause handlers are subscribed together with
 * an owner, either a LifetimeToken or an element, and stop being called once that owner has gone.
 * Typed text follows the focus, which a press on an editable label sets and a press elsewhere
 * clears. The handlers write to locals by reference, so those locals must outlive the last event
 * sent.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scene_fixture.h"

namespace zenarch::scene {
namespace {

class SceneInput : public testing::SceneTest {};

TEST_F(SceneInput, TheBackKeyGoesToTheNewestActiveSubscriberFirst) {
    std::vector<std::string> asked;
    LifetimeToken menu;
    Panel& popup = Root().AddChild<Panel>("popup");
    input.SubscribeBackKey(menu, [&] {
        asked.push_back("menu");
        return true;
    });
    input.SubscribeBackKey(popup, [&] {
        asked.push_back("popup");
        return true;
    });
    EXPECT_TRUE(input.BackKey());
    EXPECT_EQ(asked, (std::vector<std::string>{"popup"}));

    // Being inactive skips the subscription without the key being lost: the search goes on to the
    // older one, whose true ends it.
    popup.SetActive(false);  // a hidden pop-up is not asked
    input.BackKey();
    EXPECT_EQ(asked, (std::vector<std::string>{"popup", "menu"}));
}

TEST_F(SceneInput, AHandlerThatDeclinesPassesTheKeyOn) {
    std::vector<std::string> asked;
    LifetimeToken quit, chat;
    input.SubscribeBackKey(quit, [&] {
        asked.push_back("quit");
        return true;
    });
    input.SubscribeBackKey(chat, [&] {
        asked.push_back("chat");
        // Returning false is what lets the key travel on to the older subscriber. BackKey still
        // reports true, because that one accepts it.
        return false;
    });
    EXPECT_TRUE(input.BackKey());
    EXPECT_EQ(asked, (std::vector<std::string>{"chat", "quit"}));
}

TEST_F(SceneInput, NoSubscriberMeansTheKeyIsNotHandled) {
    {
        // The token dies at the end of this block and takes its subscription along, although the
        // handler would have accepted the key.
        LifetimeToken gone;
        input.SubscribeBackKey(gone, [] { return true; });
    }
    EXPECT_FALSE(input.BackKey());
}

TEST_F(SceneInput, PauseAndResumeReachEverySubscriberOncePerChange) {
    std::vector<std::string> seen;
    LifetimeToken a, b;
    input.SubscribePause(a, [&](bool paused) { seen.push_back(paused ? "a paused" : "a resumed"); });
    input.SubscribePause(b, [&](bool paused) { seen.push_back(paused ? "b paused" : "b resumed"); });
    input.ApplicationPause(true);
    // A repeat of the current state is dropped, so the list holds one pause per subscriber. Unlike
    // the back key, pause goes round in order of subscription.
    input.ApplicationPause(true);
    EXPECT_TRUE(input.IsApplicationPaused());
    input.ApplicationPause(false);
    EXPECT_EQ(seen, (std::vector<std::string>{"a paused", "b paused", "a resumed", "b resumed"}));
}

TEST_F(SceneInput, TypedTextGoesToTheEditableLabelThatWasPressed) {
    Label& name = Root().AddChild<Label>("Name");
    name.SetEditable(true);
    name.SetMaxLength(12);
    name.SetAutoSize(false);  // a text field keeps its box while empty
    name.SetSize(400, 60);
    name.SetPosition(0, 200);
    std::string submitted;
    name.SetOnSubmit([&](const std::string& text) { submitted = text; });

    EXPECT_FALSE(input.TextInput("lost"));  // nothing has the focus yet
    input.Press({0, 200});
    ASSERT_EQ(input.FocusedLabel(), &name);
    input.TextInput("Zo");
    input.TextInput("\xC3\xA9");  // é
    input.TextInput("\n\x01");    // control characters never enter a one-line label
    EXPECT_EQ(name.Text(), "Zo\xC3\xA9");
    input.TextBackspace();  // removes the whole two-byte é
    EXPECT_EQ(name.Text(), "Zo");
    input.TextInput("\xC3\xA9 and a long tail");
    // The limit counts code points, not bytes: "Zo" leaves room for ten more, so the text ends as
    // "Zo\xC3\xA9 and a lo", which is 13 bytes long.
    EXPECT_EQ(CodePointCount(name.Text()), 12u);
    EXPECT_TRUE(input.TextSubmit());
    EXPECT_EQ(submitted, name.Text());

    input.Press({500, -500});  // elsewhere: the focus goes
    EXPECT_EQ(input.FocusedLabel(), nullptr);
    EXPECT_FALSE(input.TextInput("x"));
}

TEST_F(SceneInput, AFocusedLabelThatIsHiddenOrDestroyedTakesNoText) {
    Label& name = Root().AddChild<Label>("Name");
    name.SetEditable(true);
    input.Focus(name);
    // Hiding does not drop the focus, it just blocks text, so the label takes input again once it
    // is active without a new Focus call.
    name.SetActive(false);
    EXPECT_FALSE(input.TextInput("x"));
    name.SetActive(true);
    EXPECT_TRUE(input.TextInput("x"));
    name.Destroy();
    EXPECT_EQ(input.FocusedLabel(), nullptr);
    EXPECT_FALSE(input.TextInput("y"));
}

TEST_F(SceneInput, APressThatDestroysItsButtonReturnsSafely) {
    Button& once = Root().AddChild<Button>("once");
    once.SetSize(100, 100);
    int presses = 0;
    once.SetOnPress([&] {
        ++presses;
        // The button is destroyed while its own handler is running, so its memory has to last
        // until the call has returned. It already stops taking presses, which is why the second
        // one finds nothing.
        once.Destroy();
    });
    EXPECT_TRUE(input.Press({0, 0}));
    EXPECT_FALSE(input.Press({0, 0}));
    EXPECT_EQ(presses, 1);
    Frame();  // frees it
}

}  // namespace
}  // namespace zenarch::scene
