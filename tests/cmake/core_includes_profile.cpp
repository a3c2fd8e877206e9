// Compiled by the "layers" test with core's include roots alone: core sits below the
// profile, so this include must not be found and the compile must stop.
#include "profile/settings.h"
