# Fails when a committed samples/<route>.hy3 differs from what the converter makes of
# samples/<route>.csv, or when either file lacks the other.
# Arguments: -DTOOL=<hy3conv> -DSAMPLES=<samples folder> -DOUT=<scratch folder>
include("${CMAKE_CURRENT_LIST_DIR}/SameFile.cmake")
# Fare tables are named by their route number alone; <route>tp.csv are announcement files.
file(GLOB tables "${SAMPLES}/*.csv")
list(FILTER tables INCLUDE REGEX "/[0-9]+\\.csv$")
file(GLOB fareFiles "${SAMPLES}/*.hy3")
if(NOT tables)
  message(FATAL_ERROR "no sample tables in ${SAMPLES}")
endif()
foreach(hy3 IN LISTS fareFiles)
  string(REGEX REPLACE "\\.hy3$" ".csv" csv "${hy3}")
  if(NOT EXISTS "${csv}")
    message(FATAL_ERROR "${hy3} has no CSV table beside it")
  endif()
endforeach()
file(MAKE_DIRECTORY "${OUT}")
foreach(csv IN LISTS tables)
  get_filename_component(route "${csv}" NAME_WE)
  execute_process(COMMAND "${TOOL}" to-hy3 "${csv}" "${OUT}/${route}.hy3" RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "hy3conv failed on ${csv}")
  endif()
  tvn_require_same_file("${OUT}/${route}.hy3" "${SAMPLES}/${route}.hy3"
                        "samples/${route}.hy3 is not what samples/${route}.csv makes: run scripts/make-samples")
endforeach()
