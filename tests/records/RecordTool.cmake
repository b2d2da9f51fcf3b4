# gridmoor-record's exit statuses and texts: a good record (of strong seats too), a good PSQ
# file and an SGF collection give 0 and their summary, a bad record 1 and its error, no argument 2;
# what is not a plain file, and a file above the size bound, are refused before a byte is read.
# Each run has a time limit, so that a reader that waits on a pipe fails the test.
function(run_tool expected_status)
  execute_process(COMMAND ${TOOL} ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err
    TIMEOUT 20)
  if(NOT status EQUAL expected_status)
    message(FATAL_ERROR "gridmoor-record ${ARGN}: status ${status}, not ${expected_status}\n${out}${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

function(expect text pattern)
  if(NOT text MATCHES "${pattern}")
    message(FATAL_ERROR "expected '${pattern}' in:\n${text}")
  endif()
endfunction()

run_tool(0 ${DATA}/short-win.gridmoor)
expect("${out}" "board 16 rows x 20 columns\nline length 4\nbegins cross\nseats human, COM1\nmoves 7\nresult cross wins\n")
run_tool(0 ${DATA}/strong-seats.gridmoor)
expect("${out}" "begins circle\nseats strong, strong\nmoves 3\n")
run_tool(0 ${DATA}/freestyle-20x20.psq)
expect("${out}" "format PSQ\nboard 20 rows x 20 columns\nline length 5\n.*moves 53\nresult cross wins\nprograms moorbrain-a, moorbrain-b\nend code 0\n")
run_tool(0 ${DATA}/match-games.sgf)
expect("${out}" "^format SGF, 2 games\ngame 1: board 20 rows x 20 columns, black alpha, white beta, moves 9, result cross wins, stated B\\+1\ngame 2: board 20 rows x 20 columns, black beta, white alpha, moves 3, result unfinished, stated W\\+1\n$")
run_tool(1 ${DATA}/off-board.gridmoor)
expect("${err}" "^[^\n]*off-board.gridmoor, line 17: row 17 is off the board \\(16 rows\\)\n$")
run_tool(1 ${DATA}/no-such-file.gridmoor)
expect("${err}" "no-such-file.gridmoor: cannot be read")
run_tool(2)
expect("${err}" "usage: gridmoor-record FILE")

# A pipe with no writer, endless devices and a folder.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND mkfifo ${WORK}/pipe.gridmoor RESULT_VARIABLE made)
if(NOT made EQUAL 0)
  message(FATAL_ERROR "mkfifo failed: ${made}")
endif()
foreach(unreadable ${WORK}/pipe.gridmoor /dev/zero /dev/urandom ${WORK})
  run_tool(1 ${unreadable})
  expect("${err}" "^${unreadable}: cannot be read \\(not a plain file\\)\n$")
endforeach()

# 16 MiB is read (and refused as no record: it is all NUL bytes); one byte more is not read.
execute_process(COMMAND truncate -s 16777216 ${WORK}/largest.gridmoor)
run_tool(1 ${WORK}/largest.gridmoor)
expect("${err}" "largest.gridmoor, line 1: this is not a Gridmoor record, a PSQ game or SGF")
execute_process(COMMAND truncate -s 16777217 ${WORK}/too-large.psq)
run_tool(1 ${WORK}/too-large.psq)
expect("${err}" "too-large.psq: cannot be read \\(larger than 16 MiB\\)\n$")
