find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(pugixml REQUIRED)
find_package(box2d REQUIRED)
find_package(Freetype REQUIRED)
# Each shared library costs every later symbol lookup of the process, the graphics driver's many among them, so
# those that only the game uses are linked in whole.
find_library(SQLite3_STATIC_LIBRARY NAMES libsqlite3.a sqlite3)
set(SQLite3_LIBRARY ${SQLite3_STATIC_LIBRARY})
find_package(SQLite3 REQUIRED)
find_package(SDL2 REQUIRED)
find_package(SDL2_image REQUIRED)
# Only its SVG loader is linked, which needs nothing but SDL: not the decoders of every other format.
set_property(TARGET SDL2_image::SDL2_image-static PROPERTY INTERFACE_LINK_LIBRARIES SDL2::SDL2)
find_package(PNG REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
