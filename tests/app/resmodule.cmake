# The resource module: the built module checked whole, and a small hand-made module
# for what the built one never holds (over-long texts, missing pictures).
set(ORVANEL_SMALL_MODULE_DIR ${CMAKE_CURRENT_BINARY_DIR}/small_module)
set(ORVANEL_SMALL_MODULE ${CMAKE_CURRENT_BINARY_DIR}/small_module.rcc)
string(REPEAT "Ж" 300 ORVANEL_LONG_RUSSIAN)
string(REPEAT "x" 254 ORVANEL_EXACT_LENGTH)
file(WRITE ${ORVANEL_SMALL_MODULE_DIR}/texts/texts.tsv
  "1\t${ORVANEL_LONG_RUSSIAN}\n2\t${ORVANEL_EXACT_LENGTH}\nnot a line\n1003\tThree\r\n")
file(WRITE ${ORVANEL_SMALL_MODULE_DIR}/small.qrc
  "<RCC><qresource prefix=\"/\"><file>texts/texts.tsv</file></qresource></RCC>\n")
add_custom_command(OUTPUT ${ORVANEL_SMALL_MODULE}
  COMMAND Qt6::rcc --binary -o ${ORVANEL_SMALL_MODULE} ${ORVANEL_SMALL_MODULE_DIR}/small.qrc
  DEPENDS ${ORVANEL_SMALL_MODULE_DIR}/small.qrc ${ORVANEL_SMALL_MODULE_DIR}/texts/texts.tsv VERBATIM)
add_custom_target(small_resource_module DEPENDS ${ORVANEL_SMALL_MODULE})

orvanel_test(resource_module_test SOURCES ${CMAKE_CURRENT_LIST_DIR}/resource_module_test.cpp
  LIBS resmodule Qt6::Gui)
target_compile_definitions(resource_module_test PRIVATE ORVANEL_SMALL_MODULE="${ORVANEL_SMALL_MODULE}")
add_dependencies(resource_module_test resource_module small_resource_module)

# The generator's text table, gathered from the two text sources.
orvanel_test(resgen_text_table_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/text_table_test.cpp ${CMAKE_SOURCE_DIR}/tools/resgen/text_table.cpp
  LIBS Qt6::Core)
target_include_directories(resgen_text_table_test PRIVATE ${CMAKE_SOURCE_DIR}/tools/resgen ${CMAKE_SOURCE_DIR}/src)
