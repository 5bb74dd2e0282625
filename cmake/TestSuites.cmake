# One CTest entry per GoogleTest suite of a test program, instead of one per
# test: most of a test's time is the start of its process (application
# object, platform plug-in, fonts), and the tests of one suite share a
# fixture and need no process of their own. Each entry runs its suite with
# --gtest_filter, so `ctest -R`, `ctest --rerun-failed` and the failure
# output work as before; one test alone is run by its program, e.g.
#   build/tests/test_engine --gtest_filter='RungeAdapt.ZeroErrorBoundFails'
#
# The suites are listed when CTest starts (the program asked for its list,
# again only after it was rebuilt), so adding a suite needs no CMake edit.
set(ORBIVELLE_TEST_SUITES_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/TestSuitesList.cmake)

# orbivelle_add_test_suites(<target> <prefix> [PROPERTIES <name> <value>...])
# names each entry <prefix>.<suite>.
function(orbivelle_add_test_suites target prefix)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "PROPERTIES")
    set(list_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake")
    set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites_include.cmake")
    string(CONCAT content
        "if(EXISTS [==[$<TARGET_FILE:${target}>]==])\n"
        "  if(NOT EXISTS [==[${list_file}]==] OR\n"
        "     NOT [==[${list_file}]==] IS_NEWER_THAN [==[$<TARGET_FILE:${target}>]==] OR\n"
        "     NOT [==[${list_file}]==] IS_NEWER_THAN [==[${ORBIVELLE_TEST_SUITES_SCRIPT}]==])\n"
        "    set(TEST_EXECUTABLE [==[$<TARGET_FILE:${target}>]==])\n"
        "    set(TEST_PREFIX [==[${prefix}]==])\n"
        "    set(TEST_PROPERTIES [==[${arg_PROPERTIES}]==])\n"
        "    set(CTEST_FILE [==[${list_file}]==])\n"
        "    include([==[${ORBIVELLE_TEST_SUITES_SCRIPT}]==])\n"
        "  endif()\n"
        "  include([==[${list_file}]==])\n"
        "else()\n"
        "  add_test(${prefix}.NotBuilt ${target}_NOT_BUILT)\n"
        "endif()\n")
    file(GENERATE OUTPUT "${include_file}" CONTENT "${content}")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()
