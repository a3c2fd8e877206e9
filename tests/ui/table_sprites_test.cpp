// Every picture the table scene names is drawn by the art: a misspelt name would leave a
// card's pips, a plate or a button invisible, with nothing but a log line to say so.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "game/game_save.h"
#include "profile/session.h"
#include "ui/sprite_files.h"
#include "ui/table_scene_fixture.h"

namespace zenarch {
namespace {

using testing::SpriteFiles;

void CollectSprites(const scene::Element& element, std::set<std::string>& names) {
    if (const auto* sprite = dynamic_cast<const scene::Sprite*>(&element))
        if (!sprite->SpriteName().empty()) names.insert(sprite->SpriteName());
    for (const auto& child : element.Children()) CollectSprites(*child, names);
}

class TableSprites : public TableSceneTest {};

TEST_F(TableSprites, EverySpriteTheTableNamesHasItsPicture) {
    Settings::Current().DebugFastPlay = true;  // a whole round goes by: every card is shown
    OpenTable(7, 5);
    std::set<std::string> used;
    for (int frame = 0; frame < 30 * 120 && !Scene().ScorePanel().IsShown(); ++frame) {
        Frames(1);
        if (frame % 15 == 0) CollectSprites(Scene(), used);
    }
    CollectSprites(Scene(), used);
    const std::set<std::string> files = SpriteFiles();
    for (const std::string& name : used) EXPECT_TRUE(files.count(name)) << name;
    for (const char* expected :
         {"CoeurRoi", "PiqueValet", "Trefle", "DealerToken", "TableBackground", "CardSelection"})
        EXPECT_TRUE(used.count(expected))
            << expected << " was never named: the walk missed part of the table";
}

}  // namespace
}  // namespace zenarch
