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

# Each on an X server of its own (tests/support/desktop.py).
find_program(E2E_XVFB Xvfb)
find_program(E2E_XDOTOOL xdotool)
find_program(E2E_OPENBOX openbox)
if(E2E_XVFB AND E2E_XDOTOOL AND E2E_OPENBOX AND Python3_Interpreter_FOUND)
  # The splash, the main window, closed through the window manager, the place saved.
  cirranox_add_run(e2e_startup LABEL e2e PROPERTIES RESOURCE_LOCK xdisplay
                   COMMAND ${CMAKE_CURRENT_LIST_DIR}/e2e/startup.sh $<TARGET_FILE:cirranox>
                           $<TARGET_FILE:cirranox_inspector>)
  # Nothing in the current folder runs through a relative PATH entry.
  cirranox_add_run(e2e_search_path LABEL e2e PROPERTIES SKIP_RETURN_CODE 77
                   COMMAND ${CMAKE_CURRENT_LIST_DIR}/e2e/searchpath.sh $<TARGET_FILE:cirranox>)
  cirranox_add_run(e2e_drive LABEL e2e TIMEOUT 900 PROPERTIES RESOURCE_LOCK xdisplay
                   COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/e2e/drive.py
                           --app $<TARGET_FILE:cirranox>
                           --inspector $<TARGET_FILE:cirranox_inspector>)
  # Ended by SIGTERM, SIGINT and SIGHUP, on hostile settings files.
  cirranox_add_run(e2e_signals LABEL e2e TIMEOUT 1800 PROPERTIES RESOURCE_LOCK xdisplay
                   COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/e2e/signals.py
                           --app $<TARGET_FILE:cirranox>
                           --inspector $<TARGET_FILE:cirranox_inspector>)
endif()

# Native Wayland under a headless weston, where Qt's Wayland plugin is installed.
find_program(E2E_WESTON weston)
find_file(E2E_QT_WAYLAND libqwayland-generic.so
          PATHS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS}/platforms NO_DEFAULT_PATH)
if(E2E_WESTON AND E2E_QT_WAYLAND AND Python3_Interpreter_FOUND)
  cirranox_add_run(e2e_wayland LABEL e2e TIMEOUT 900
                   COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/e2e/wayland.py
                           --app $<TARGET_FILE:cirranox>
                           --inspector $<TARGET_FILE:cirranox_inspector>)
endif()
