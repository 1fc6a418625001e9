# Settings of the win32 tree: static C and C++ runtimes, so that a program
# needs no DLL beyond those of Windows itself.
add_compile_definitions(WINVER=0x0500 _WIN32_WINNT=0x0500 WIN32_LEAN_AND_MEAN NOMINMAX)
add_link_options(-static -static-libgcc -static-libstdc++)
# A small program: optimised for size (its time goes to the system's calls, not to its
# own loops), and unused code and symbols stay out of the executables.
set(CMAKE_C_FLAGS_RELEASE "-Os -DNDEBUG")
set(CMAKE_CXX_FLAGS_RELEASE "-Os -DNDEBUG")
add_compile_options(-ffunction-sections -fdata-sections)
add_link_options(-Wl,--gc-sections -s)

set(CORVANE_HARNESS ${PROJECT_SOURCE_DIR}/scripts/wine-harness)

# corvane_add_wine_test(NAME name COMMAND target-or-path [ARGS ...]
#                       [VERSION win95|win98|winme|nt40|win2k|win10] [REG file ...]
#                       [SCREEN WxHxD] [TIMEOUT seconds] [LABELS ...])
# Runs a Windows program in a throwaway prefix with the chosen personality and
# registry fixtures (paths relative to the calling folder).
function(corvane_add_wine_test)
  cmake_parse_arguments(T "" "NAME;COMMAND;VERSION;SCREEN;TIMEOUT" "ARGS;REG;LABELS" ${ARGN})
  if(NOT T_VERSION)
    set(T_VERSION win2k)
  endif()
  if(NOT T_SCREEN)
    set(T_SCREEN 1024x768x24)
  endif()
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 120)
  endif()
  if(NOT T_LABELS)
    set(T_LABELS win32)
  endif()
  if(TARGET ${T_COMMAND})
    set(program $<TARGET_FILE:${T_COMMAND}>)
  else()
    set(program ${T_COMMAND})
  endif()
  set(options --version ${T_VERSION} --screen ${T_SCREEN} --timeout ${T_TIMEOUT})
  foreach(reg IN LISTS T_REG)
    list(APPEND options --reg ${CMAKE_CURRENT_SOURCE_DIR}/${reg})
  endforeach()
  add_test(NAME ${T_NAME} COMMAND ${CORVANE_HARNESS} ${options} -- ${program} ${T_ARGS})
  math(EXPR ctest_timeout "${T_TIMEOUT} + 30")
  set_tests_properties(${T_NAME} PROPERTIES TIMEOUT ${ctest_timeout} LABELS "${T_LABELS}")
endfunction()

# GoogleTest, built from the distribution's sources with this same toolchain.
set(CORVANE_GTEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest sources")
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${CORVANE_GTEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
