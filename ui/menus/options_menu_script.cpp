/*
 * Runs the settings screen: it builds two columns of controls once, fills them from the stored
 * settings on each visit, and writes them back when the player leaves. The switches change only
 * local copies until then, whereas speed, card size and computer names go into the live Settings
 * at once and wait for a save. The player's name and the server address are checked and saved on
 * Enter or on leaving, and a refused value cancels the navigation. Methods that read
 * AppContext::Active() first open an AppContext::Scope on this panel's context.
 */
#include "ui/menus/options_menu_script.h"

#include "platform/app_context.h"
#include "platform/room/room_connection.h"
#include "profile/kovo_player.h"
#include "profile/session.h"
#include "ui/menus/developer_commands.h"
#include "ui/menus/menu_keyboard_navigator.h"
#include "ui/menus/option_row.h"

namespace zenarch {

using namespace menus;

namespace {

// Two columns: the switches and cycles on the left, the names on the right.
constexpr RowColumn LEFT_COLUMN{-660.0f, -100.0f};
constexpr float LEFT_FIRST_ROW_Y = 330.0f;
// The six rows stand at 330, 212, 94, -24, -142 and -260.
constexpr float LEFT_ROW_SPACING = 118.0f;
constexpr float NAMES_FIELD_X = 290.0f;
constexpr float NAMES_AVATAR_X = 590.0f;
constexpr Vec2 NAME_FIELD_SIZE{440.0f, 90.0f};
constexpr Vec2 AVATAR_BUTTON_SIZE{96.0f, 90.0f};
constexpr float OWN_NAME_Y = 250.0f;
constexpr float COMPUTER_NAMES_FIRST_Y = 30.0f;
constexpr float COMPUTER_NAMES_SPACING = 112.0f;
constexpr Vec2 CYCLE_BUTTON_SIZE{240.0f, 90.0f};
// The cycle buttons are wider than a switch; their right edges line up with the switches'.
constexpr float CYCLE_BUTTON_INSET = (CYCLE_BUTTON_SIZE.x - TOGGLE_SIZE.x) / 2;
constexpr float SPEED_MARK_SPACING = 46.0f;
// "255.255.255.255:65535" is 21 characters; a bracketed IPv6 address may be longer.
constexpr std::size_t SERVER_ADDRESS_MAX_LENGTH = 47;
// The fixed 4 stands for four rows of computer names, at 30, -82, -194 and -306; the address goes
// at 30 - 448 - 40 = -458. It does not follow EDITABLE_COMPUTER_NAMES, so a change to that count
// means checking this line too.
constexpr float SERVER_ADDRESS_Y = COMPUTER_NAMES_FIRST_Y - 4 * COMPUTER_NAMES_SPACING - 40.0f;

float LeftRowY(int i) { return LEFT_FIRST_ROW_Y - LEFT_ROW_SPACING * static_cast<float>(i); }

}  // namespace

OptionsMenuScript::OptionsMenuScript(AppContext& context)
    : GorlakMenuPanel(context, "Options", Menus::OPTIONS) {
    // Two columns, which the keyboard walks one after the other.
    m_settingsColumn = &AddChild<FocusGroup>("SettingsColumn");
    m_namesColumn = &AddChild<FocusGroup>("NamesColumn");
    // Both columns must exist by now, because each builder adds its controls to one of them.
    BuildSwitches();
    BuildSpeedAndSize();
    BuildLevel();
    BuildNames();
    BuildServerAddress();
}

void OptionsMenuScript::BuildSwitches() {
    const OptionRow sound =
        AddOptionRow(*m_settingsColumn, "SoundLabel", Text("OptionSound"), LeftRowY(0), LEFT_COLUMN);
    const OptionRow pass =
        AddOptionRow(*m_settingsColumn, "AutoPassLabel", Text("OptionAutoPass"), LeftRowY(1), LEFT_COLUMN);
    const OptionRow bug =
        AddOptionRow(*m_settingsColumn, "BugReportLabel", Text("OptionBugReport"), LeftRowY(2), LEFT_COLUMN);
    // The switch handlers in this method touch only the panel's own fields. OnNavigateFrom copies
    // those into Settings, so a flip has no effect elsewhere while the screen stays open.
    SoundToggle =
        &AddRowToggle(*m_settingsColumn, "SoundToggle", sound, [this](bool on) { m_isSoundOnLocal = on; });
    AutoPassToggle = &AddRowToggle(*m_settingsColumn, "AutoPassToggle", pass,
                                   [this](bool on) { m_isAutoPassEnabled = on; });
    BugReportToggle = &AddRowToggle(*m_settingsColumn, "BugReportToggle", bug,
                                    [this](bool on) { m_isBugReportEnabled = on; });
}

void OptionsMenuScript::BuildSpeedAndSize() {
    const OptionRow speed =
        AddOptionRow(*m_settingsColumn, "SpeedRowLabel", Text("OptionSpeed"), LeftRowY(3), LEFT_COLUMN);
    // The button starts without text; ShowSpeed fills it in. Its centre is at -100 - 45 = -145, so
    // its right edge is at -25, the same as a switch's: -100 + 75.
    auto& speedButton = AddMenuButton(
        *m_settingsColumn, "SpeedButton", {}, {LEFT_COLUMN.controlX - CYCLE_BUTTON_INSET, speed.y},
        [this] { CycleSpeed(); }, ButtonStyle::Secondary, CYCLE_BUTTON_SIZE);
    SpeedLabel = &speedButton.TextLabel();
    SpeedLabel->SetFontSize(SMALL_FONT_SIZE);
    // The label moves up to leave room for the row of marks in the lower part of the button.
    SpeedLabel->SetPosition(0, 14);
    SpeedCounter = &speedButton.AddChild<scene::Element>("SpeedCounter");
    SpeedCounter->SetPosition(0, -24);
    SpeedCounter->SetDepth(1);
    // The marks sit at -46, 0 and 46 around the counter's centre. ShowSpeed finds them again by
    // these names, so the two places have to agree.
    for (int mark = 0; mark < 3; ++mark)
        AddMenuSprite(*SpeedCounter, "Mark" + std::to_string(mark), SPRITE_SPEED_MARK,
                      {SPEED_MARK_SPACING * static_cast<float>(mark - 1), 0}, {30, 18}, TEXT_DARK);

    const OptionRow size =
        AddOptionRow(*m_settingsColumn, "CardSizeRowLabel", Text("OptionCardSize"), LeftRowY(4), LEFT_COLUMN);
    auto& sizeButton = AddMenuButton(
        *m_settingsColumn, "CardSizeButton", {}, {LEFT_COLUMN.controlX - CYCLE_BUTTON_INSET, size.y},
        [this] { CycleInterfaceScale(); }, ButtonStyle::Secondary, CYCLE_BUTTON_SIZE);
    InterfaceScaleLabel = &sizeButton.TextLabel();
    // The text moves right and the icon left so that both fit in the one button;
    // ShowInterfaceScale sets the text and scales the icon.
    InterfaceScaleLabel->SetPosition(40, 0);
    InterfaceScaleButtonIconSprite = &AddMenuSprite(sizeButton, "Icon", SPRITE_CARD_ICON, {-60, 0}, {52, 72});
    InterfaceScaleButtonIconSprite->SetDepth(1);
}

// Below the speed and the card size: the level of the computer players of offline tables.
void OptionsMenuScript::BuildLevel() {
    const OptionRow level = AddOptionRow(*m_settingsColumn, "ExpertLevelLabel", Text("OptionExpertLevel"),
                                         LeftRowY(5), LEFT_COLUMN);
    ExpertLevelToggle = &AddRowToggle(*m_settingsColumn, "ExpertLevelToggle", level,
                                      [this](bool on) { m_isExpertLevel = on; });
}

// Under the computer players: where online games meet, as wide as the names' fields so that
// a whole IPv4 address and port shows.
void OptionsMenuScript::BuildServerAddress() {
    AddMenuLabel(*m_namesColumn, "ServerAddressCaption", Text("OptionServerAddress"),
                 {NAMES_FIELD_X, SERVER_ADDRESS_Y + 72}, SMALL_FONT_SIZE, TEXT_MUTED);
    ServerAddressLabel =
        &AddTextField(*m_namesColumn, "ServerAddressLabel", {NAMES_FIELD_X, SERVER_ADDRESS_Y},
                      NAME_FIELD_SIZE, SERVER_ADDRESS_MAX_LENGTH);
    ServerAddressLabel->SetFontSize(SMALL_FONT_SIZE);
    ServerAddressLabel->SetOnSubmit([this](const std::string& text) {
        // While a message is up, Enter closes it instead of checking the field again; otherwise a
        // refused address would bring the same message straight back.
        if (Gorlak().MessageBox->IsShown()) return Gorlak().HideMessage();
        SetServerAddress(text);
    });
}

void OptionsMenuScript::BuildNames() {
    AddMenuLabel(*m_namesColumn, "YourNameCaption", Text("OptionYourName"), {NAMES_FIELD_X, OWN_NAME_Y + 80},
                 SMALL_FONT_SIZE, TEXT_MUTED);
    CurrentPlayerNameLabel = &AddTextField(*m_namesColumn, "CurrentPlayerNameLabel",
                                           {NAMES_FIELD_X, OWN_NAME_Y}, NAME_FIELD_SIZE, NAME_MAX_LENGTH);
    // Enter checks the name at once (and runs a developer command); leaving checks it too.
    CurrentPlayerNameLabel->SetOnSubmit([this](const std::string& text) {
        // As for the server address, Enter first dismisses an open message.
        if (Gorlak().MessageBox->IsShown()) return Gorlak().HideMessage();
        AppContext::Scope active(Context());
        // An unchanged name is skipped, so Enter on it neither saves nor shows a message.
        if (text != KovoPlayer::Current(AppContext::Active()).Name) SetCurrentPlayerName(text);
    });
    auto& own =
        AddMenuButton(*m_namesColumn, "PlayerAvatarButton", {}, {NAMES_AVATAR_X, OWN_NAME_Y},
                      WhenInteractive([this] { EditAvatar(0); }), ButtonStyle::Secondary, AVATAR_BUTTON_SIZE);
    AddMenuSprite(own, "Icon", SPRITE_AVATAR_ICON, {0, 0}, {64, 64}).SetDepth(1);

    AddMenuLabel(*m_namesColumn, "ComputerNamesCaption", Text("OptionComputerNames"),
                 {NAMES_FIELD_X, COMPUTER_NAMES_FIRST_Y + 80}, SMALL_FONT_SIZE, TEXT_MUTED);
    for (int i = 0; i < EDITABLE_COMPUTER_NAMES; ++i) {
        const float y = COMPUTER_NAMES_FIRST_Y - COMPUTER_NAMES_SPACING * static_cast<float>(i);
        const std::string number = std::to_string(i + 1);
        // Element names and avatar numbers count from 1 but the array counts from 0: NameLabels[0]
        // is "NameLabel1" and goes with avatar 1. These fields get no submit handler, as
        // StoreComputerNames reads them directly.
        NameLabels[static_cast<std::size_t>(i)] = &AddTextField(
            *m_namesColumn, "NameLabel" + number, {NAMES_FIELD_X, y}, NAME_FIELD_SIZE, NAME_MAX_LENGTH);
        auto& avatar = AddMenuButton(*m_namesColumn, "AvatarButton" + number, {}, {NAMES_AVATAR_X, y},
                                     WhenInteractive([this, i] { EditAvatar(i + 1); }),
                                     ButtonStyle::Secondary, AVATAR_BUTTON_SIZE);
        AddMenuSprite(avatar, "Icon", SPRITE_AVATAR_ICON, {0, 0}, {64, 64}).SetDepth(1);
    }
}

// Refreshes the local copies as well as the controls. OnNavigateFrom writes the copies back
// whether or not a switch was touched, so a copy left from an earlier visit would overwrite a
// newer setting.
void OptionsMenuScript::OnNavigatedTo() {
    AppContext::Scope active(Context());
    const Settings& settings = Settings::Current(AppContext::Active());
    m_isSoundOnLocal = settings.IsSoundEnabled;
    m_isAutoPassEnabled = settings.AutoPass;
    m_isBugReportEnabled = settings.BugReportEnabled;
    m_isExpertLevel = settings.ExpertComputerPlayers;
    // SetIsOn does not call the change handler, which is why the local copies are set separately
    // above.
    ExpertLevelToggle->SetIsOn(m_isExpertLevel);
    SoundToggle->SetIsOn(m_isSoundOnLocal);
    AutoPassToggle->SetIsOn(m_isAutoPassEnabled);
    BugReportToggle->SetIsOn(m_isBugReportEnabled);
    // Field i and stored name i belong to the same computer player, so GorlakPlayersNames needs at
    // least as many entries as there are fields.
    for (std::size_t i = 0; i < NameLabels.size(); ++i)
        NameLabels[i]->SetText(settings.GorlakPlayersNames[i]);
    CurrentPlayerNameLabel->SetText(KovoPlayer::Current(AppContext::Active()).Name);
    ServerAddressLabel->SetText(settings.ServerAddress);
    ShowHeader("Options");
    ShowSpeed();
    ShowInterfaceScale();
    Context().Log().UsageEvent("Options");
}

void OptionsMenuScript::KovoUpdate(double /*deltaTime*/) {
    // Reading the fields on each update takes the place of change handlers. The names reach only
    // the Settings in memory here; OnNavigateFrom saves them.
    if (IsInteractionPossible) StoreComputerNames();
}

// A computer player's name is taken as it is typed. An emptied field keeps the name it had:
// a seat with no name would show nothing at the table.
void OptionsMenuScript::StoreComputerNames() {
    AppContext::Scope active(Context());
    Settings& settings = Settings::Current(AppContext::Active());
    for (std::size_t i = 0; i < NameLabels.size(); ++i) {
        const std::string& text = NameLabels[i]->Text();
        if (!text.empty() && text != settings.GorlakPlayersNames[i]) settings.GorlakPlayersNames[i] = text;
    }
}

void OptionsMenuScript::CycleSpeed() {
    if (!IsInteractionPossible) return;
    AppContext::Scope active(Context());
    // A reference, so the assignment below changes the live setting at once; it is saved on
    // leaving.
    Settings::SPEED& speed = Settings::Current(AppContext::Active()).GameSpeed;
    speed = Settings::NextChosenSpeed(speed);
    ShowSpeed();
}

void OptionsMenuScript::ShowSpeed() {
    AppContext::Scope active(Context());
    const Settings::SPEED speed = Settings::Current(AppContext::Active()).GameSpeed;
    // Turns the speed into the index of the last lit mark: slow 0, fast 2, and any other value 1,
    // shown as medium.
    const int lit = speed == Settings::SPEED::SLOW ? 0 : speed == Settings::SPEED::FAST ? 2 : 1;
    for (int mark = 0; mark < 3; ++mark) {
        auto* sprite = SpeedCounter->Find<scene::Sprite>("Mark" + std::to_string(mark));
        // Marks up to and including the index are solid and the rest faint: at medium, marks 0 and
        // 1 are solid and mark 2 is faint.
        sprite->SetTint(mark <= lit ? TEXT_DARK : Color::FromBytes(38, 30, 22, 60));
    }
    // Indexed by the same 0 to 2 as the marks, so the order has to stay slow, medium, fast.
    static constexpr const char* NAMES[] = {"SpeedSlow", "SpeedMedium", "SpeedFast"};
    SpeedLabel->SetText(Text(NAMES[lit]));
}

void OptionsMenuScript::CycleInterfaceScale() {
    if (!IsInteractionPossible) return;
    AppContext::Scope active(Context());
    Settings::INTERFACE_SCALE& scale = Settings::Current(AppContext::Active()).InterfaceScale;
    // Steps to the next scale and wraps round: 3 becomes 4, and 4 becomes 5 % 5 = 0. This relies
    // on the five enumerators having the values 0 to 4; adding a scale means changing the 5 and
    // both switches below.
    const int next = (static_cast<int>(scale) + 1) % 5;
    scale = static_cast<Settings::INTERFACE_SCALE>(next);
    ShowInterfaceScale();
}

// Gives the factor for the button's icon, which has to match the percentage in InterfaceScaleText:
// 0.6 goes with "60%".
float OptionsMenuScript::InterfaceScaleFactor(Settings::INTERFACE_SCALE scale) {
    switch (scale) {
        case Settings::INTERFACE_SCALE::LARGE:
            return 1.0f;
        case Settings::INTERFACE_SCALE::MEDIUM:
            return 0.8f;
        case Settings::INTERFACE_SCALE::SMALL:
            return 0.6f;
        case Settings::INTERFACE_SCALE::XSMALL:
            return 0.4f;
        case Settings::INTERFACE_SCALE::XXSMALL:
            return 0.2f;
    }
    // A value outside the enumerators counts as full size, here and in InterfaceScaleText.
    return 1.0f;
}

const char* OptionsMenuScript::InterfaceScaleText(Settings::INTERFACE_SCALE scale) {
    switch (scale) {
        case Settings::INTERFACE_SCALE::LARGE:
            return "100%";
        case Settings::INTERFACE_SCALE::MEDIUM:
            return "80%";
        case Settings::INTERFACE_SCALE::SMALL:
            return "60%";
        case Settings::INTERFACE_SCALE::XSMALL:
            return "40%";
        case Settings::INTERFACE_SCALE::XXSMALL:
            return "20%";
    }
    return "100%";
}

void OptionsMenuScript::ShowInterfaceScale() {
    AppContext::Scope active(Context());
    const Settings::INTERFACE_SCALE scale = Settings::Current(AppContext::Active()).InterfaceScale;
    // The icon previews the choice: at 0.6 the 52 by 72 card is drawn 31.2 by 43.2.
    InterfaceScaleButtonIconSprite->SetScale(InterfaceScaleFactor(scale));
    InterfaceScaleLabel->SetText(InterfaceScaleText(scale));
}

void OptionsMenuScript::EditAvatar(int avatar) {
    AppContext::Scope active(Context());
    // The index is stored before the editor opens, so that it is already in the session when that
    // screen is shown.
    Session::Current(AppContext::Active()).AvatarToEdit = avatar;
    Open(Menus::AVATAR_EDITOR);
}

// Returns true only when the text was stored as the name. A developer command also returns false,
// which makes OnNavigateFrom stay on this screen with the command's message showing.
bool OptionsMenuScript::SetCurrentPlayerName(const std::string& text) {
    AppContext::Scope active(Context());
    KovoPlayer& player = KovoPlayer::Current(AppContext::Active());
    // Commands are tried before the name check, so a command is never refused as an invalid name.
    if (auto message = RunDeveloperCommand(Context(), text)) {
        // Puts the real name back in place of the command. The field then matches the stored name,
        // and the next attempt to leave does not run the command again.
        CurrentPlayerNameLabel->SetText(player.Name);
        Gorlak().ShowMessage(*message, KovoMenuManagerScript::ActionType::Ok, nullptr);
        return false;
    }
    if (text.empty() || !KovoPlayer::IsUsername(text)) {
        Gorlak().ShowInfo("InvalidName");
        return false;
    }
    player.Name = text;
    KovoPlayer::Save(AppContext::Active());
    return true;
}

bool OptionsMenuScript::SetServerAddress(const std::string& text) {
    AppContext::Scope active(Context());
    // AddressProblem returns an empty string for an address it accepts. The refused text stays in
    // the field for the player to correct.
    if (!room::RoomConnection::AddressProblem(text).empty()) {
        Gorlak().ShowInfo("InvalidServerAddress");
        return false;
    }
    Settings& settings = Settings::Current(AppContext::Active());
    // An unchanged address counts as success but is not saved again, which matters because every
    // attempt to leave that gets past the name check comes through here.
    if (settings.ServerAddress == text) return true;
    settings.ServerAddress = text;
    Settings::Save(AppContext::Active());
    return true;
}

void OptionsMenuScript::OnNavigateFrom(NavigationEvent& event) {
    AppContext::Scope active(Context());
    // Kept as a copy because SetCurrentPlayerName can rewrite this label while it still holds the
    // text by reference.
    const std::string edited = CurrentPlayerNameLabel->Text();
    // The stored name is not checked again, so a player who left it alone is not held here by it.
    // For a changed name, SetCurrentPlayerName has already shown the message when it returns
    // false.
    if (edited != KovoPlayer::Current(AppContext::Active()).Name && !SetCurrentPlayerName(edited)) {
        event.Cancel = true;
        return;
    }
    // Both checks that can cancel come before the switches are stored, so a cancelled attempt
    // leaves those settings as they were. A valid new name has already been saved by then, and
    // stays saved.
    if (!SetServerAddress(ServerAddressLabel->Text())) {
        event.Cancel = true;
        return;
    }
    // Picks up anything typed since the last update, before the save below.
    StoreComputerNames();
    Settings& settings = Settings::Current(AppContext::Active());
    settings.IsSoundEnabled = m_isSoundOnLocal;
    settings.AutoPass = m_isAutoPassEnabled;
    settings.BugReportEnabled = m_isBugReportEnabled;
    settings.ExpertComputerPlayers = m_isExpertLevel;
    // The sound switch is first heard here: volume 1 for on, 0 for off.
    Context().Sound().SetVolume(m_isSoundOnLocal ? 1.0f : 0.0f);
    // This one save also covers the speed, card size and computer names changed while the screen
    // was open.
    Settings::Save(AppContext::Active());
}

}  // namespace zenarch
