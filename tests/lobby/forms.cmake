orvanel_test(lobby_forms_test
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/message_form_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/options_form_test.cpp
  LIBS optionsform Qt6::Test)
# The options screen's tests read the generated module.
function(orvanel_lobby_forms_test_needs_module)
  if(TARGET resource_module)
    add_dependencies(lobby_forms_test resource_module)
  endif()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL orvanel_lobby_forms_test_needs_module)
