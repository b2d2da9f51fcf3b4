# The two layout checks fail on the faults they are for, and name them: a folder missing from
# the map, a row for a folder that does not exist, a planned row left in a comment, and test
# folders whose tests lack their label. Small trees of their own under WORK.
#   cmake -DWORK=<folder> -DCHECKS=<this folder> -DCTEST=<ctest> -DGENERATOR=<generator>
#         -DMAKE=<make program> -P LayoutChecksFail.cmake
cmake_minimum_required(VERSION 3.22)
file(REMOVE_RECURSE "${WORK}")
set(faults "")

# Runs check with the definitions given; expect is "" for a pass, else text the failure names.
function(expect_check check expect)
  execute_process(COMMAND "${CMAKE_COMMAND}" ${ARGN} -P "${CHECKS}/${check}"
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(said "${out}${err}")
  list(JOIN ARGN " " arguments)
  if(expect STREQUAL "")
    if(NOT status EQUAL 0)
      set(faults "${faults}\n${check} ${arguments}: failed on a good tree:\n${said}" PARENT_SCOPE)
    endif()
  elseif(status EQUAL 0)
    set(faults "${faults}\n${check} ${arguments}: passed, expected a failure naming '${expect}'" PARENT_SCOPE)
  else()
    string(FIND "${said}" "${expect}" at)
    if(at EQUAL -1)
      set(faults "${faults}\n${check} ${arguments}: failed without naming '${expect}':\n${said}"
        PARENT_SCOPE)
    endif()
  endif()
endfunction()

# The map: folders a and b are layers, c holds no CMakeLists.txt, d is planned.
set(tree ${WORK}/tree)
foreach(folder a b)
  file(WRITE ${tree}/${folder}/CMakeLists.txt "")
endforeach()
file(MAKE_DIRECTORY ${tree}/c)
set(head "| folder | what | may link |\n|---|---|---|\n")
set(planned "<!-- planned\n| `d/` | later | |\n-->\n")
file(WRITE ${WORK}/good.md "${head}| `a/` | one | |\n| `b/` | two | `a/` |\n| `c/` | notes | |\n${planned}")
file(WRITE ${WORK}/missing.md "${head}| `a/` | one | |\n")
file(WRITE ${WORK}/ghost.md "${head}| `a/` | one | |\n| `b/` | two | |\n| `ghost/` | gone | |\n")
file(WRITE ${WORK}/twice.md "${head}| `a/` | one | |\n| `b/` | two | |\n| `a/` | again | |\n")
expect_check(ArchitectureMap.cmake "" -DSOURCE=${tree} -DMAP=${WORK}/good.md)
expect_check(ArchitectureMap.cmake "b/ has a CMakeLists.txt but no row"
  -DSOURCE=${tree} -DMAP=${WORK}/missing.md)
expect_check(ArchitectureMap.cmake "names ghost/, which the tree does not have"
  -DSOURCE=${tree} -DMAP=${WORK}/ghost.md)
expect_check(ArchitectureMap.cmake "names a/ twice" -DSOURCE=${tree} -DMAP=${WORK}/twice.md)
file(WRITE ${tree}/d/CMakeLists.txt "")
expect_check(ArchitectureMap.cmake "d/ has a CMakeLists.txt but no row"
  -DSOURCE=${tree} -DMAP=${WORK}/good.md)

# The labels: a project whose tests/ has a labelled folder, one without a label, one labelled
# for one test of two, and one of helpers only.
set(project ${WORK}/project)
file(WRITE ${project}/CMakeLists.txt
  "cmake_minimum_required(VERSION 3.22)\nproject(fixture NONE)\nenable_testing()\nadd_subdirectory(tests)\n")
file(WRITE ${project}/tests/CMakeLists.txt
  "foreach(folder good bare mixed helpers)\n  add_subdirectory(\${folder})\nendforeach()\n")
set(pass "COMMAND \${CMAKE_COMMAND} -E true")
file(WRITE ${project}/tests/good/CMakeLists.txt
  "add_test(NAME good_one ${pass})\nset_property(DIRECTORY PROPERTY LABELS good)\n")
file(WRITE ${project}/tests/bare/CMakeLists.txt "add_test(NAME bare_one ${pass})\n")
file(WRITE ${project}/tests/mixed/CMakeLists.txt
  "add_test(NAME mixed_one ${pass})\nadd_test(NAME mixed_two ${pass})\nset_tests_properties(mixed_one PROPERTIES LABELS mixed)\n")
file(WRITE ${project}/tests/helpers/CMakeLists.txt "")
execute_process(COMMAND "${CMAKE_COMMAND}" -S ${project} -B ${WORK}/build -G "${GENERATOR}"
  -DCMAKE_MAKE_PROGRAM=${MAKE} RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the fixture project does not configure: ${err}")
endif()
set(labels -DSOURCE=${project}/tests -DBUILD=${WORK}/build/tests -DCTEST=${CTEST})
expect_check(TestLabels.cmake "tests/bare: 1 of 1 tests lack the label bare: bare_one" ${labels})
expect_check(TestLabels.cmake "tests/mixed: 1 of 2 tests lack the label mixed: mixed_two" ${labels})
file(WRITE ${project}/tests/bare/CMakeLists.txt
  "add_test(NAME bare_one ${pass})\nset_property(DIRECTORY PROPERTY LABELS bare)\n")
file(WRITE ${project}/tests/mixed/CMakeLists.txt
  "add_test(NAME mixed_one ${pass})\nadd_test(NAME mixed_two ${pass})\nset_property(DIRECTORY PROPERTY LABELS mixed)\n")
execute_process(COMMAND "${CMAKE_COMMAND}" ${WORK}/build RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
expect_check(TestLabels.cmake "" ${labels})

if(faults)
  message(FATAL_ERROR "the layout checks miss faults:${faults}")
endif()
message(STATUS "the layout checks catch every fault of their fixtures")
