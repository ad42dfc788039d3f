#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace coilrun {

/// The shipped files, by their path inside the asset folder, such as "art/ball.svg". A path that would lead
/// out of that folder names nothing.
class Resources {
public:
    static bool Exists(std::string_view path);
    /// Nothing, and an error that names the file, when it cannot be read.
    static std::optional<std::string> Read(std::string_view path);
    /// The paths of the files directly inside a folder, sorted; none when there is no such folder.
    static std::vector<std::string> List(std::string_view folder);
};

/// The whole content of any file.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

}  // namespace coilrun
