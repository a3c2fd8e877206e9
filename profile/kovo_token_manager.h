#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

namespace zenarch {

class AppContext;

// The balance of every named currency, kept in the preferences store and written at every
// change. One instance per app, created and loaded from the store on first use; the static
// operations reach the instance of the active app.
class KovoTokenManager {
public:
    static constexpr const char* CURRENCY_LIST_SAVE_FILE = "KovoCurrencies";
    static constexpr const char* CURRENCY_PREFIX = "Curr";

    explicit KovoTokenManager(AppContext& context);

    // The balance, or -1 when there is no such currency (no tokens were ever added).
    static int GetCurrencyBalance(const std::string& currencyName);
    // Adds `amount` (a currency not known yet starts at the amount) and saves. The balance
    // stops at the limits of a 32-bit integer instead of wrapping round.
    static void AddTokens(const std::string& currencyName, int amount);
    // Takes `amount` when the currency exists and holds at least that much, and saves;
    // otherwise changes nothing. A negative amount is refused: it would add tokens.
    static bool TryUseTokens(const std::string& currencyName, int amount);
    // The same, written to the store but not flushed: the caller flushes it together with
    // what the tokens paid for, so that a crash keeps both or neither.
    static bool TryUseTokensUnflushed(const std::string& currencyName, int amount);
    // Reads the map again from the store.
    static void Load();
    // Writes the list of names and each balance, then flushes. An empty map writes nothing.
    // False when the store could not be written.
    static bool Save();

    static KovoTokenManager& Instance();

    std::map<std::string, std::int32_t> Tokens;

private:
    void LoadFromStore();
    bool SaveToStore(bool flush = true);
    bool Use(const std::string& currencyName, int amount, bool flush);
    void ReadListedCurrencies();
    void RecoverUnlistedCurrencies();
    void ReadBalance(const std::string& name);

    AppContext& m_context;
    // Currencies whose balance key holds something unreadable: kept in the list of names so
    // the key stays reachable, and never overwritten until the balance changes.
    std::set<std::string> m_unreadCurrencies;
};

}  // namespace zenarch
