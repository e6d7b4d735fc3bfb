orvanel_test(lobby_forms_test
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/message_form_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/options_form_test.cpp
  LIBS optionsform Qt6::Test)
# The options screen's tests read the generated module.
add_dependencies(lobby_forms_test resource_module)
