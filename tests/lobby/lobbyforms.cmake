orvanel_test(lobby_password_form_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/password_form_test.cpp
  LIBS lobbyforms Qt6::Test)

if(TARGET optionsform)
  orvanel_test(lobby_options_store_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/options_form_lobby_test.cpp
    LIBS optionsform Qt6::Test)
  # The screen's tests read the generated module.
  function(orvanel_lobby_options_store_test_needs_module)
    if(TARGET resource_module)
      add_dependencies(lobby_options_store_test resource_module)
    endif()
  endfunction()
  cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL orvanel_lobby_options_store_test_needs_module)
endif()
