/*
 * Keeps token balances in a map that mirrors the preferences store: one integer key per currency
 * and one text that lists the names. The static operations reach the active app's manager, change
 * the map and then save the list and the balances together. Loading takes the listed names first,
 * then looks for balance keys the list left out. A name whose balance is not an integer goes to
 * m_unreadCurrencies instead of the map, which keeps it listed while its key stays untouched.
 */
#include "profile/kovo_token_manager.h"

#include <limits>

#include "core/text_pieces.h"
#include "platform/app_context.h"
#include "profile/damage_notice.h"

namespace zenarch {
namespace {

// The currency "Gold" is kept under "CurrGold".
std::string BalanceKey(const std::string& name) {
    return std::string(KovoTokenManager::CURRENCY_PREFIX) + name;
}

std::int32_t SaturatingAdd(std::int32_t balance, int amount) {
    // The sum is made in 64 bits, where two 32-bit values cannot overflow: 2147483647 + 5 gives
    // 2147483652, which is then cut back to 2147483647.
    const std::int64_t sum = static_cast<std::int64_t>(balance) + amount;
    if (sum > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (sum < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(sum);
}

}  // namespace

KovoTokenManager::KovoTokenManager(AppContext& context) : m_context(context) { LoadFromStore(); }

KovoTokenManager& KovoTokenManager::Instance() { return AppContext::Active().Get<KovoTokenManager>(); }

int KovoTokenManager::GetCurrencyBalance(const std::string& currencyName) {
    const auto& tokens = Instance().Tokens;
    const auto it = tokens.find(currencyName);
    return it == tokens.end() ? -1 : it->second;
}

void KovoTokenManager::AddTokens(const std::string& currencyName, int amount) {
    auto& self = Instance();
    const auto it = self.Tokens.find(currencyName);
    if (it == self.Tokens.end())
        self.Tokens[currencyName] = amount;
    else
        it->second = SaturatingAdd(it->second, amount);
    // An unread currency is not in Tokens, so it has just restarted at the amount. Its name leaves
    // the unread set because the save below replaces the unreadable value.
    self.m_unreadCurrencies.erase(currencyName);
    self.SaveToStore();
}

bool KovoTokenManager::TryUseTokens(const std::string& currencyName, int amount) {
    return Instance().Use(currencyName, amount, true);
}

bool KovoTokenManager::TryUseTokensUnflushed(const std::string& currencyName, int amount) {
    return Instance().Use(currencyName, amount, false);
}

bool KovoTokenManager::Use(const std::string& currencyName, int amount, bool flush) {
    if (amount < 0) {
        m_context.Log().Write("Refused a negative token use: " + std::to_string(amount));
        return false;
    }
    const auto it = Tokens.find(currencyName);
    if (it == Tokens.end() || it->second < amount) return false;
    // With 0 <= amount <= balance the result cannot drop below zero. Taking 10 from 10 leaves an
    // entry of 0, so the currency stays known and its balance reads 0, not -1.
    it->second -= amount;
    SaveToStore(flush);
    return true;
}

void KovoTokenManager::Load() { Instance().LoadFromStore(); }

bool KovoTokenManager::Save() { return Instance().SaveToStore(); }

void KovoTokenManager::LoadFromStore() {
    // Both collections are emptied first so that a repeated load keeps nothing from the previous
    // one. The listed names must be read before the recovery, which skips names already found in
    // either collection.
    Tokens.clear();
    m_unreadCurrencies.clear();
    ReadListedCurrencies();
    RecoverUnlistedCurrencies();
}

void KovoTokenManager::ReadListedCurrencies() {
    const auto& store = m_context.Preferences();
    if (!store.HasKey(CURRENCY_LIST_SAVE_FILE)) return;
    const auto list = store.GetString(CURRENCY_LIST_SAVE_FILE);
    if (!list) {
        // The balances are still found by RecoverUnlistedCurrencies; the list is rewritten
        // from them at the next change.
        m_context.Get<DamageNotice>().NoteUnreadValue(CURRENCY_LIST_SAVE_FILE, "(not a text)");
        return;
    }
    // Names are split at ';', so a currency name must not contain that character.
    for (const auto name : SplitDroppingEmpty(*list, ';')) ReadBalance(std::string(name));
}

void KovoTokenManager::ReadBalance(const std::string& name) {
    const auto& store = m_context.Preferences();
    const std::string key = BalanceKey(name);
    // A listed name without a balance key is not damage: it stays unknown and drops out of the
    // list at the next save.
    if (!store.HasKey(key)) return;
    if (const auto balance = store.GetInt(key)) {
        Tokens[name] = *balance;
        return;
    }
    m_context.Get<DamageNotice>().NoteUnreadValue(key, store.GetString(key, ""));
    m_unreadCurrencies.insert(name);
}

// A balance key whose name fell out of the list (the list was damaged or lost) is still the
// player's money: it is taken back rather than silently replaced at the next addition.
void KovoTokenManager::RecoverUnlistedCurrencies() {
    const std::string prefix = CURRENCY_PREFIX;
    for (const auto& [key, value] : m_context.Preferences().Entries()) {
        // The list's own key begins with "Kovo", so this test passes over it. An integer stored
        // under another key that begins with "Curr" would be taken for a balance.
        if (key.size() <= prefix.size() || key.compare(0, prefix.size(), prefix) != 0) continue;
        const std::string name = key.substr(prefix.size());
        if (Tokens.count(name) || m_unreadCurrencies.count(name) || !std::holds_alternative<int>(value))
            continue;
        Tokens[name] = std::get<int>(value);
        m_context.Log().Write("Recovered the balance of a currency missing from the list: " + name);
    }
}

bool KovoTokenManager::SaveToStore(bool flush) {
    std::string names;
    for (const auto& [name, balance] : Tokens) names += name + ";";
    // With Gems at 7 and Gold unread, the list becomes "Gems;Gold;" but only "CurrGems" is set
    // below.
    for (const auto& name : m_unreadCurrencies)
        if (!Tokens.count(name)) names += name + ";";
    if (names.empty()) return true;
    auto& store = m_context.Preferences();
    store.SetString(CURRENCY_LIST_SAVE_FILE, names);
    for (const auto& [name, balance] : Tokens) store.SetInt(BalanceKey(name), balance);
    if (!flush || store.Flush()) return true;
    m_context.Log().Write("Could not write the token balance to the preferences store");
    return false;
}

}  // namespace zenarch
