# add_area_test(NAME LABEL SOURCES... [LIBS lib...])
# One test executable per area, registered with CTest under the area's label.
function(add_area_test name label)
  cmake_parse_arguments(AT "" "" "LIBS" ${ARGN})
  add_executable(${name} ${AT_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${AT_LIBS} GTest::gtest GTest::gtest_main)
  # The libraries' warnings; tables of cases may leave their trailing members to their defaults.
  target_compile_options(${name} PRIVATE -Wall -Wextra -Wno-missing-field-initializers)
  target_compile_definitions(${name} PRIVATE ZN_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES LABELS ${label}
    # One locale for every test, whatever the machine's; the Spanish one found beside the build.
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C;LANG=C;LOCPATH=${CMAKE_BINARY_DIR}/locale")
endfunction()
