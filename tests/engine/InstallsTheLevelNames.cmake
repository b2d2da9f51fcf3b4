# Installs the engine component under a fresh prefix; the names made by the
# install step must start the same program at COM1 and COM2, the plain name at
# the strong level.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX} --component engine
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${result})")
endif()
# BINDIR: bin/, or games/ in a build configured for the prefix /usr.
file(WRITE ${PREFIX}/commands "ABOUT\nEND\n")
foreach(pair "pbrain-gridmoor-com1=COM1" "pbrain-gridmoor-com2=COM2" "pbrain-gridmoor=strong")
  string(REPLACE "=" ";" pair ${pair})
  list(GET pair 0 name)
  list(GET pair 1 level)
  set(program ${PREFIX}/${BINDIR}/${name})
  if(NOT name STREQUAL "pbrain-gridmoor" AND NOT IS_SYMLINK ${program})
    message(FATAL_ERROR "${program} is not a symbolic link")
  endif()
  execute_process(COMMAND ${program} INPUT_FILE ${PREFIX}/commands OUTPUT_VARIABLE reply
    RESULT_VARIABLE result TIMEOUT 60)
  if(NOT result EQUAL 0 OR NOT reply MATCHES "^name=\"pbrain-gridmoor ${level}\".* level=\"${level}\"")
    message(FATAL_ERROR "${program} answered ABOUT with '${reply}' (status ${result})")
  endif()
endforeach()
