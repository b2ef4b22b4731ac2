# Fails when a committed samples/chime*.wav differs from what scripts/make-chimes makes.
# Arguments: -DPYTHON=<python3> -DSCRIPT=<make-chimes> -DSAMPLES=<samples folder> -DOUT=<scratch folder>
include("${CMAKE_CURRENT_LIST_DIR}/SameFile.cmake")
execute_process(COMMAND "${PYTHON}" "${SCRIPT}" "${OUT}" RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "make-chimes failed")
endif()
foreach(n 1 2 3)
  tvn_require_same_file("${OUT}/chime${n}.wav" "${SAMPLES}/chime${n}.wav"
                        "samples/chime${n}.wav is not what scripts/make-chimes makes: run it")
endforeach()
