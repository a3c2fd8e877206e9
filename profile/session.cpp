/*
 * Looks up the session held by the given app context.
 */
#include "profile/session.h"

#include "platform/app_context.h"

namespace zenarch {

Session& Session::Current(AppContext& context) { return context.Get<Session>(); }

}  // namespace zenarch
