# The two dialogs on their own (no main window needed), for the window library and the dialog tests.
set(GRIDMOOR_DIALOG_SOURCES
  ${CMAKE_SOURCE_DIR}/dialogs/Unit2.cpp
  ${CMAKE_SOURCE_DIR}/dialogs/Unit3.cpp
  ${CMAKE_SOURCE_DIR}/dialogs/DialogLayout.cpp
  ${CMAKE_SOURCE_DIR}/dialogs/FixedItemDelegate.cpp
  ${CMAKE_SOURCE_DIR}/dialogs/ProgramIcon.cpp
)
# Everything compiled into the window library: the dialogs and the main window's
# commands that show them.
set(GRIDMOOR_FORM_SOURCES
  ${GRIDMOOR_DIALOG_SOURCES}
  ${CMAKE_SOURCE_DIR}/dialogs/OptionsCommand.cpp
)
