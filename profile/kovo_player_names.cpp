/*
 * Supplies names for seats and decides whether a typed name is acceptable. Random names come from
 * the French or English lists according to the active app's language, and the draws use the app's
 * shared random source. The username test decodes both the name and the permitted characters into
 * code points, so lengths and matches concern whole characters and not bytes.
 */
#include <cstdint>
#include <optional>

#include "platform/app_context.h"
#include "profile/kovo_player.h"

// The tables of first names and chat sentences, the random names, and the username test.
namespace zenarch {
namespace {

// The code points of a UTF-8 text; absent when the text is not valid UTF-8 (a name is
// typed by the player and must never be half understood).
std::optional<std::vector<char32_t>> DecodeUtf8(std::string_view text) {
    std::vector<char32_t> points;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The top bits of the first byte give the length of the sequence. A continuation byte
        // (10xxxxxx) in this place matches no case, gives 0 and is refused below, as is a sequence
        // cut off by the end of the text.
        std::size_t length = lead < 0x80           ? 1
                             : (lead >> 5) == 0x6  ? 2
                             : (lead >> 4) == 0xE  ? 3
                             : (lead >> 3) == 0x1E ? 4
                                                   : 0;
        if (length == 0 || i + length > text.size()) return std::nullopt;
        // The mask keeps the payload bits of the first byte: 0x1F for length 2, 0x0F for 3, 0x07
        // for 4. For "é", bytes C3 A9, this gives 0x03, and the loop then makes (0x03 << 6) | 0x29
        // = 0xE9.
        char32_t point = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next >> 6) != 0x2) return std::nullopt;
            point = (point << 6) | (next & 0x3F);
        }
        // The smallest point that needs each length, indexed by length; entry 0 is only a filler.
        // The bytes C0 80 decode to 0, below the 0x80 of length 2, and are refused.
        static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (point < kSmallest[length] || point > 0x10FFFF) return std::nullopt;  // overlong or out of range
        points.push_back(point);
        i += length;
    }
    return points;
}

const std::vector<std::string_view>& NamesOf(KovoPlayer::PlayerSex sex, bool french) {
    if (sex == KovoPlayer::PlayerSex::Male)
        return french ? KovoPlayer::DEFAULT_PLAYERS_MALE_NAMES_FR : KovoPlayer::DEFAULT_PLAYERS_MALE_NAMES_EN;
    return french ? KovoPlayer::DEFAULT_PLAYERS_FEMALE_NAMES_FR : KovoPlayer::DEFAULT_PLAYERS_FEMALE_NAMES_EN;
}

}  // namespace

const std::vector<std::string_view> KovoPlayer::DEFAULT_PLAYERS_MALE_NAMES_EN = {
    "Michael", "Christopher", "Matthew", "Joshua", "Daniel", "David",
    "Andrew",  "James",       "Justin",  "Joseph", "John"};
const std::vector<std::string_view> KovoPlayer::DEFAULT_PLAYERS_FEMALE_NAMES_EN = {
    "Jessica",   "Ashley",   "Brittany",  "Amanda", "Samantha", "Sarah",
    "Stephanie", "Jennifer", "Elizabeth", "Lauren", "Emily"};
const std::vector<std::string_view> KovoPlayer::DEFAULT_PLAYERS_MALE_NAMES_FR = {
    "Mathieu", "Thomas", "Jean",     "Yves",     "Patrice",   "Jacques",    "Quentin",   "Maurice",
    "Paul",    "Pierre", "Rémi",     "Julien",   "Sébastien", "Gaël",       "François",  "Vincent",
    "Florent", "Michel", "Alain",    "Patrick",  "Nicolas",   "Christophe", "Christian", "Eric",
    "Kévin",   "Maxime", "Benjamin", "Geoffrey", "Loïc",      "Fabien"};
const std::vector<std::string_view> KovoPlayer::DEFAULT_PLAYERS_FEMALE_NAMES_FR = {
    "Fanny",  "Julie",     "Claire",  "Cécile",     "Marie",     "Nathalie",  "Isabelle",
    "Sylvie", "Catherine", "Martine", "Christine",  "Françoise", "Valérie",   "Lucie",
    "Céline", "Jessica",   "Emilie",  "Anne",       "Sandrine",  "Stéphanie", "Véronique",
    "Sophie", "Brigitte",  "Corinne", "Christelle", "Elodie",    "Annie",     "Virginie"};

// UnlockedSentences stores positions in this table, so moving or inserting a sentence would change
// which ones a player has bought.
const std::array<std::string_view, KovoPlayer::CHAT_SENTENCE_COUNT> KovoPlayer::ChatSentences = {
    "Bonjour", "Merci",     "Méchant(e)", "Bien joué", "Oups",   "Désolé",   "Sapristi", "Canaille",
    "Allo",    "Banco",     "Bye bye",    "Bravo",     "Coucou", "Eurêka",   "Flute",    "Gaffe",
    "M’enfin", "Ostrogoth", "Nananère",   "Peuchère",  "Ouille", "Plaît-il", "Sniff",    "Jamais"};

std::string KovoPlayer::GetRandomName() {
    // Two numbers are drawn for each name, the sex here and then the place in its list.
    const int draw = AppContext::Active().Random().Range(0, 2);
    return GetRandomName(draw == 1 ? PlayerSex::Male : PlayerSex::Female);
}

std::string KovoPlayer::GetRandomName(PlayerSex sex) {
    AppContext& context = AppContext::Active();
    const auto& names = NamesOf(sex, context.Texts().IsFrench());
    const int pick = context.Random().Range(0, static_cast<int>(names.size()));
    return std::string(names[static_cast<std::size_t>(pick)]);
}

std::string KovoPlayer::GetRandomNameOtherThan(const std::vector<std::string>& taken) {
    // The comparison is exact, so "eric" does not clash with "Eric".
    const auto isFree = [&taken](std::string_view name) {
        return std::find(taken.begin(), taken.end(), name) == taken.end();
    };
    constexpr int DRAWS = 16;
    // Each try draws the sex again as well as the name.
    for (int draw = 0; draw < DRAWS; ++draw)
        if (std::string name = GetRandomName(); isFree(name)) return name;
    const bool french = AppContext::Active().Texts().IsFrench();
    // No drawing here: the female list is walked first, then the male one. In English that makes
    // 22 names, and only when all are taken does the numbering below start. Its number rises at
    // each pass, so no candidate comes twice and the loop ends.
    for (const PlayerSex sex : {PlayerSex::Female, PlayerSex::Male})
        for (const std::string_view name : NamesOf(sex, french))
            if (isFree(name)) return std::string(name);
    // More seats than names: number them, which no list can run out of.
    for (int n = 2;; ++n)
        if (std::string name = GetRandomName() + " " + std::to_string(n); isFree(name)) return name;
}

bool KovoPlayer::IsUsername(std::string_view name) {
    static constexpr std::size_t kShortest = 3;
    static constexpr std::size_t kLongest = 12;
    const auto points = DecodeUtf8(name);
    // Counted in code points: "Zoé" has 4 bytes but 3 characters, and is long enough.
    if (!points || points->size() < kShortest || points->size() > kLongest) return false;
    // Decoded as well, because accented letters share bytes: a search by bytes would find the C3
    // of one letter in another.
    const auto valid = DecodeUtf8(ValidUsernameChars);
    if (!valid) return false;
    for (const char32_t point : *points)
        if (std::find(valid->begin(), valid->end(), point) == valid->end()) return false;
    return true;
}

KovoPlayerAvatar KovoPlayer::DefaultAvatar(PlayerSex sex) { return KovoPlayerAvatar::Default(sex); }

}  // namespace zenarch
