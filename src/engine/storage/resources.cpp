/*
 * Finds, reads and lists files under the program's asset folder, with each requested path going
 * through `Locate` first. A refused path becomes an empty one, which the file system reports as no
 * file or folder, so the callers need no check of their own.
 */
#include "engine/storage/resources.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/host/host.h"

namespace coilrun {
namespace {

namespace fs = std::filesystem;

/// Empty for a path that leaves the asset folder.
fs::path Locate(std::string_view path) {
    const fs::path relative(path);
    // A path with a root would replace the folder it is joined to, and the system would end the
    // name at a zero byte. Any `..` is refused, even in art/../a.svg, which stays inside.
    const bool escapes = relative.has_root_path() || path.find('\0') != std::string_view::npos ||
                         std::find(relative.begin(), relative.end(), "..") != relative.end();
    return escapes ? fs::path() : Host::Current().ProgramFolder() / "assets" / relative;
}

}  // namespace

bool Resources::Exists(std::string_view path) {
    std::error_code ignored;
    return fs::is_regular_file(Locate(path), ignored);
}

std::optional<std::string> Resources::Read(std::string_view path) {
    std::optional<std::string> content = ReadFile(Locate(path));
    if (!content) Log::Error("The asset {} is missing or cannot be read.", path);
    return content;
}

std::vector<std::string> Resources::List(std::string_view folder) {
    std::vector<std::string> paths;
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator(Locate(folder), ignored)) {
        if (entry.is_regular_file(ignored)) paths.push_back(folder / entry.path().filename());
    }
    std::ranges::sort(paths);
    return paths;
}

std::optional<std::string> ReadFile(const fs::path& path) {
    std::error_code ignored;
    // A folder can open as a stream without an error, so it is ruled out first.
    if (!fs::is_regular_file(path, ignored)) return std::nullopt;
    const std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

}  // namespace coilrun
