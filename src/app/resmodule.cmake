# The resource module's reader: texts, card and player pictures, the cursor. The tool
# and the tests link it without the windows.
find_package(JPEG REQUIRED)
add_library(resmodule STATIC ${CMAKE_CURRENT_LIST_DIR}/resource_module.cpp)
target_link_libraries(resmodule PUBLIC engine Qt6::Gui PRIVATE JPEG::JPEG)
