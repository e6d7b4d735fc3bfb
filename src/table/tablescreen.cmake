# What the table shows, as data: pure C++, no Qt.
add_library(tablescreen STATIC ${CMAKE_CURRENT_LIST_DIR}/table_screen.cpp)
target_link_libraries(tablescreen PUBLIC engine)
