# Library headers that nearly every file needs. json.hpp stays out: it would triple the cost of each file.
set(COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <mutex>
    <optional> <span> <string> <string_view> <unordered_map> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Gives a target every source file below a folder.
function(add_folder_sources target folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  target_sources(${target} PRIVATE ${sources})
endfunction()

# add_floor(<folder> [<libraries>...]): one library for src/<folder>, built on the given libraries.
function(add_floor name)
  add_library(${name} STATIC)
  add_folder_sources(${name} ${name})
  target_link_libraries(${name} PUBLIC ${ARGN})
  target_precompile_headers(${name} PRIVATE ${COMMON_HEADERS})
endfunction()
