# Runs the software centres' indexer on the install tree TREE and checks that
# it found the icon: a cached icon in the catalog and its files in the result.
set(result_root "${TREE}-compose")
file(REMOVE_RECURSE "${result_root}")
execute_process(
  COMMAND ${APPSTREAMCLI} compose --no-net --no-color --origin=gridmoor
          --result-root=${result_root} ${TREE}
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
message("${output}")
if(NOT result EQUAL 0 OR output MATCHES "icon-not-found")
  message(FATAL_ERROR "appstreamcli compose exited with ${result}")
endif()

set(catalog "${result_root}/usr/share/swcatalog/xml/gridmoor.xml.gz")
execute_process(COMMAND gzip -dc "${catalog}" RESULT_VARIABLE result OUTPUT_VARIABLE xml)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cannot read the catalog ${catalog}")
endif()
foreach(size 64 128)
  if(NOT xml MATCHES "<icon type=\"cached\" width=\"${size}\" height=\"${size}\">${APP_ID}.png</icon>")
    message(FATAL_ERROR "no cached ${size}x${size} icon in the catalog:\n${xml}")
  endif()
  set(icon "${result_root}/usr/share/swcatalog/icons/gridmoor/${size}x${size}/${APP_ID}.png")
  if(NOT EXISTS "${icon}")
    message(FATAL_ERROR "compose wrote no ${icon}")
  endif()
endforeach()
if(NOT xml MATCHES "<id>${APP_ID}</id>")
  message(FATAL_ERROR "the catalog does not hold ${APP_ID}:\n${xml}")
endif()
