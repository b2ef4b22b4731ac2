option(TVN_WERROR "Treat compiler warnings in our own code as errors" OFF)

# Warnings for our own targets; third-party headers come in as system headers and stay quiet.
function(tvn_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
    -Woverloaded-virtual -Wformat=2 -Wimplicit-fallthrough -Werror=return-type
    -Wconversion -Wsign-conversion -Wold-style-cast)
  if(TVN_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  # Qt's strict forms for the program's code: every text says whether it is UTF-8 or Latin-1
  # (no implicit conversions between bytes and text), no narrowing in connections, no
  # deprecated or Java-style API. Tests compare texts with plain literals and go without.
  get_target_property(dir ${target} SOURCE_DIR)
  set(tests_dir "${CMAKE_SOURCE_DIR}/tests")
  cmake_path(IS_PREFIX tests_dir "${dir}" NORMALIZE under_tests)
  if(NOT under_tests)
    target_compile_definitions(${target} PRIVATE QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII
      QT_NO_CAST_FROM_BYTEARRAY QT_NO_URL_CAST_FROM_STRING QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
      QT_NO_FOREACH QT_NO_JAVA_STYLE_ITERATORS QT_DISABLE_DEPRECATED_BEFORE=0x060400)
  endif()
endfunction()
