/*
 * Hands out the active context's own rule flags by reference, not a copy.
 */
#include "core/rules.h"

#include "platform/app_context.h"

namespace zenarch {

RuleFlags& Rules::Current() { return AppContext::Active().Get<RuleFlags>(); }

}  // namespace zenarch
