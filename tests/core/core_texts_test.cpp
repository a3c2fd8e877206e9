#include <gtest/gtest.h>

#include "core/card.h"
#include "core/core_test_fixture.h"

namespace zenarch {
namespace {

class CoreTextsTest : public CoreTest {};

// A key missing from the table would show up on screen as the bare key.
TEST_F(CoreTextsTest, EveryKeyOfTheCoreHasAFrenchAndAnEnglishText) {
    std::vector<std::string> keys = {"CardOf",    "ValetShort",  "DameShort", "RoiShort",
                                     "Zenarch",   "ViceZenarch", "Ministre",  "Secretaire",
                                     "Concierge", "ViceGorlak",  "Gorlak"};
    for (const char* key : Card::CCOLOR_NAMES) keys.emplace_back(key);
    for (const std::string& key : keys) {
        EXPECT_TRUE(context.Texts().HasKey(key)) << key;
        for (const char* language : {Localization::FRENCH, Localization::ENGLISH}) {
            context.Texts().SetCurrentLanguage(language);
            EXPECT_FALSE(context.Texts().Get(key).empty()) << key << " in " << language;
        }
    }
}

}  // namespace
}  // namespace zenarch
