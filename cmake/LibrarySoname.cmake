# The libraries the program opens at run time instead of linking, named by their sonames.
#
# tvn_library_soname(<var> <library> [HINTS <folders...>])
#   Finds the library as the linker would (first in the folders given: those of the headers'
#   package), and sets <var> to its soname, read from the file itself: the ABI its headers
#   describe, which is the name to load on any machine. Each soname is recorded in the global
#   property TVN_OPENED_LIBRARIES, which the package check holds to the package's dependencies.
find_program(TVN_OBJDUMP NAMES objdump REQUIRED)

function(tvn_library_soname var library)
  cmake_parse_arguments(S "" "" "HINTS" ${ARGN})
  string(MAKE_C_IDENTIFIER "TVN_LIBRARY_${library}" cached)
  find_library(${cached} NAMES ${library} HINTS ${S_HINTS} REQUIRED)
  execute_process(COMMAND ${TVN_OBJDUMP} -p ${${cached}} OUTPUT_VARIABLE headers RESULT_VARIABLE failed
                  ERROR_QUIET)
  string(REGEX MATCH "SONAME[ \t]+([^ \t\r\n]+)" found "${headers}")
  if(failed OR NOT CMAKE_MATCH_1)
    message(FATAL_ERROR "${${cached}} (the ${library} library) has no soname to load it by")
  endif()
  set(${var} ${CMAKE_MATCH_1} PARENT_SCOPE)
  set_property(GLOBAL APPEND PROPERTY TVN_OPENED_LIBRARIES ${CMAKE_MATCH_1})
endfunction()
