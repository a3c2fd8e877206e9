#include "profile/damage_notice.h"

#include "platform/app_context.h"
#include "profile/text_pieces.h"

namespace zenarch {

DamageNotice& DamageNotice::Current() { return AppContext::Active().Get<DamageNotice>(); }

void DamageNotice::NoteUnreadValue(const std::string& key, std::string_view raw) {
    ++m_unreadValueCount;
    m_context.Log().Write("Unreadable stored value skipped: " + key + " = " + LoggableValue(raw));
}

std::optional<std::string> DamageNotice::TakeMessage() {
    // Taken even when the player was told already, so the store never reports it again.
    const auto keptCopy = m_context.Preferences().TakeDamageReport();
    if (m_told) return std::nullopt;
    const Localization& texts = m_context.Texts();
    if (keptCopy) {
        m_told = true;
        return texts.GetFormatted("DamagedDataKept", {keptCopy->string()});
    }
    if (m_unreadValueCount > 0) {
        m_told = true;
        return texts.Get("DamagedData");
    }
    return std::nullopt;
}

}  // namespace zenarch
