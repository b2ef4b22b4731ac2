# Fails the check with `complaint` unless `made` and `committed` hold the same bytes.
function(tvn_require_same_file made committed complaint)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${made}" "${committed}" RESULT_VARIABLE differs)
  if(NOT differs EQUAL 0)
    message(FATAL_ERROR "${complaint}")
  endif()
endfunction()
