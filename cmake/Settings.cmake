add_library(gridmoor_settings STATIC
  platform/Convert.cpp
  platform/FileText.cpp
  platform/IniText.cpp
  platform/IniFile.cpp
  dialogs/SettingsFile.cpp
)
target_link_libraries(gridmoor_settings PUBLIC gridmoor_core)
