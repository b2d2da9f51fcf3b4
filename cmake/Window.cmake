# The game window on Qt 6 Widgets: our platform layer, the main window, the
# dialogs, the program `gridmoor`, and its desktop integration.
find_package(Qt6 REQUIRED COMPONENTS Widgets)
include(${CMAKE_SOURCE_DIR}/dialogs/forms.cmake)

add_library(gridmoor_window STATIC
  platform/Application.cpp
  platform/ImageList.cpp
  platform/MessageBoxes.cpp
  platform/PaintBox.cpp
  platform/StatusLine.cpp
  ui/TilePictures.cpp
  ui/FormDesign.cpp
  ui/Unit1.cpp
  ui/BoardPicture.cpp
  ui/TurnFlow.cpp
  ui/ScreenshotHook.cpp
  ui/Program.cpp
  ui/Unit1.h
  ${GRIDMOOR_FORM_SOURCES}
)
set_target_properties(gridmoor_window PROPERTIES AUTOMOC ON)
target_link_libraries(gridmoor_window PUBLIC gridmoor_core gridmoor_settings Qt6::Widgets)

add_executable(gridmoor ui/main.cpp)
target_link_libraries(gridmoor PRIVATE gridmoor_window)
set_target_properties(gridmoor PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# The desktop icon: the program's picture, written as a PNG at build time.
add_executable(gridmoor-icon packaging/WriteIcon.cpp dialogs/ProgramIcon.cpp)
target_link_libraries(gridmoor-icon PRIVATE Qt6::Gui)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/gridmoor.png
  COMMAND gridmoor-icon ${CMAKE_BINARY_DIR}/gridmoor.png
  DEPENDS gridmoor-icon
  COMMENT "Writing the program icon")
add_custom_target(gridmoor_icon_png ALL DEPENDS ${CMAKE_BINARY_DIR}/gridmoor.png)

include(GNUInstallDirs)
install(TARGETS gridmoor RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES packaging/gridmoor.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/gridmoor.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps)
