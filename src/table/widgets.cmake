# The table's windows (Qt): the table window, the card dialog and the engine's Qt ports.
add_library(tablewidgets STATIC
  ${CMAKE_CURRENT_LIST_DIR}/card_image.cpp
  ${CMAKE_CURRENT_LIST_DIR}/play_form.cpp
  ${CMAKE_CURRENT_LIST_DIR}/qt_timer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/shuffle_form.cpp
  ${CMAKE_CURRENT_LIST_DIR}/status_bar.cpp
)
set_target_properties(tablewidgets PROPERTIES AUTOMOC ON)
target_link_libraries(tablewidgets PUBLIC lobbydialogs match tablescreen resmodule players Qt6::Widgets)
target_precompile_headers(tablewidgets PRIVATE <QWidget> <QString> <QDialog> <QPainter> <QPixmap>)
