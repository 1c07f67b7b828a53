# SPDX-License-Identifier: MIT
# One Convert press, from the handler to the labels written.
add_executable(bench_convert bench_convert.cpp)
target_link_libraries(bench_convert PRIVATE cirranox_app cirranox_assets cirranox_testsupport)
