# Installs the engine component under a fresh prefix; the name made by the
# install step must start the same program at COM1.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX} --component engine
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${result})")
endif()
# BINDIR: bin/, or games/ in a build configured for the prefix /usr.
set(program ${PREFIX}/${BINDIR}/pbrain-gridmoor-com1)
if(NOT IS_SYMLINK ${program})
  message(FATAL_ERROR "${program} is not a symbolic link")
endif()
file(WRITE ${PREFIX}/commands "ABOUT\nEND\n")
execute_process(COMMAND ${program} INPUT_FILE ${PREFIX}/commands OUTPUT_VARIABLE reply
  RESULT_VARIABLE result TIMEOUT 60)
if(NOT result EQUAL 0 OR NOT reply MATCHES "^name=\"pbrain-gridmoor COM1\".* level=\"COM1\"")
  message(FATAL_ERROR "${program} answered ABOUT with '${reply}' (status ${result})")
endif()
