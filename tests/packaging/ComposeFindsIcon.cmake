# Runs the software centres' indexer on the install tree TREE and checks that
# it found the icon: a cached icon in the catalog and its files under
# RESULT_ROOT. With ONLY_SVG, the indexer sees the entry, the metainfo and the
# scalable icon alone, and has to draw the bitmaps from the SVG.
file(REMOVE_RECURSE "${RESULT_ROOT}")
set(input "${TREE}")
if(ONLY_SVG)
  set(input "${RESULT_ROOT}-input")
  file(REMOVE_RECURSE "${input}")
  foreach(file applications/${APP_ID}.desktop metainfo/${APP_ID}.metainfo.xml
               icons/hicolor/scalable/apps/${APP_ID}.svg)
    get_filename_component(folder "${input}/usr/share/${file}" DIRECTORY)
    file(COPY "${TREE}/usr/share/${file}" DESTINATION "${folder}")
  endforeach()
endif()
execute_process(
  COMMAND ${APPSTREAMCLI} compose --no-net --no-color --origin=gridmoor
          --result-root=${RESULT_ROOT} ${input}
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
message("${output}")
if(NOT result EQUAL 0 OR output MATCHES "icon-not-found")
  message(FATAL_ERROR "appstreamcli compose exited with ${result}")
endif()

set(catalog "${RESULT_ROOT}/usr/share/swcatalog/xml/gridmoor.xml.gz")
execute_process(COMMAND gzip -dc "${catalog}" RESULT_VARIABLE result OUTPUT_VARIABLE xml)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cannot read the catalog ${catalog}")
endif()
if(NOT xml MATCHES "<id>${APP_ID}</id>")
  message(FATAL_ERROR "the catalog does not hold ${APP_ID}:\n${xml}")
endif()
foreach(size 64 128)
  if(NOT xml MATCHES "<icon type=\"cached\" width=\"${size}\" height=\"${size}\">${APP_ID}.png</icon>")
    message(FATAL_ERROR "no cached ${size}x${size} icon in the catalog:\n${xml}")
  endif()
  set(icon "${RESULT_ROOT}/usr/share/swcatalog/icons/gridmoor/${size}x${size}/${APP_ID}.png")
  if(NOT EXISTS "${icon}")
    message(FATAL_ERROR "compose wrote no ${icon}")
  endif()
endforeach()
