#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace coilrun {

/// A file of lines that cannot fill the disk: when full it becomes "<name>.old" and a new one begins.
/// Lines that cannot be written are dropped.
class CappedFile {
public:
    CappedFile(std::filesystem::path path, std::uintmax_t maxBytes);

    void AppendLine(std::string_view line);

private:
    std::filesystem::path path;
    std::uintmax_t maxBytes;
    std::uintmax_t bytes = 0;
    std::ofstream file;
};

}  // namespace coilrun
