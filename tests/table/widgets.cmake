orvanel_test(table_widgets_test SOURCES ${CMAKE_CURRENT_LIST_DIR}/widgets_test.cpp
  LIBS tablewidgets Qt6::Test)
