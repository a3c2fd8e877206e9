/*
 * Ties a back-key handler to this element that asks the application to quit.
 */
#include "ui/menus/quit_on_escape_or_back.h"

#include "platform/app_context.h"
#include "platform/application.h"
#include "platform/scene/input_dispatcher.h"

namespace zenarch {

QuitOnEscapeOrBack::QuitOnEscapeOrBack(AppContext& context) : scene::Element("QuitOnEscapeOrBack") {
    // The handler keeps a reference to the context, not a copy, so the context must outlive the
    // subscription.
    context.Get<scene::InputDispatcher>().SubscribeBackKey(static_cast<const scene::Element&>(*this),
                                                           [&context] {
                                                               context.Get<Application>().Quit();
                                                               return true;
                                                           });
}

}  // namespace zenarch
