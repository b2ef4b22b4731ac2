# Fails when a committed samples/chime*.wav differs from what scripts/make-chimes makes.
# Arguments: -DPYTHON=<python3> -DSCRIPT=<make-chimes> -DSAMPLES=<samples folder> -DOUT=<scratch folder>
execute_process(COMMAND "${PYTHON}" "${SCRIPT}" "${OUT}" RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "make-chimes failed")
endif()
foreach(n 1 2 3)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${OUT}/chime${n}.wav" "${SAMPLES}/chime${n}.wav"
                  RESULT_VARIABLE differs)
  if(NOT differs EQUAL 0)
    message(FATAL_ERROR "samples/chime${n}.wav is not what scripts/make-chimes makes: run it")
  endif()
endforeach()
