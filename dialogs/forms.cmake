# Sources of the two dialogs, compiled into the window library.
set(GRIDMOOR_FORM_SOURCES
  ${CMAKE_SOURCE_DIR}/dialogs/Unit2.cpp
  ${CMAKE_SOURCE_DIR}/dialogs/Unit3.cpp
)
