#pragma once

#include <cstdint>
#include <string_view>

#include "engine/host/headless_host.h"
#include "engine/runtime.h"

namespace coilrun {

/// Each fuzzer defines this. It runs in a freshly launched app that saves nothing.
void Fuzz(std::string_view text, HeadlessHost& host, Runtime& runtime);

}  // namespace coilrun

// NOLINTNEXTLINE(misc-definitions-in-headers): a fuzzer is a single source file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    coilrun::HeadlessHost host;
    coilrun::Runtime runtime(host);
    coilrun::Fuzz({reinterpret_cast<const char*>(data), size}, host, runtime);
    return 0;
}
