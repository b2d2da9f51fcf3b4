# Installs the build into TREE the way a package does (prefix /usr under a
# DESTDIR) and runs the triggers a Debian system runs after an install: the
# MIME database and the desktop entries' MIME cache. Both must stay silent.
file(REMOVE_RECURSE "${TREE}")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${TREE}
          ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix /usr
  RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install exited with ${result}")
endif()
foreach(command "${UPDATE_MIME_DATABASE};${TREE}/usr/share/mime"
                "${UPDATE_DESKTOP_DATABASE};${TREE}/usr/share/applications")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env XDG_DATA_DIRS=${TREE}/usr/share ${command}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0 OR NOT output STREQUAL "")
    message(FATAL_ERROR "${command} exited with ${result}: ${output}")
  endif()
endforeach()
