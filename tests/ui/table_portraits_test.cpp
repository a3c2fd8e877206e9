// The portraits at the table: the player's own avatar at his seat, the computer look of its
// sex at every computer seat, and no placeholder left under either.
#include <gtest/gtest.h>

#include "profile/kovo_player.h"
#include "ui/table_scene_fixture.h"

namespace zenarch {
namespace {

class TablePortraits : public TableSceneTest {};

TEST_F(TablePortraits, TheHumanShowsHisAvatarAndComputerSeatsTheComputerLook) {
    KovoPlayerAvatar avatar = KovoPlayerAvatar::Default(PlayerSex::Female);
    avatar.GlassIndex = 2;
    KovoPlayer::Current().Avatar = avatar;
    OpenTable(7, 5);
    for (int seat = 0; seat < 7; ++seat) {
        GorlakSeatScript& s = Scene().Seat(seat);
        EXPECT_FALSE(s.Plate().Find("Avatar")->ActiveSelf()) << seat;
        EXPECT_TRUE(s.Portrait().ActiveSelf()) << seat;
    }
    AvatarRendererScript& human = HumanSeat().Portrait();
    EXPECT_EQ(human.Part("Face").SpriteName(), "Face_5");
    EXPECT_EQ(human.Part("Glass").SpriteName(), "Glass_2");
    for (int seat = 1; seat < 7; ++seat) {
        AvatarRendererScript& computer = Scene().Seat(seat).Portrait();
        EXPECT_EQ(computer.Part("Face").SpriteName(), "Face_AI") << seat;
        EXPECT_FALSE(computer.Part("Hair").ActiveSelf()) << seat;
        const std::string eyes = computer.Part("Eyes").SpriteName();
        EXPECT_TRUE(eyes == "Eyes_AI_F" || eyes == "Eyes_AI_M") << eyes;
    }
}

}  // namespace
}  // namespace zenarch
