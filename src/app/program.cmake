# The program `orvanel`: start-up, single copy, start checks, help; the windows come from
# the table and the lobby.
add_library(appshell STATIC
  ${CMAKE_CURRENT_LIST_DIR}/help_window.cpp
  ${CMAKE_CURRENT_LIST_DIR}/single_copy.cpp
  ${CMAKE_CURRENT_LIST_DIR}/start_checks.cpp
)
set_target_properties(appshell PROPERTIES AUTOMOC ON)
target_link_libraries(appshell PUBLIC optionsform resmodule Qt6::Widgets Qt6::Network)
target_precompile_headers(appshell PRIVATE <QWidget> <QString>)

add_executable(orvanel ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
target_link_libraries(orvanel PRIVATE appshell)
# The module and the help pages are built beside the executable (their target is made
# later, in resources/; a dependency may name a target made afterwards).
add_dependencies(orvanel resource_module)

# orvanel-shots OUTDIR: every screen in both languages as PNG files, for looking at.
add_executable(orvanel-shots ${CMAKE_CURRENT_LIST_DIR}/shots_main.cpp)
target_link_libraries(orvanel-shots PRIVATE appshell match)

# orvanel-autoplay: whole matches of the real program, played through its windows by a
# robot, for looking and measuring. It reads the process's CPU time and peak memory
# through POSIX getrusage, so it is built where that exists.
if(UNIX)
  add_executable(orvanel-autoplay ${CMAKE_CURRENT_LIST_DIR}/autoplay_main.cpp)
  target_link_libraries(orvanel-autoplay PRIVATE appshell)
endif()
