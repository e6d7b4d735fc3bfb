add_executable(single_copy_probe ${CMAKE_CURRENT_LIST_DIR}/single_copy_probe.cpp)
target_link_libraries(single_copy_probe PRIVATE appshell)

orvanel_test(app_program_test
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/start_checks_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/single_copy_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/help_window_test.cpp
  LIBS appshell Qt6::Test)
add_dependencies(app_program_test single_copy_probe)
add_dependencies(app_program_test resource_module)
