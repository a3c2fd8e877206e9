/*
 * Gives drawing tests a ready SDL runtime, fonts, sprites, canvas and painter, rebuilt before each
 * test. A test fills a DrawList, passes it to Paint, and can then compare colours with Near and
 * print them with Describe.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/resources.h"
#include "platform/sdl/font_locator.h"
#include "platform/sdl/offscreen_canvas.h"
#include "platform/sdl/painter.h"
#include "platform/sdl/sdl_runtime.h"
#include "platform/sdl/sprite_library.h"

namespace zenarch::sdl::testing {

// SDL, the fonts, the sprites of assets/sprites and an offscreen canvas with its painter:
// everything the drawing tests need, with no display.
class OffscreenFixture : public ::testing::Test {
protected:
    void SetUp() override { MakeCanvas(320, 240); }

    // May be called again from a test to get another canvas size. The old painter goes before the
    // canvas, fonts and sprites it was built on. A failed ASSERT returns from this function only
    // and leaves painter null: from SetUp the test body is then skipped, but a call inside a body
    // does not stop that body.
    void MakeCanvas(int width, int height) {
        std::string error;
        painter.reset();
        canvas.reset();
        ASSERT_TRUE(runtime.Start(&error)) << error;
        auto files = FindDejaVuSans();
        ASSERT_TRUE(files) << MissingFontMessage();
        fonts = std::make_unique<FontSet>(*files);
        sprites = std::make_unique<SpriteLibrary>(Resources::FindAssetsFolder() / "sprites");
        canvas = OffscreenCanvas::Create(width, height, &error);
        ASSERT_TRUE(canvas) << error;
        painter = std::make_unique<Painter>(canvas->Renderer(), *sprites, *fonts);
        painter->Textures().SetRasterBudget(1e9);
    }

    void Paint(const DrawList& items, Colour background = BLACK) {
        painter->Paint(items, background);
        SDL_RenderPresent(canvas->Renderer());
        // Set ZENARCH_TEST_PNG to a folder to look at what a test drew.
        if (const char* folder = std::getenv("ZENARCH_TEST_PNG"); folder && *folder) {
            // The path is made of suite and test name, so a second Paint in one test uses the same
            // path again.
            const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
            canvas->SavePng(std::string(folder) + "/" + info->test_suite_name() + "." + info->name() +
                            ".png");
        }
    }

    static DrawItem Sprite(const std::string& name, PixelRect box, Colour colour = WHITE) {
        DrawItem item;
        item.kind = DrawKind::Sprite;
        item.key = name;
        item.box = box;
        item.colour = colour;
        return item;
    }

    static constexpr Colour BLACK{0, 0, 0, 255};
    static constexpr Colour WHITE{255, 255, 255, 255};
    static constexpr Colour RED{220, 20, 30, 255};

    // Members are destroyed in reverse order, so the painter goes first and the runtime last,
    // after everything made while SDL was running.
    SdlRuntime runtime;
    std::unique_ptr<FontSet> fonts;
    std::unique_ptr<SpriteLibrary> sprites;
    std::unique_ptr<OffscreenCanvas> canvas;
    std::unique_ptr<Painter> painter;
};

// Each channel may differ by up to the tolerance, inclusive: with 8, 100 matches 108 but not 109.
// Alpha is not compared.
inline bool Near(Colour a, Colour b, int tolerance = 8) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

inline std::string Describe(Colour c) {
    char text[32];
    std::snprintf(text, sizeof text, "(%d,%d,%d)", c.r, c.g, c.b);
    return text;
}

}  // namespace zenarch::sdl::testing
