# The tests' one way of being a test, applied in one place.
#
#   sumpad_test(NAME source... [LIBRARIES lib...] [DEFINITIONS def...]
#               [DEPENDS target...] [TIMEOUT seconds])
#
# Builds the test program NAME from its sources with Google Test's main, and makes
# each of its cases a test of its own (gtest_discover_tests). Every case gets the
# sanitizer environment, the label of its folder ("sheets", "platform/user",
# "print", "desktop", "fuzz": `ctest -L print`, `ctest -LE desktop`), and TIMEOUT
# when given. sumpad_test_properties(NAME [TIMEOUT seconds]) gives a test that is no
# Google Test program the same environment and label.

# The leak checker knows the leaks of the system's libraries (tests/lsan.supp) and
# keeps the list of the suppressions it used to itself, so that a test can compare
# a program's standard error whole.
set(SUMPAD_TEST_ENVIRONMENT "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0")

# The label of the folder of the calling CMakeLists.txt: its path in the tree, with
# tests/ left out.
function(sumpad_test_label out)
  file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  string(REGEX REPLACE "^tests/" "" folder ${folder})
  set(${out} ${folder} PARENT_SCOPE)
endfunction()

function(sumpad_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "TIMEOUT" "LIBRARIES;DEFINITIONS;DEPENDS")
  if(NOT arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "sumpad_test(${name}): no sources")
  endif()
  add_executable(${name} ${arg_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${arg_LIBRARIES} GTest::gtest_main)
  if(arg_DEFINITIONS)
    target_compile_definitions(${name} PRIVATE ${arg_DEFINITIONS})
  endif()
  if(arg_DEPENDS)
    add_dependencies(${name} ${arg_DEPENDS})
  endif()
  sumpad_test_label(label)
  set(properties ENVIRONMENT "${SUMPAD_TEST_ENVIRONMENT}" LABELS ${label})
  if(arg_TIMEOUT)
    list(APPEND properties TIMEOUT ${arg_TIMEOUT})
  endif()
  gtest_discover_tests(${name} PROPERTIES ${properties})
endfunction()

function(sumpad_test_properties name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "TIMEOUT" "")
  sumpad_test_label(label)
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${SUMPAD_TEST_ENVIRONMENT}" LABELS ${label})
  if(arg_TIMEOUT)
    set_tests_properties(${name} PROPERTIES TIMEOUT ${arg_TIMEOUT})
  endif()
endfunction()
