#include "profile/session.h"

#include "platform/app_context.h"

namespace zenarch {

Session& Session::Current() { return AppContext::Active().Get<Session>(); }

}  // namespace zenarch
