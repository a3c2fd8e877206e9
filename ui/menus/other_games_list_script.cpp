#include "ui/menus/other_games_list_script.h"

namespace zenarch {

OtherGamesListScript::OtherGamesListScript(AppContext& /*context*/) : scene::Element("OtherGames") {
    SetActive(false);  // nothing to list
}

}  // namespace zenarch
