#pragma once

#include "platform/scene/element.h"

namespace zenarch {

class AppContext;

// Ends the application when the back key is pressed, for a scene with no menu controller to
// take the key. Place it in the scene; it listens while it is active.
class QuitOnEscapeOrBack : public scene::Element {
public:
    explicit QuitOnEscapeOrBack(AppContext& context);
};

}  // namespace zenarch
