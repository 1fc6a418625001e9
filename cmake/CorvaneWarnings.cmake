# Warning policy shared by every target of both trees.
option(CORVANE_WERROR "Treat compiler warnings as errors" OFF)

function(corvane_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(CORVANE_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
