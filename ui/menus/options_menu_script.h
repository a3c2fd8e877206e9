#pragma once

#include <array>

#include "platform/scene/label.h"
#include "platform/scene/sprite.h"
#include "profile/settings.h"
#include "ui/menus/gorlak_menu_panel.h"
#include "ui/menus/menu_widgets.h"

namespace zenarch {

// The options: sound, automatic pass and bug report (edited on local copies, stored when
// the screen is left), the game speed and card size (cycled at once), the names of the four
// computer players (written as they are typed) and the player's own name, which is checked
// when the screen is left: a refused name keeps the screen open and stores nothing.
class OptionsMenuScript : public GorlakMenuPanel {
public:
    static constexpr int EDITABLE_COMPUTER_NAMES = 4;
    static constexpr std::size_t NAME_MAX_LENGTH = 12;

    explicit OptionsMenuScript(AppContext& context);

    menus::MenuToggle* SoundToggle;
    menus::MenuToggle* AutoPassToggle;
    menus::MenuToggle* BugReportToggle;
    menus::MenuToggle* ExpertLevelToggle;
    bool m_isSoundOnLocal = true;
    bool m_isAutoPassEnabled = false;
    bool m_isBugReportEnabled = false;
    bool m_isExpertLevel = false;

    scene::Element* SpeedCounter;  // three marks; the lit one is the speed
    scene::Label* SpeedLabel;
    scene::Label* InterfaceScaleLabel;
    scene::Sprite* InterfaceScaleButtonIconSprite;
    std::array<scene::Label*, EDITABLE_COMPUTER_NAMES> NameLabels{};
    scene::Label* CurrentPlayerNameLabel;
    // The room service's HOST:PORT, checked when the screen is left like the name.
    scene::Label* ServerAddressLabel;

    void CycleSpeed();
    void CycleInterfaceScale();
    // Checks an edited name: a developer command is carried out and reported, an invalid
    // name is refused with "InvalidName", a valid one becomes the profile's name. True when
    // the name was taken.
    bool SetCurrentPlayerName(const std::string& text);
    // Takes an edited server address when the client can use it; otherwise "InvalidServerAddress"
    // is shown and nothing changes. True when taken.
    bool SetServerAddress(const std::string& text);

    // The card-size icon's scale and text for a size.
    static float InterfaceScaleFactor(Settings::INTERFACE_SCALE scale);
    static const char* InterfaceScaleText(Settings::INTERFACE_SCALE scale);

protected:
    void OnNavigatedTo() override;
    void OnNavigateFrom(NavigationEvent& event) override;
    void KovoUpdate(double deltaTime) override;

private:
    void BuildSwitches();
    void BuildSpeedAndSize();
    void BuildLevel();
    void BuildServerAddress();
    void BuildNames();
    void ShowSpeed();
    void ShowInterfaceScale();
    void StoreComputerNames();
    void EditAvatar(int avatar);

    scene::Element* m_settingsColumn = nullptr;
    scene::Element* m_namesColumn = nullptr;
};

}  // namespace zenarch
