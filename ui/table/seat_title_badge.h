#pragma once

#include "platform/scene/element.h"
#include "platform/scene/label.h"

namespace zenarch {

class AppContext;
class GorlakPlayerScript;

// The small badge on a seat's plate naming the title the seat finished the previous round
// with ("Zenarch", "Gorlak"…), so that the exchange and the first lead can be read off the
// table all round long. It follows the seat's last place every frame and stays hidden in
// the first round, before any title is known.
class SeatTitleBadge : public scene::Element {
public:
    static constexpr const char* NAME = "TitleBadge";

    SeatTitleBadge(std::string name, AppContext& context, GorlakPlayerScript& seat);

    void Follow();
    scene::Label& Label() { return m_label; }

private:
    AppContext& m_context;
    GorlakPlayerScript& m_seat;
    scene::Label& m_label;
    int m_shownRank = -1;
    int m_shownPlayers = 0;
};

}  // namespace zenarch
