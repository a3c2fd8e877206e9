#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/card.h"
#include "core/card_order.h"
#include "platform/app_context.h"

namespace zenarch {

// A fresh app with an in-memory store, the project's localisation tables in English and a
// fixed seed, active for the whole test.
class CoreTest : public ::testing::Test {
protected:
    CoreTest() { context.Texts().SetCurrentLanguage(Localization::ENGLISH); }

    void SetRevolution(bool on) { order.SetRevolution(on); }

    AppContext context{AppPaths{{}, ZENARCH_SOURCE_ASSETS}, 7};
    AppContext::Scope active{context};
    // The context's card order, which the queries under test are handed.
    CardOrderState& order = context.Get<CardOrderState>();
};

inline CardRef MakeCard(Card::VALUE value, Card::COLOR color) { return Card::Make(color, value); }

}  // namespace zenarch
