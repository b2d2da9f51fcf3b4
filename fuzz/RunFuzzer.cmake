# Runs one fuzzer on a fresh copy of its seed corpus; any crash or failed check fails the test.
# It runs in a folder of its own under the build tree, where libFuzzer leaves the input of a
# crash, a leak or a timeout and its logs, never in the source tree.
file(REMOVE_RECURSE ${WORK})
file(COPY ${SEEDS}/ DESTINATION ${WORK})
file(MAKE_DIRECTORY ${ARTIFACTS})
execute_process(
  COMMAND ${FUZZER} -runs=${RUNS} -max_total_time=${MAX_SECONDS} -print_final_stats=1
          -artifact_prefix=${ARTIFACTS}/ ${WORK}
  WORKING_DIRECTORY ${ARTIFACTS}
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${FUZZER} failed (${result}); its input is in ${ARTIFACTS}")
endif()
