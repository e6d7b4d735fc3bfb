orvanel_test(tablescreen_test SOURCES ${CMAKE_CURRENT_LIST_DIR}/table_screen_test.cpp LIBS tablescreen)
