# The computer players' portraits, drawn by the resource module generator, and their roster.
file(GLOB ORVANEL_PORTRAIT_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/resgen/portraits*.cpp)
orvanel_test(portraits_test
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/portraits_test.cpp ${ORVANEL_PORTRAIT_SOURCES}
  LIBS Qt6::Gui)
target_include_directories(portraits_test PRIVATE ${CMAKE_SOURCE_DIR}/tools/resgen)
target_compile_definitions(portraits_test PRIVATE ORVANEL_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
