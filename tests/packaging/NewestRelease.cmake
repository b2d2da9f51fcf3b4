# The newest release in the metainfo METAINFO, the first one listed, is the
# project's VERSION, so that a new version cannot ship without its release entry.
file(READ "${METAINFO}" xml)
if(NOT xml MATCHES "<release version=\"([^\"]*)\" date=\"([0-9-]*)\"")
  message(FATAL_ERROR "${METAINFO} lists no release with a version and a date")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
  message(FATAL_ERROR "the newest release is ${CMAKE_MATCH_1} but the project's version is ${VERSION}")
endif()
message("newest release ${CMAKE_MATCH_1} of ${CMAKE_MATCH_2}")
