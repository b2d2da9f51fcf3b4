# Every console program answers --version with its name and the version, exit
# status 0 and nothing else; gridmoor-selfplay refuses a number out of its range
# with the range, as pbrain-gridmoor its seed, and names results in the words of
# the records; every program refuses an option in the same words.
function(run expected_status)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err
                  TIMEOUT 30)
  if(NOT status EQUAL expected_status)
    message(FATAL_ERROR "${ARGN}: status ${status}, not ${expected_status}\n${out}${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

function(expect_equal what actual expected)
  if(NOT actual STREQUAL expected)
    message(FATAL_ERROR "${what}: '${actual}', not '${expected}'")
  endif()
endfunction()

foreach(program IN ITEMS RECORD SELFPLAY TUNE MATCH ENGINE)
  get_filename_component(name "${${program}}" NAME)
  run(0 ${${program}} --version)
  expect_equal("${name} --version" "${out}${err}" "${name} ${VERSION}\n")
endforeach()

# Each size option refused below and above its range, with the range named.
foreach(case IN ITEMS "--rows;10;16..32" "--rows;33;16..32" "--cols;15;16..64" "--cols;65;16..64"
                      "--connect;3;4..8" "--connect;9;4..8")
  list(GET case 0 option)
  list(GET case 1 value)
  list(GET case 2 range)
  run(2 ${SELFPLAY} ${option} ${value})
  expect_equal("gridmoor-selfplay ${option} ${value}" "${out}" "")
  if(NOT err MATCHES "^gridmoor-selfplay: bad value for ${option}: '${value}' \\(${range}\\)\n")
    message(FATAL_ERROR "gridmoor-selfplay ${option} ${value} says:\n${err}")
  endif()
endforeach()

# The smallest board, lines of four: games that are won and, with COM1, drawn or won.
run(0 ${SELFPLAY} --rows 16 --cols 16 --connect 4 --games 6 --seed 3 --p0 COM1 --p1 COM1)
string(REGEX MATCHALL "game [0-9]+: [^,]*," results "${out}")
list(LENGTH results count)
expect_equal("games reported" "${count}" "6")
foreach(result IN LISTS results)
  if(NOT result MATCHES ": (cross wins|circle wins|draw),$")
    message(FATAL_ERROR "a result in other words: ${result}")
  endif()
endforeach()

# The engine's seed out of range is refused with the range too.
run(2 ${ENGINE} --seed 4294967296)
if(NOT err MATCHES "^pbrain-gridmoor: bad value for --seed: '4294967296' \\(0..4294967295\\)\n")
  message(FATAL_ERROR "pbrain-gridmoor --seed 4294967296 says:\n${err}")
endif()

# Every program refuses in the same words, its name first and its usage after, with status 2,
# and prints its usage for --help and -h on standard output with status 0.
foreach(program IN ITEMS RECORD SELFPLAY TUNE MATCH ENGINE)
  get_filename_component(name "${${program}}" NAME)
  set(first "")
  if(name STREQUAL "gridmoor-tune")
    set(first play)
  endif()
  foreach(case IN ITEMS "--bogus;unknown option( for play)?: '--bogus'"
                        "--seed;missing value for --seed")
    list(GET case 0 option)
    list(GET case 1 words)
    if(name STREQUAL "gridmoor-record" AND option STREQUAL "--seed")
      continue()
    endif()
    run(2 ${${program}} ${first} ${option})
    expect_equal("${name} ${option}" "${out}" "")
    if(NOT err MATCHES "^${name}: ${words}\nusage: ${name} ")
      message(FATAL_ERROR "${name} ${first} ${option} says:\n${err}")
    endif()
  endforeach()
  foreach(help IN ITEMS --help -h)
    run(0 ${${program}} ${help})
    if(NOT out MATCHES "^usage: ${name} " OR NOT err STREQUAL "")
      message(FATAL_ERROR "${name} ${help} says:\n${out}${err}")
    endif()
  endforeach()
endforeach()
