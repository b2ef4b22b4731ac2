# Run by the install: writes a desktop entry with the installed program's and samples'
# full paths. Given TVN_APP_ID, TVN_TEMPLATE and the folders relative to the prefix
# (TVN_BIN_DIR, TVN_SAMPLES_DIR, TVN_APPS_DIR), or absolute ones; TVN_PROGRAM and
# TVN_ENTRY_ID name the program it starts and the entry (the board and TVN_APP_ID unless given).
if(NOT TVN_PROGRAM)
  set(TVN_PROGRAM TVN-30)
endif()
if(NOT TVN_ENTRY_ID)
  set(TVN_ENTRY_ID ${TVN_APP_ID})
endif()
foreach(dir IN ITEMS TVN_BIN_DIR TVN_SAMPLES_DIR TVN_APPS_DIR)
  if(NOT IS_ABSOLUTE "${${dir}}")
    set(${dir} "${CMAKE_INSTALL_PREFIX}/${${dir}}")
  endif()
endforeach()

# Exec takes a quoted argument where the path holds a space or a reserved character; inside
# the quotes '"', '`', '$' and '\' are escaped by a backslash. String values escape '\'.
set(TVN_EXEC "${TVN_BIN_DIR}/${TVN_PROGRAM}")
if(TVN_EXEC MATCHES "[] \t\n\"'\\\\><~|&;$*?#()`[]")
  string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" TVN_EXEC "${TVN_EXEC}")
  set(TVN_EXEC "\"${TVN_EXEC}\"")
endif()
string(REPLACE "\\" "\\\\" TVN_EXEC "${TVN_EXEC}")
string(REPLACE "\\" "\\\\" TVN_SAMPLES "${TVN_SAMPLES_DIR}")

set(entry "$ENV{DESTDIR}${TVN_APPS_DIR}/${TVN_ENTRY_ID}.desktop")
message(STATUS "Installing: ${entry}")
configure_file("${TVN_TEMPLATE}" "${entry}" @ONLY)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${entry}")
