# SPDX-License-Identifier: GPL-3.0-or-later
# Driving controls and boards as a child would; the tests and the benchmark use it, the program never
# does. Included by tests/support and, when the tests are not built, by bench/.
find_package(Qt6 REQUIRED COMPONENTS Test)
set(drivers_dir ${CMAKE_SOURCE_DIR}/tests/support)
add_library(pipkin_test_drivers STATIC ${drivers_dir}/Input.cpp)
target_include_directories(pipkin_test_drivers PUBLIC ${drivers_dir})
target_link_libraries(pipkin_test_drivers PUBLIC pipkin_platform Qt6::Test)
