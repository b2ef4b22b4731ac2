# Configures the source tree afresh in a scratch folder, the way a developer without a preset
# does: the default build type lands in the cache, where it can be changed, and asking for the
# fuzz targets with a compiler other than clang stops at once, saying why.
#   cmake -DSOURCES=<source dir> -DOUT=<scratch folder> -P CheckConfigure.cmake
cmake_minimum_required(VERSION 3.25)

function(configure folder result output)
  file(REMOVE_RECURSE "${folder}")
  execute_process(COMMAND ${CMAKE_COMMAND} -S "${SOURCES}" -B "${folder}" -G Ninja
                          -DTVN_BUILD_TESTS=OFF -DTVN_BUILD_BENCH=OFF ${ARGN}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(${result} "${rc}" PARENT_SCOPE)
  set(${output} "${out}${err}" PARENT_SCOPE)
endfunction()

configure("${OUT}/plain" rc out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "a plain configure failed:\n${out}")
endif()
file(STRINGS "${OUT}/plain/CMakeCache.txt" type REGEX "^CMAKE_BUILD_TYPE:")
if(NOT type STREQUAL "CMAKE_BUILD_TYPE:STRING=RelWithDebInfo")
  message(FATAL_ERROR "a configure without a build type leaves the cache with '${type}', not RelWithDebInfo")
endif()

configure("${OUT}/fuzz-gcc" rc out -DTVN_FUZZ=ON -DCMAKE_CXX_COMPILER=g++)
if(rc EQUAL 0 OR NOT out MATCHES "TVN_FUZZ needs clang")
  message(FATAL_ERROR "the fuzz build configured with g++ (result ${rc}):\n${out}")
endif()
file(REMOVE_RECURSE "${OUT}")
message(STATUS "the default build type is cached; the fuzz build refuses g++")
