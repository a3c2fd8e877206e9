#include "profile/damage_notice.h"

#include "core/text_pieces.h"
#include "platform/app_context.h"

namespace zenarch {

DamageNotice& DamageNotice::Current(AppContext& context) { return context.Get<DamageNotice>(); }

void DamageNotice::NoteUnreadValue(const std::string& key, std::string_view raw) {
    ++m_unreadValueCount;
    m_context.Log().Write("Unreadable stored value skipped: " + key + " = " + LoggableValue(raw));
}

std::optional<std::string> DamageNotice::TakeMessage() {
    // Taken even when the player was told already, so the store never reports it again.
    const auto keptCopy = m_context.Preferences().TakeDamageReport();
    if (m_told) return std::nullopt;
    const Localization& texts = m_context.Texts();
    // When no copy could be made the report names the store's own file: there is no copy
    // to point the player to.
    if (keptCopy && *keptCopy != m_context.Preferences().File()) {
        m_told = true;
        return texts.GetFormatted("DamagedDataKept", {keptCopy->string()});
    }
    if (keptCopy || m_unreadValueCount > 0) {
        m_told = true;
        return texts.Get("DamagedData");
    }
    return std::nullopt;
}

}  // namespace zenarch
