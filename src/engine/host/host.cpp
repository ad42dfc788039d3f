#include "engine/host/host.h"

#include "engine/core/check.h"

namespace coilrun {
namespace {

Host* current = nullptr;

}  // namespace

Host& Host::Current() {
    Check(current != nullptr, "no app is running");
    return *current;
}

void Host::SetCurrent(Host* host) {
    current = host;
}

std::filesystem::path LocateProgramFolder() {
    std::error_code ignored;
    return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path();
}

}  // namespace coilrun
