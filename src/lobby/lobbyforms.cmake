# The lobby's own dialogs over its data: the password dialog and the desktop side of the
# lobby's questions and messages.
add_library(lobbyforms STATIC
  ${CMAKE_CURRENT_LIST_DIR}/password_form.cpp
  ${CMAKE_CURRENT_LIST_DIR}/qt_lobby_ui.cpp
)
set_target_properties(lobbyforms PROPERTIES AUTOMOC ON)
target_link_libraries(lobbyforms PUBLIC lobbydialogs lobbydata Qt6::Widgets)
