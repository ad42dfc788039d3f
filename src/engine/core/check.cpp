/*
 * Prints the reason to stderr, then aborts, so no destructors run.
 */
#include "engine/core/check.h"

#include <cstdlib>

#include <fmt/format.h>

namespace coilrun {

void Fail(std::string_view reason) {
    fmt::print(stderr, "Internal error: {}\n", reason);
    std::abort();
}

}  // namespace coilrun
