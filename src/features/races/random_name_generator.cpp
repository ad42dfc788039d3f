/*
 * Builds an opponent's name purely from draws on the given `Random`, so the same state of the
 * generator yields the same name.
 */
#include "features/races/random_name_generator.h"

#include <array>
#include <cctype>
#include <span>

#include <fmt/format.h>

namespace coilrun {
namespace {

constexpr std::array firstNames{"Alex",    "Jordan",  "Taylor", "Morgan", "Casey",  "Riley",   "Jamie",
                                "Avery",   "Skyler",  "Dakota", "James",  "John",   "Richard", "David",
                                "William", "Barbara", "Thomas", "Paul",   "Steven", "Brian",   "George",
                                "Andrew",  "Kevin",   "Eric",   "Kind",   "Blank",  "Speedy",  "Flower",
                                "Big",     "Small",   "Lewis"};
constexpr std::array lastNames{"Smith",  "Johnson", "Williams", "Jones",    "Brown",    "Davis",    "Miller",
                               "Wilson", "Moore",   "Taylor",   "Gonzales", "Martinez", "Anderson", "Lee",
                               "Perez",  "Ramirez", "Young",    "Walker",   "Hill",     "Scott",    "Nguyen",
                               "Nelson", "Baker",   "Carter",   "Hall",     "Green",    "Sanchez",  "White"};

const char* Pick(std::span<const char* const> names, Random& random) {
    // The upper bound is exclusive, so the size itself is never drawn. Adding, removing or moving
    // a name changes what a stored seed produces.
    return names[static_cast<std::size_t>(random.Range(0, static_cast<int>(names.size())))];
}

}  // namespace

// A stored seed stands for a whole board, so the draws must keep their number and order.
std::string RandomNameGenerator::GenerateRandomName(Random& random) {
    std::string name = Pick(firstNames, random);
    // Drawn even when a numbered name follows and drops it. That path takes four draws in all, and
    // the other six, or seven with a number at the end.
    const char* lastName = Pick(lastNames, random);
    // The number is padded to six digits: 42 gives "Player_000042".
    if (random.Value() < NumberedPlayerChance) return fmt::format("Player_{:06}", random.Range(1, 999999));

    if (random.Value() < UseSpaceChance) name += ' ';
    name += lastName;
    if (random.Value() < AddRandomNumberChance) name += std::to_string(random.Range(10, 9999));
    if (random.Value() < ForceLowercaseChance) {
        // Every character is plain ASCII here, so none is negative, which `tolower` would not
        // accept.
        for (char& letter : name) letter = static_cast<char>(std::tolower(letter));
    }
    return name;
}

}  // namespace coilrun
