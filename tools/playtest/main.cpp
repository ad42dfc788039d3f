/*
 * Runs a script from a file up to its first failure, or commands from standard input to their end,
 * and exits with 0 when all passed, 1 on a failure and 2 on wrong usage.
 */
#include <fstream>
#include <iostream>
#include <string_view>

#include "playtest/script.h"

int main(int argc, char** argv) {
    using namespace coilrun;
    if (argc != 2) {
        std::cerr << "Usage: playtest FILE   runs a script and stops at its first failure\n"
                     "       playtest -      takes commands from standard input\n";
        return 2;
    }
    if (std::string_view(argv[1]) == "-") return RunScript(std::cin, std::cout, OnFailure::CarryOn) ? 0 : 1;

    std::ifstream script(argv[1]);
    if (!script) std::cerr << "playtest: " << argv[1] << " cannot be read\n";
    return script && RunScript(script, std::cout, OnFailure::Stop) ? 0 : 1;
}
