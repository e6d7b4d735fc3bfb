orvanel_test(lobbydata_test
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/cp1251_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game_settings_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/records_table_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/password_entry_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/registered_players_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/results_store_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/lobby_model_test.cpp
  LIBS lobbydata)
# Replaces the global operator new, so it runs apart from the other lobby tests.
orvanel_test(results_store_alloc_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/results_store_alloc_test.cpp
  LIBS lobbydata)
if(TARGET match)
  orvanel_test(lobby_cycle_test SOURCES ${CMAKE_CURRENT_LIST_DIR}/lobby_cycle_test.cpp LIBS lobbydata match)
endif()
