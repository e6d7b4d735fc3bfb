# The lobby's data: records, settings, registered players and passwords, the results
# store. Plain C++ without Qt, so every rule is tested and fuzzed without a display.
pkg_check_modules(SODIUM REQUIRED IMPORTED_TARGET libsodium)
add_library(lobbydata STATIC
  ${CMAKE_CURRENT_LIST_DIR}/cp1251.cpp
  ${CMAKE_CURRENT_LIST_DIR}/text_lines.cpp
  ${CMAKE_CURRENT_LIST_DIR}/game_settings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/records_table.cpp
  ${CMAKE_CURRENT_LIST_DIR}/password_entry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/registered_players.cpp
  ${CMAKE_CURRENT_LIST_DIR}/results_store.cpp
  ${CMAKE_CURRENT_LIST_DIR}/lobby_model.cpp
)
target_link_libraries(lobbydata PUBLIC engine storage PRIVATE PkgConfig::SODIUM)
