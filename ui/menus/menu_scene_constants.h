#pragma once

#include "platform/scene/geometry.h"

// The values the menu scene chooses for itself: layout, durations, colours, sizes. All in
// UI units (1080 high, origin at the centre, y up) and seconds. The layouts keep their
// controls within SAFE_HALF_WIDTH of the centre so that a 4:3 window shows them all.
namespace zenarch::menus {

using scene::Color;
using scene::Vec2;

// ---- Layout ----
inline constexpr float SAFE_HALF_WIDTH = 700.0f;
inline constexpr float UI_SCREEN_HEIGHT_UNITS = 1080.0f;
inline constexpr float SCREEN_TOP = UI_SCREEN_HEIGHT_UNITS / 2;

inline constexpr float HEADER_HEIGHT = 130.0f;
inline constexpr float HEADER_POSITION_Y = SCREEN_TOP - HEADER_HEIGHT / 2;     // shown: along the top edge
inline constexpr float HEADER_HIDDEN_POSITION_Y = SCREEN_TOP + HEADER_HEIGHT;  // above the screen
inline constexpr double HEADER_SHOW_DURATION = 0.3;
inline constexpr double HEADER_HIDE_DURATION = 0.2;

inline constexpr Vec2 BACK_BUTTON_SIZE{150.0f, 96.0f};
inline constexpr float BACK_BUTTON_MARGIN = 30.0f;  // from the left edge; it sits in the header's band

inline constexpr Vec2 BUTTON_SIZE{600.0f, 112.0f};
inline constexpr Vec2 WIDE_BUTTON_SIZE{760.0f, 112.0f};
inline constexpr Vec2 SMALL_BUTTON_SIZE{300.0f, 96.0f};
inline constexpr Vec2 CHOICE_BUTTON_SIZE{300.0f, 300.0f};  // the big numbered choices
inline constexpr float BUTTON_SPACING = 136.0f;            // between stacked buttons' centres
inline constexpr float BUTTON_NINE_PATCH_BORDER = 36.0f;

inline constexpr Vec2 TOGGLE_SIZE{150.0f, 76.0f};
inline constexpr float OPTION_ROW_HEIGHT = 104.0f;

// ---- Text ----
inline constexpr float TITLE_FONT_SIZE = 60.0f;
inline constexpr float BUTTON_FONT_SIZE = 44.0f;
inline constexpr float BODY_FONT_SIZE = 38.0f;
inline constexpr float SMALL_FONT_SIZE = 30.0f;
inline constexpr float CHOICE_FONT_SIZE = 150.0f;

// ---- Colours ----
inline constexpr Color TEXT_LIGHT = Color::FromBytes(250, 244, 230);
inline constexpr Color TEXT_DARK = Color::FromBytes(38, 30, 22);
inline constexpr Color TEXT_MUTED = Color::FromBytes(196, 214, 204);
inline constexpr Color ACCENT_GOLD = Color::FromBytes(236, 183, 80);
inline constexpr Color BUTTON_PRIMARY = Color::FromBytes(236, 183, 80);
inline constexpr Color BUTTON_SECONDARY = Color::FromBytes(246, 238, 220);
inline constexpr Color BUTTON_QUIET = Color::FromBytes(24, 84, 70);
inline constexpr Color HEADER_BAND = Color::FromBytes(10, 38, 33, 235);
inline constexpr Color BACKDROP = Color::FromBytes(0, 0, 0, 150);
inline constexpr Color WINDOW_FILL = Color::FromBytes(250, 244, 230);
inline constexpr Color FIELD_FILL = Color::FromBytes(255, 255, 255);
inline constexpr Color FOCUS_RING = Color::FromBytes(120, 220, 255);
inline constexpr float DISABLED_ALPHA = 0.4f;

// ---- Sprites (assets/sprites/<name>.svg) ----
inline constexpr const char* SPRITE_BACKGROUND = "Menu_Background";
inline constexpr const char* SPRITE_SOLID = "White";
inline constexpr const char* SPRITE_BUTTON = "Menu_Button_9Patch";
inline constexpr const char* SPRITE_WINDOW = "Menu_Window_9Patch";
inline constexpr const char* SPRITE_FIELD = "Menu_Field_9Patch";
inline constexpr const char* SPRITE_FOCUS_RING = "Menu_FocusRing_9Patch";
inline constexpr const char* SPRITE_BACK_ARROW = "Menu_BackArrow";
inline constexpr const char* SPRITE_TOGGLE_TRACK = "Menu_ToggleTrack_9Patch";
inline constexpr const char* SPRITE_TOGGLE_KNOB = "Menu_ToggleKnob";
inline constexpr const char* SPRITE_LOGO = "Menu_Logo";
inline constexpr const char* SPRITE_TOKEN = "Menu_Token";
inline constexpr const char* SPRITE_CARD_ICON = "Menu_CardIcon";
inline constexpr const char* SPRITE_SPEED_MARK = "Menu_SpeedMark";
inline constexpr const char* SPRITE_AVATAR_ICON = "Menu_AvatarIcon";
inline constexpr const char* SPRITE_SPINNER = "Menu_Spinner";
inline constexpr const char* SPRITE_TROPHY = "Menu_Trophy";
inline constexpr const char* SPRITE_RULES_ICON = "Menu_RulesIcon";

// ---- Panels and transitions ----
// Full-screen panels fade and rise a little when shown and fade when hidden: short enough
// that the menus never feel slow, long enough to read as one screen replacing another.
inline constexpr double PANEL_SHOW_DURATION = 0.15;
inline constexpr double PANEL_HIDE_DURATION = 0.12;
inline constexpr float PANEL_SHOW_RISE = 36.0f;
// The controller shows its first panel this long after the scene starts.
inline constexpr double FIRST_PANEL_DELAY = 0.1;

// Pop-up panels (message box, token store, rating prompt).
inline constexpr double POPUP_SHOW_DURATION = 0.4;
inline constexpr double POPUP_HIDE_DURATION = 0.3;
inline constexpr float POPUP_HIDDEN_SCALE = 0.2f;
inline constexpr Vec2 MESSAGE_BOX_SIZE{1040.0f, 560.0f};

// The splash screen stays this long on a launch (and does not fade: the next panel fades
// in): brief, because a desktop player has already chosen to play, and so that the main
// menu is up within half a second of the program's start.
inline constexpr double SPLASH_DISPLAY_DURATION = 0.1;
// The loading panel opens the table this long after it is shown.
inline constexpr double LOADING_SCENE_DELAY = 0.5;
// The clock stops this long after the application is paused.
inline constexpr double PAUSE_TIME_STOP_DELAY = 0.1;

// The token counter refreshes its figure this often.
inline constexpr double TOKEN_COUNTER_REFRESH = 0.5;

// Keyboard focus: controls whose centres are this close in height share a row.
inline constexpr float FOCUS_ROW_TOLERANCE = 24.0f;
inline constexpr float FOCUS_RING_MARGIN = 10.0f;

// Depths of the layers under the menu controller, bottom to top.
inline constexpr int DEPTH_BACKGROUND = 0;
inline constexpr int DEPTH_PANELS = 10;
inline constexpr int DEPTH_HEADER = 20;
inline constexpr int DEPTH_BACK_BUTTON = 30;
inline constexpr int DEPTH_TOKEN_COUNTER = 40;
inline constexpr int DEPTH_POPUPS = 50;
inline constexpr int DEPTH_MESSAGE_BOX = 60;
inline constexpr int DEPTH_LOADING = 70;
inline constexpr int DEPTH_PAUSE = 80;
inline constexpr int DEPTH_FOCUS_RING = 90;

}  // namespace zenarch::menus
