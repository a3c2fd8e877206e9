/*
 * Shows one text at a time and runs the caller's callback once the player agrees. SetupAndShow
 * stores the text and the callback; Ok takes the callback out, hides the box and only then calls
 * it.
 */
#include "ui/online/table_message_box_script.h"

#include "platform/app_context.h"
#include "platform/scene/screen.h"
#include "ui/online/online_panel_look.h"
#include "ui/online/online_scene_constants.h"
#include "ui/table/table_look.h"
#include "ui/table/table_widgets.h"

namespace zenarch {

namespace look = table_look;

namespace {

scene::Button& AddOkButton(scene::Element& box, AppContext& context, std::function<void()> press) {
    scene::Grid& row = online_look::AddButtonRow(box, OnlineScene::MESSAGE_BUTTON_Y);
    return online_look::AddRowButton(row, TableMessageBoxScript::OK_BUTTON, context.Texts().Get("Ok"),
                                     look::GREEN_BUTTON, std::move(press));
}

}  // namespace

TableMessageBoxScript::TableMessageBoxScript(std::string name, AppContext& context)
    : scene::Panel(std::move(name)),
      m_message(online_look::AddMessage(*this, OnlineScene::MESSAGE_TEXT_Y,
                                        OnlineScene::MESSAGE_BOX_SIZE.x - 2 * look::BUTTON_TEXT_MARGIN - 60)),
      m_okButton(AddOkButton(*this, context, [this] { Ok(); })) {
    const scene::Screen& screen = context.Get<scene::Screen>();
    online_look::DressCoveringPanel(*this, {screen.Width(), screen.Height()}, OnlineScene::MESSAGE_BOX_SIZE);
    SetActive(false);
}

// On a box already shown, the earlier callback is dropped without being run and the show animation
// is not started again.
void TableMessageBoxScript::SetupAndShow(const std::string& text, Callback onOk) {
    m_message.SetText(text);
    m_onOk = std::move(onOk);
    if (!IsShown()) Show(look::SHOW_ANIMATION);
}

// The callback may show the next message: it runs once the box is closed.
void TableMessageBoxScript::Ok() {
    // The callback is taken out and the member cleared before the call, so a second Ok finds
    // nothing to run, and a callback that calls SetupAndShow keeps the new one it stores.
    Callback onOk = std::move(m_onOk);
    m_onOk = nullptr;
    Hide(look::HIDE_ANIMATION);
    if (onOk) onOk();
}

}  // namespace zenarch
