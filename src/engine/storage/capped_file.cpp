/*
 * Counts the bytes in the current file, starting from its size on disk, to tell when the next line
 * calls for a new one.
 */
#include "engine/storage/capped_file.h"

namespace coilrun {

CappedFile::CappedFile(std::filesystem::path path, std::uintmax_t maxBytes)
    : path(std::move(path)), maxBytes(maxBytes) {
    std::error_code missing;
    const std::uintmax_t size = std::filesystem::file_size(this->path, missing);
    bytes = missing ? 0 : size;
}

void CappedFile::AppendLine(std::string_view line) {
    if (bytes + line.size() >= maxBytes) {
        file.close();
        std::error_code ignored;
        std::filesystem::rename(path, path.string() + ".old", ignored);
        bytes = 0;
    }
    if (!file.is_open()) file.open(path, std::ios::app);
    // Error bits left by a failed open or write would make the stream drop later lines too.
    file.clear();
    file << line << '\n' << std::flush;
    bytes += line.size() + 1;
}

}  // namespace coilrun
