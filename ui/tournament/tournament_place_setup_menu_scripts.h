#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/grid.h"
#include "platform/scene/scroll_view.h"
#include "ui/menus/gorlak_menu_panel.h"
#include "ui/menus/menu_widgets.h"

namespace zenarch {

// A place's button: a click gives its identifier to the panel.
class TournamentPlaceButtonScript : public menus::MenuButton {
public:
    using ClickCallback = std::function<void(const std::string& id)>;
    TournamentPlaceButtonScript(std::string name, std::string label, std::string id, menus::Vec2 size,
                                ClickCallback callback);
    const std::string& PlaceId() const { return m_placeId; }

private:
    std::string m_placeId;
    ClickCallback m_clickCallback;
};

// The choice of the place of a departmental or regional tournament: one button per place of
// the places data, built the first time the panel is shown. Choosing one sets the place and
// opens the poster.
class TournamentPlaceSetupMenuScript : public GorlakMenuPanel {
public:
    std::vector<TournamentPlaceButtonScript*> Buttons;
    void ChoosePlace(const std::string& id);

protected:
    struct Layout {
        menus::Vec2 buttonSize;
        menus::Vec2 cell;
        int perLine;
    };
    TournamentPlaceSetupMenuScript(AppContext& context, std::string name, Menus menu, const char* titleKey,
                                   Layout layout);
    void OnNavigatedTo() override;
    // (identifier, label) of every place.
    virtual std::vector<std::pair<std::string, std::string>> Places() const = 0;

private:
    void BuildButtons();

    const char* m_titleKey;
    Layout m_layout;
    scene::ScrollView& m_view;
    scene::Grid& m_grid;
};

class TournamentDepartementalSetupMenuScript : public TournamentPlaceSetupMenuScript {
public:
    explicit TournamentDepartementalSetupMenuScript(AppContext& context);

protected:
    std::vector<std::pair<std::string, std::string>> Places() const override;
};

class TournamentRegionalSetupMenuScript : public TournamentPlaceSetupMenuScript {
public:
    explicit TournamentRegionalSetupMenuScript(AppContext& context);

protected:
    std::vector<std::pair<std::string, std::string>> Places() const override;
};

}  // namespace zenarch
