#pragma once

// Everything a script needs to build and drive a scene, in one include.
#include "platform/scene/button.h"
#include "platform/scene/draw_traversal.h"
#include "platform/scene/element.h"
#include "platform/scene/element_ref.h"
#include "platform/scene/grid.h"
#include "platform/scene/hit_test.h"
#include "platform/scene/input_dispatcher.h"
#include "platform/scene/label.h"
#include "platform/scene/panel.h"
#include "platform/scene/progress_bar.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/screen.h"
#include "platform/scene/scroll_view.h"
#include "platform/scene/sprite.h"
#include "platform/scene/tween_manager.h"
