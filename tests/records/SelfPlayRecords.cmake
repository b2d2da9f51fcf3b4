# gridmoor-selfplay --records writes one record per game, each accepted by
# gridmoor-record, and prints the same games and hashes as without it.
function(play out)
  execute_process(COMMAND ${SELFPLAY} --rows 20 --cols 24 --connect 5 --p0 COM1 --p1 COM2
                          --seed 12 --games 3 ${ARGN}
                  RESULT_VARIABLE status OUTPUT_VARIABLE text ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "gridmoor-selfplay ${ARGN} failed (${status}):\n${text}${err}")
  endif()
  string(REGEX REPLACE "seconds [0-9.]+, moves/s [0-9.]+" "" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${WORK})
play(plain)
play(recorded --records ${WORK}/records)
if(NOT plain STREQUAL recorded)
  message(FATAL_ERROR "--records changed the games:\n${plain}\n---\n${recorded}")
endif()
foreach(game 1 2 3)
  execute_process(COMMAND ${TOOL} ${WORK}/records/game-000${game}.gridmoor
                  RESULT_VARIABLE status OUTPUT_VARIABLE summary ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "record of game ${game} refused (${status}): ${err}")
  endif()
  string(REGEX MATCH "moves ([0-9]+)" moves "${summary}")
  if(NOT plain MATCHES "game ${game}: [^,]+, ${CMAKE_MATCH_1} moves")
    message(FATAL_ERROR "record of game ${game} has ${moves}:\n${plain}")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
