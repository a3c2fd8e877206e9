/*
 * Nine-patch handling follows from the current name's ending, so renaming a sprite can switch it.
 */
#include "platform/scene/sprite.h"

namespace zenarch::scene {

Sprite::Sprite(std::string name, std::string spriteName)
    : Element(std::move(name)), m_spriteName(std::move(spriteName)) {}

bool Sprite::IsNinePatch() const { return m_spriteName.ends_with("_9Patch"); }

}  // namespace zenarch::scene
