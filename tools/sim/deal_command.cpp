/*
 * Registers the deal subcommand, which shuffles a deck, deals it round the table and prints each
 * hand and the cards left over. RunDeal makes the context before it touches the deck, then fills
 * the static Deck, which DealRoundTheTable empties from the front; what remains there is printed
 * last as the undealt line. Sorting applies only to copies made for printing.
 */
#include <algorithm>
#include <charconv>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "core/card_order.h"
#include "core/deck.h"
#include "platform/app_context.h"
#include "profile/settings.h"
#include "tools/sim/commands.h"

namespace zenarch::sim {
namespace {

constexpr int MIN_PLAYERS = 3;
constexpr int MAX_PLAYERS = Settings::MAX_PLAYERS;

struct DealOptions {
    int players = 4;
};

std::string CheckPlayerCount(const std::string& text) {
    int players = 0;
    const char* end = text.data() + text.size();
    // from_chars stops at the first character it cannot use, so "5x" parses as 5 but leaves `next`
    // short of `end` and is refused. Empty text and numbers too large for an int come back as
    // errors. An empty return value is how a CLI11 validator accepts.
    const auto [next, error] = std::from_chars(text.data(), end, players);
    if (error == std::errc() && next == end && players >= MIN_PLAYERS && players <= MAX_PLAYERS) return "";
    return "a table seats 3 to 7 players, not '" + text + "'";
}

// Hands are shown as a seat holds them: weakest first in the normal order, then by colour.
CardList SortedForDisplay(const CardList& hand) {
    std::vector<CardRef> cards = hand.Items();
    const CardOrderState normal;
    // A stable sort leaves cards of equal rank and colour in the order they were dealt, so a given
    // deal always prints the same way.
    std::stable_sort(cards.begin(), cards.end(), [&normal](const CardRef& a, const CardRef& b) {
        if (a->Rank(normal) != b->Rank(normal)) return a->Rank(normal) < b->Rank(normal);
        return a->CardColor() < b->CardColor();
    });
    return CardList(std::move(cards));
}

std::string CardsLine(const std::string& label, const CardList& cards) {
    std::string line = label + " (" + std::to_string(cards.Count()) + "):";
    for (const CardRef& card : cards) line += " " + card->ShortCardString();
    return line;
}

// One card at a time round the table from the front of the deck, seat 0 first; the cards
// that do not make a full turn of the table stay in the deck.
std::vector<CardList> DealRoundTheTable(int players) {
    std::vector<CardList> hands(static_cast<std::size_t>(players));
    // Integer division gives the number of full turns; with 5 players, 0 to 4 cards are left over.
    // The option check keeps players at 3 or more, so the divisor is never zero.
    const int cardsPerSeat = Deck::TOTAL_CARDS / players;
    for (int turn = 0; turn < cardsPerSeat; ++turn)
        for (CardList& hand : hands) {
            hand.Add(Deck::Cards()[0]);
            Deck::Cards().RemoveAt(0);
        }
    return hands;
}

int RunDeal(const DealOptions& options, const AppOptions& shared) {
    const std::unique_ptr<AppContext> context = MakeSimContext(shared, std::cerr);
    if (!context) return 1;
    // Printed with the hands, so that a deal made without --seed can be repeated by passing this
    // number.
    const std::uint64_t seed = context->Random().SeedUsed();

    Deck::Init();
    const std::vector<CardList> hands = DealRoundTheTable(options.players);
    std::cout << "deal seed=" << seed << " players=" << options.players << "\n";
    for (std::size_t seat = 0; seat < hands.size(); ++seat)
        std::cout << CardsLine("seat " + std::to_string(seat), SortedForDisplay(hands[seat])) << "\n";
    std::cout << CardsLine("undealt", Deck::Cards()) << "\n";
    return 0;
}

}  // namespace

void AddDealCommand(CLI::App& app, const AppOptions& shared, int& exitCode) {
    auto options = std::make_shared<DealOptions>();
    CLI::App* deal = app.add_subcommand(
        "deal", "Shuffle a new deck and deal it round the table as a round starts; print each seat's hand");
    deal->footer(
        "Also takes the program's options (--seed, --lang, --log, --data-dir): see zenarch-sim --help.\n"
        "Example: zenarch-sim deal --players 5 --seed 42");
    deal->add_option("--players", options->players, "seats at the table, 3 to 7")
        ->default_val(4)
        ->check(CLI::Validator(CheckPlayerCount, "3..7"));
    deal->callback([options, &shared, &exitCode] { exitCode = RunDeal(*options, shared); });
}

}  // namespace zenarch::sim
