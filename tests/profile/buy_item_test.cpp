// Buying an avatar item: the tokens and the item reach the store in one write, so a process
// that ends half-way never keeps the payment without the item.
#include <gtest/gtest.h>

#include "profile/kovo_player.h"
#include "profile/kovo_token_manager.h"
#include "profile/profile_fixture.h"

namespace zenarch {
namespace {

using Category = KovoPlayerAvatar::AvatarPartCategory;

class BuyItemTest : public testing::ProfileTest {
protected:
    void SetUp() override {
        ProfileTest::SetUp();
        KovoPlayer::Current().Name = "Zoé";
        KovoPlayer::Save();
        KovoPlayer::AddTokens(500);
    }
};

TEST_F(BuyItemTest, AnUnflushedDebitIsLostWithTheProcessAndTheBalanceStays) {
    ASSERT_TRUE(KovoTokenManager::TryUseTokensUnflushed(KovoPlayer::TOKENNAME, 300));
    EXPECT_EQ(KovoPlayer::TokensCount(), 200);
    Reopen();  // the process ends before anything else is written
    EXPECT_EQ(KovoPlayer::TokensCount(), 500);
}

TEST_F(BuyItemTest, ABoughtItemAndItsPriceAreKeptTogether) {
    KovoPlayerItem item(Category::Hair, 9, 300, false);
    ASSERT_TRUE(KovoPlayer::Current().BuyItem(item));
    EXPECT_FALSE(item.IsLocked);
    Reopen();
    EXPECT_EQ(KovoPlayer::TokensCount(), 200);
    EXPECT_TRUE(KovoPlayer::Current().IsItemUnlocked("4-9"));
}

TEST_F(BuyItemTest, TooFewTokensBuyNothingAndChangeNothing) {
    KovoPlayerItem item(Category::Hair, 9, 501, false);
    EXPECT_FALSE(KovoPlayer::Current().BuyItem(item));
    EXPECT_TRUE(item.IsLocked);
    Reopen();
    EXPECT_EQ(KovoPlayer::TokensCount(), 500);
    EXPECT_FALSE(KovoPlayer::Current().IsItemUnlocked("4-9"));
}

}  // namespace
}  // namespace zenarch
