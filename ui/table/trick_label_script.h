#pragma once

#include <string>

#include "platform/scene/element.h"
#include "platform/scene/label.h"

namespace zenarch {

class AppContext;

// The line under the cards laid on the table: who laid the play to beat and what it is
// ("Chloé: pair of kings"), and, as a won trick is swept off, who takes the lead.
class TrickLabelScript : public scene::Element {
public:
    static constexpr const char* NAME = "TrickLabel";

    TrickLabelScript(std::string name, AppContext& context);

    void ShowTopPlay(const std::string& playerName, int count, int value);
    void ShowLeader(const std::string& playerName);
    void Hide() { SetActive(false); }
    const std::string& Text() const { return m_label.Text(); }

private:
    void ShowText(const std::string& text);

    AppContext& m_context;
    scene::Label& m_label;
};

}  // namespace zenarch
