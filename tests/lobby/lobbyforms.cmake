orvanel_test(lobby_password_form_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/password_form_test.cpp
  LIBS lobbyforms Qt6::Test)
