# SPDX-License-Identifier: MIT
# The severe-index table, and the Severe tab, menus' own windows and the About window.
cirranox_add_test(tst_severe SOURCES tst_severe.cpp LIBS cirranox_calculators LABEL lib)
cirranox_add_test(tst_menus SOURCES tst_menus.cpp LIBS cirranox_app cirranox_assets LABEL window)
# The README, whose factors and "Using it" the program must agree with.
target_compile_definitions(tst_menus PRIVATE CIRRANOX_README="${PROJECT_SOURCE_DIR}/README.md")
# Message boxes and the reference windows look and sit alike.
cirranox_add_test(tst_look SOURCES tst_look.cpp LIBS cirranox_app cirranox_assets LABEL window)
# Every text reads under a light and a dark palette.
cirranox_add_test(tst_contrast SOURCES tst_contrast.cpp LIBS cirranox_app cirranox_assets
                  LABEL window)
