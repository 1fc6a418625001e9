# A sanitizer build of the host tree (scripts/build makes it in build/host-asan
# with clang): everything built with AddressSanitizer and
# UndefinedBehaviorSanitizer, any finding fatal. With clang the code is also
# instrumented for coverage and the fuzz targets of tests/fuzz are built.
option(CORVANE_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
set(CORVANE_FUZZ OFF)

if(CORVANE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    # The fuzzers learn from the coverage of the code they call, so all of it is instrumented.
    add_compile_options(-fsanitize=fuzzer-no-link)
    set(CORVANE_FUZZ ON)
  endif()
endif()
