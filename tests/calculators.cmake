# SPDX-License-Identifier: MIT
# The weather formulas, and the four calculator panels in the main window.
cirranox_add_test(tst_calculators SOURCES tst_calculators.cpp
                  LIBS cirranox_calculators LABEL lib)
cirranox_add_test(tst_calculators_panels SOURCES tst_calculators_panels.cpp
                  LIBS cirranox_app cirranox_assets LABEL window)
# The wind chill and heat index charts, their bands and the marked answer.
cirranox_add_test(tst_charts SOURCES tst_charts.cpp LIBS cirranox_calculators LABEL lib)
# The charts in the reference window: menus, Show on the chart, following, copies, reading.
cirranox_add_test(tst_chartwindow SOURCES tst_chartwindow.cpp
                  LIBS cirranox_app cirranox_assets LABEL window)
