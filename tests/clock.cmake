# SPDX-License-Identifier: MIT
# The zone clock: the rule and the map-time reading, then the Time tab itself.
cirranox_add_test(tst_clock SOURCES tst_clock.cpp LIBS cirranox_clock LABEL lib)
cirranox_add_test(tst_clockpanel SOURCES tst_clockpanel.cpp
                  LIBS cirranox_app cirranox_assets LABEL window)
# The computer's zone, read again only when the system's zone files change.
cirranox_add_test(tst_systemzone SOURCES tst_systemzone.cpp LIBS cirranox_platform LABEL lib)
