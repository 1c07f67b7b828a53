# SPDX-License-Identifier: MIT
# The conversion table and compass, and the four conversion tabs in the window.
cirranox_add_test(tst_conversion SOURCES tst_conversion.cpp LIBS cirranox_conversion LABEL lib)
cirranox_add_test(tst_conversionframe SOURCES tst_conversionframe.cpp
                  LIBS cirranox_app cirranox_assets LABEL window)
# The rows that need X11's selection (the middle button's paste), on an X
# server of their own.
find_program(CONVERSION_XVFB Xvfb)
if(CONVERSION_XVFB AND Python3_Interpreter_FOUND AND NOT WIN32)
  cirranox_add_run(tst_conversionframe_x11 LABEL window
                   ENV QTEST_FUNCTION_TIMEOUT=120000 LC_ALL=C.UTF-8
                   COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/support/desktop.py --
                           $<TARGET_FILE:tst_conversionframe> -platform xcb
                           textLongerThanTheBoxIsRefused)
endif()
