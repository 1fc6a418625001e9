# nlohmann-json (header only) from the distribution's package. Its folder is
# linked into the build tree and that alone is put on the include path, so
# that the cross compiler sees the library and none of the host's own headers.
find_path(CORVANE_NLOHMANN_JSON_INCLUDE nlohmann/json.hpp PATHS /usr/include
          NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(CORVANE_JSON_INCLUDE ${CMAKE_BINARY_DIR}/third_party/nlohmann-json)
file(MAKE_DIRECTORY ${CORVANE_JSON_INCLUDE})
file(CREATE_LINK ${CORVANE_NLOHMANN_JSON_INCLUDE}/nlohmann ${CORVANE_JSON_INCLUDE}/nlohmann SYMBOLIC)
