#include "players/ia_debug.h"

#include <gtest/gtest.h>

#include "platform/app_context.h"

namespace zenarch {
namespace {

TEST(IADebug, RecordsTheBranchesOfEachTrickAndTheWinnerOfEachRound) {
    AppContext context(AppPaths{}, 1);
    AppContext::Scope active(context);
    IADebug::InitGame();
    IADebug::StartPliCard();
    IADebug::A();
    IADebug::II();
    IADebug::B();
    EXPECT_EQ(IADebug::PliText(), "A2B");
    IADebug::ShowPliCard("Ann [7C ]");
    IADebug::StartPliCard();
    IADebug::C();
    IADebug::IV();
    IADebug::ShowPliCard("Bob [9T ]");
    IADebug::EndRound("Bob");
    EXPECT_EQ(IADebug::Report(), "\nAnn [7C ][A2B]\nBob [9T ][C4]\nWinner: Bob\n");
    EXPECT_TRUE(IADebug::RoundText().empty());
    IADebug::InitGame();
    EXPECT_TRUE(IADebug::Report().empty());
}

}  // namespace
}  // namespace zenarch
