orvanel_test(lobby_password_form_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/password_form_test.cpp
  LIBS lobbyforms Qt6::Test)

if(TARGET optionsform)
  orvanel_test(lobby_options_store_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/options_form_lobby_test.cpp
    LIBS optionsform Qt6::Test)
  # The screen's tests read the generated module.
  add_dependencies(lobby_options_store_test resource_module)
endif()
