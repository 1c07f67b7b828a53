# SPDX-License-Identifier: MIT
# The real program driven through a real X display, as a user drives it: the
# mouse and keyboard of an Xvfb screen, what each window shows read back from a
# dump that a small library preloaded into the program writes. Linux only
# (LD_PRELOAD); on Windows tools/windows-check.sh drives the installed program.
if(WIN32)
  return()
endif()
add_library(cirranox_inspector MODULE ${CMAKE_CURRENT_LIST_DIR}/e2e/inspector.cpp)
target_link_libraries(cirranox_inspector PRIVATE Qt6::Widgets cirranox_warnings)

find_program(E2E_XVFB Xvfb)
find_program(E2E_XDOTOOL xdotool)
find_program(E2E_OPENBOX openbox)
find_package(Python3 COMPONENTS Interpreter QUIET)
if(E2E_XVFB AND E2E_XDOTOOL AND E2E_OPENBOX AND Python3_Interpreter_FOUND)
  add_test(NAME e2e_drive
           COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/e2e/drive.py
                   --app $<TARGET_FILE:cirranox>
                   --inspector $<TARGET_FILE:cirranox_inspector>)
  set_tests_properties(e2e_drive PROPERTIES LABELS e2e TIMEOUT 900
                       RESOURCE_LOCK xdisplay)
  # Ended by SIGTERM, SIGINT and SIGHUP, on hostile settings files.
  add_test(NAME e2e_signals
           COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/e2e/signals.py
                   --app $<TARGET_FILE:cirranox>
                   --inspector $<TARGET_FILE:cirranox_inspector>)
  set_tests_properties(e2e_signals PROPERTIES LABELS e2e TIMEOUT 1800
                       RESOURCE_LOCK xdisplay)
endif()

# Native Wayland under a headless weston, where Qt's Wayland plugin is installed.
find_program(E2E_WESTON weston)
find_file(E2E_QT_WAYLAND libqwayland-generic.so
          PATHS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS}/platforms NO_DEFAULT_PATH)
if(E2E_WESTON AND E2E_QT_WAYLAND AND Python3_Interpreter_FOUND)
  add_test(NAME e2e_wayland
           COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/e2e/wayland.py
                   --app $<TARGET_FILE:cirranox>
                   --inspector $<TARGET_FILE:cirranox_inspector>)
  set_tests_properties(e2e_wayland PROPERTIES LABELS e2e TIMEOUT 900)
endif()
