# The lobby's windows (Qt). `lobbydialogs` holds what every window shares (the colour-scheme
# label, the message dialog, the pointer, help); `optionsform` is the options screen.
add_library(lobbydialogs STATIC
  ${CMAKE_CURRENT_LIST_DIR}/es_label.cpp
  ${CMAKE_CURRENT_LIST_DIR}/help_hook.cpp
  ${CMAKE_CURRENT_LIST_DIR}/message_form.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_look.cpp
)
set_target_properties(lobbydialogs PROPERTIES AUTOMOC ON)
target_link_libraries(lobbydialogs PUBLIC engine Qt6::Widgets)
target_precompile_headers(lobbydialogs PRIVATE <QWidget> <QString> <QDialog> <QPainter>)

if(EXISTS ${CMAKE_CURRENT_LIST_DIR}/options_form.cpp)
  add_library(optionsform STATIC
    ${CMAKE_CURRENT_LIST_DIR}/options_form.cpp
    ${CMAKE_CURRENT_LIST_DIR}/options_form_players.cpp
    ${CMAKE_CURRENT_LIST_DIR}/options_form_settings.cpp
    ${CMAKE_CURRENT_LIST_DIR}/options_form_store.cpp
  )
  set_target_properties(optionsform PROPERTIES AUTOMOC ON)
  target_link_libraries(optionsform PUBLIC lobbydialogs lobbyforms lobbydata tablewidgets resmodule)
  target_precompile_headers(optionsform REUSE_FROM lobbydialogs)
endif()
