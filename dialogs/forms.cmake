# The two dialogs on their own (no main window needed), for the window library and the dialog tests.
set(GRIDMOOR_DIALOG_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/Unit2.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Unit3.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DialogLayout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FixedItemDelegate.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ProgramIcon.cpp
)
# Everything compiled into the window library: the dialogs and the main window's
# commands that show them.
set(GRIDMOOR_FORM_SOURCES
  ${GRIDMOOR_DIALOG_SOURCES}
  ${CMAKE_CURRENT_LIST_DIR}/OptionsCommand.cpp
)
