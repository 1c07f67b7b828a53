# SPDX-License-Identifier: MIT
# The conversion table and compass, and the four conversion tabs in the window.
cirranox_add_test(tst_conversion SOURCES tst_conversion.cpp LIBS cirranox_conversion LABEL lib)
cirranox_add_test(tst_conversionframe SOURCES tst_conversionframe.cpp
                  LIBS cirranox_app cirranox_assets LABEL window)
# The rows that need X11's selection (the middle button's paste), on an X
# server of their own.
find_program(CONVERSION_XVFB Xvfb)
if(CONVERSION_XVFB AND NOT WIN32)
  add_test(NAME tst_conversionframe_x11
           COMMAND ${CMAKE_CURRENT_LIST_DIR}/support/on-xvfb.sh $<TARGET_FILE:tst_conversionframe>
                   -platform xcb textLongerThanTheBoxIsRefused)
  set_tests_properties(tst_conversionframe_x11 PROPERTIES LABELS window TIMEOUT 600
    ENVIRONMENT "QTEST_FUNCTION_TIMEOUT=120000;LC_ALL=C.UTF-8")
endif()
