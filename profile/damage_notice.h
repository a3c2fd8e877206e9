#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zenarch {

class AppContext;

// Gathers what went wrong while reading the saved data of one app (a store file that could
// not be read whole, single values that did not have their form) so that the player hears
// of it once, in the menus, instead of once per value or never.
class DamageNotice {
public:
    explicit DamageNotice(AppContext& context) : m_context(context) {}
    static DamageNotice& Current(AppContext& context);

    // A stored value that could not be read and was skipped: logged, and remembered for the
    // message.
    void NoteUnreadValue(const std::string& key, std::string_view raw);
    bool HasUnreadValues() const { return m_unreadValueCount > 0; }

    // The localised text for the message box, the first time it is asked for after damage was
    // found ("DamagedDataKept" with the name of the copy kept aside when the store file was
    // damaged, "DamagedData" when only single values were or no copy could be kept); absent
    // afterwards and when nothing was damaged. The menus ask once the start-up has read
    // everything.
    std::optional<std::string> TakeMessage();

private:
    AppContext& m_context;
    int m_unreadValueCount = 0;
    bool m_told = false;
};

}  // namespace zenarch
