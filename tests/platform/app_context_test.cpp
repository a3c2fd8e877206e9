#include <gtest/gtest.h>

#include "platform/app_context.h"

namespace zenarch {
namespace {

struct Counter {
    int value = 0;
};

TEST(AppContext, TwoContextsShareNoObjects) {
    AppContext a(AppPaths{}, 1), b(AppPaths{}, 1);
    a.Get<Counter>().value = 5;
    EXPECT_EQ(b.Get<Counter>().value, 0);
    a.Preferences().SetInt("k", 1);
    EXPECT_FALSE(b.Preferences().HasKey("k"));
    {
        AppContext::Scope use(b);
        EXPECT_EQ(&AppContext::Active(), &b);
    }
}

TEST(AppContext, SameSeedSameDraws) {
    AppContext a(AppPaths{}, 42), b(AppPaths{}, 42);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(a.Random().Range(0, 52), b.Random().Range(0, 52));
}

}  // namespace
}  // namespace zenarch
