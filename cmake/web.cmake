# The browser build (QUIB_WEB=ON): Emscripten's compiler, standard C++ only.
if(NOT EMSCRIPTEN)
    message(FATAL_ERROR "QUIB_WEB needs Emscripten: configure with emcmake, as `make web` does")
endif()

# Exceptions are caught (a bad replay line is one); Emscripten turns that off by default.
add_compile_options(-fexceptions)
add_link_options(-fexceptions -sALLOW_MEMORY_GROWTH=1)

# Emscripten's JavaScript optimizer loads acorn, which Debian keeps in /usr/share/nodejs.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)

# The standard library of this Emscripten reads whole numbers with std::from_chars but not
# floating-point ones; every source gets them from this header.
add_compile_options("SHELL:-include ${PROJECT_SOURCE_DIR}/web/wasm/from_chars_floats.h")

# nlohmann_json is header-only: the build sees the system's nlohmann/ folder alone, through a
# link of its own, so that no other header of /usr/include (the C library's) can shadow
# Emscripten's.
find_path(QUIB_JSON_INCLUDE nlohmann/json.hpp PATHS /usr/include NO_DEFAULT_PATH
    NO_CMAKE_FIND_ROOT_PATH)
if(NOT QUIB_JSON_INCLUDE)
    message(FATAL_ERROR "nlohmann/json.hpp not found: install nlohmann-json3-dev "
        "(scripts/install-deps does) or set QUIB_JSON_INCLUDE")
endif()
set(json_include ${CMAKE_BINARY_DIR}/json-include)
file(MAKE_DIRECTORY ${json_include})
file(CREATE_LINK ${QUIB_JSON_INCLUDE}/nlohmann ${json_include}/nlohmann SYMBOLIC)
add_library(nlohmann_json INTERFACE)
target_include_directories(nlohmann_json SYSTEM INTERFACE ${json_include})
add_library(nlohmann_json::nlohmann_json ALIAS nlohmann_json)
