# Runs the soak twice with one seed and once with another: the same seed must
# give the same run, line for line, and another seed a different one.
function(soak_run seed out)
  execute_process(COMMAND ${SOAK} --seed ${seed} --games 6
                  OUTPUT_VARIABLE text RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "gridmoor-soak --seed ${seed} failed (${rc}):\n${text}")
  endif()
  # The time taken is the one thing allowed to differ.
  string(REGEX REPLACE ", seconds [0-9.]+" "" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

soak_run(7 first)
soak_run(7 second)
soak_run(8 other)
if(NOT first STREQUAL second)
  message(FATAL_ERROR "seed 7 gave two different runs:\n${first}\n---\n${second}")
endif()
if(first STREQUAL other)
  message(FATAL_ERROR "seeds 7 and 8 gave the same run:\n${first}")
endif()
