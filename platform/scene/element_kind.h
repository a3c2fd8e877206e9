#pragma once

namespace zenarch::scene {

// What an element draws as, so that a renderer can switch on it without a chain of casts.
// Script classes derived from these keep their base's kind.
enum class ElementKind { Element, Label, Sprite, Button, Grid, ScrollView, ProgressBar, Panel };

}  // namespace zenarch::scene
