#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace coilrun {

/// The seeds that a test plays: its own, or as many from COILRUN_SEED_BASE on when that is set, so that what
/// it holds can be tried on seeds that it was never run on (`./endure` plays it from several bases).
std::vector<std::uint64_t> Seeds(std::initializer_list<std::uint64_t> own);
/// `count` seeds from `first` on, or from COILRUN_SEED_BASE on.
std::vector<std::uint64_t> SeedsFrom(std::uint64_t first, int count);
/// Its own seed, or COILRUN_SEED_BASE.
std::uint64_t Seed(std::uint64_t own);

}  // namespace coilrun
