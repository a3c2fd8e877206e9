/*
 * Lets the player pick the department or region of a tournament from a scrolling grid of buttons.
 * The base panel does the work, and the two derived panels supply only a title, a layout and their
 * list of places. The list is read on the first showing, and each button hands its id back to the
 * panel, which stores it with the tournament manager and opens the poster.
 */
#include "ui/tournament/tournament_place_setup_menu_scripts.h"

#include "platform/app_context.h"
#include "tournament/places_data.h"
#include "tournament/tournoi_manager_script.h"
#include "ui/tournament/tournament_look.h"

namespace zenarch {

namespace look = tournament_look;
using namespace menus;

TournamentPlaceButtonScript::TournamentPlaceButtonScript(std::string name, std::string label, std::string id,
                                                         Vec2 size, ClickCallback callback)
    : MenuButton(std::move(name), std::move(label), size, ButtonStyle::Secondary),
      m_placeId(std::move(id)),
      m_clickCallback(std::move(callback)) {
    // The handler keeps a pointer to this button and reads the id from it at the press, so the
    // button must stay at the same address.
    SetOnPress([this] { m_clickCallback(m_placeId); });
}

// Only the pointer of titleKey is kept, so it must outlive the panel, as the string literals
// passed below do.
TournamentPlaceSetupMenuScript::TournamentPlaceSetupMenuScript(AppContext& context, std::string name,
                                                               Menus menu, const char* titleKey,
                                                               Layout layout)
    : GorlakMenuPanel(context, std::move(name), menu),
      m_titleKey(titleKey),
      m_layout(layout),
      m_view(AddChild<scene::ScrollView>("PlacesList")),
      m_grid(m_view.Content().AddChild<scene::Grid>("PlacesGrid")) {
    m_view.SetSize(look::PLACE_VIEW_SIZE);
    m_view.SetPosition(0, look::PLACE_VIEW_Y);
    m_view.SetScrollAxes(false, true);
    m_grid.SetCellWidth(layout.cell.x);
    m_grid.SetCellHeight(layout.cell.y);
    m_grid.SetArrangement(scene::GridArrangement::Horizontal, layout.perLine);
    // The block of buttons centred across the view.
    const float blockWidth = layout.cell.x * static_cast<float>(layout.perLine);
    // Positions the centre of the first cell. For departments the margin is (1360 - 1344) / 2 = 8,
    // plus half a cell of 84, so x is 92 and y is -53; for regions x is 30 + 325 = 355.
    m_grid.SetPosition((look::PLACE_VIEW_SIZE.x - blockWidth) / 2 + layout.cell.x / 2, -layout.cell.y / 2);
}

void TournamentPlaceSetupMenuScript::OnNavigatedTo() {
    AppContext::Scope active(Context());
    ShowHeader(m_titleKey);
    // Places() is virtual and could not reach the derived class from the base constructor, so the
    // buttons wait for the first showing. Later showings keep them.
    if (Buttons.empty()) BuildButtons();
}

void TournamentPlaceSetupMenuScript::BuildButtons() {
    for (const auto& [id, label] : Places())
        Buttons.push_back(&m_grid.AddChild<TournamentPlaceButtonScript>(
            "Place" + id, label, id, m_layout.buttonSize, [this](const std::string& chosen) {
                if (IsInteractionPossible) ChoosePlace(chosen);
            }));
    // Rounds up so that a partly filled last line counts: 9 buttons at 8 per line give (9 + 7) / 8
    // = 2 lines, a content height of 212.
    const int lines = (static_cast<int>(Buttons.size()) + m_layout.perLine - 1) / m_layout.perLine;
    m_view.SetContentSize({look::PLACE_VIEW_SIZE.x, m_layout.cell.y * static_cast<float>(lines)});
    m_view.ResetPosition();
}

// The place must be set before the poster opens, since the poster draws its city from the current
// tournament's place.
void TournamentPlaceSetupMenuScript::ChoosePlace(const std::string& id) {
    AppContext::Scope active(Context());
    TournoiManagerScript::Instance().SetTournamentPlaceId(id);
    Open(Menus::TOURNAMENT_FINAL_SETUP);
}

TournamentDepartementalSetupMenuScript::TournamentDepartementalSetupMenuScript(AppContext& context)
    : TournamentPlaceSetupMenuScript(
          context, "TournamentDepartementalSetup", Menus::TOURNAMENT_DEPARTEMENTAL_SETUP,
          "TournamentDepartementalSetupTitle",
          {look::DEPARTEMENT_BUTTON_SIZE, look::DEPARTEMENT_CELL, look::DEPARTEMENTS_PER_LINE}) {}

std::vector<std::pair<std::string, std::string>> TournamentDepartementalSetupMenuScript::Places() const {
    std::vector<std::pair<std::string, std::string>> places;
    // The id is also the label, short enough for the small department buttons; regions show their
    // name instead.
    for (const Departement& place : Departement::List()) places.emplace_back(place.Id, place.Id);
    return places;
}

TournamentRegionalSetupMenuScript::TournamentRegionalSetupMenuScript(AppContext& context)
    : TournamentPlaceSetupMenuScript(context, "TournamentRegionalSetup", Menus::TOURNAMENT_REGIONAL_SETUP,
                                     "TournamentRegionSetupTitle",
                                     {look::REGION_BUTTON_SIZE, look::REGION_CELL, look::REGIONS_PER_LINE}) {}

std::vector<std::pair<std::string, std::string>> TournamentRegionalSetupMenuScript::Places() const {
    std::vector<std::pair<std::string, std::string>> places;
    for (const FranceRegion& place : FranceRegion::List()) places.emplace_back(place.Id, place.Name);
    return places;
}

}  // namespace zenarch
