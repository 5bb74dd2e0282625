# Included by CTest (see TestSuites.cmake) with TEST_EXECUTABLE, TEST_PREFIX,
# TEST_PROPERTIES and CTEST_FILE set: asks the test program for its tests and
# writes one add_test per suite into CTEST_FILE.
execute_process(
    COMMAND "${TEST_EXECUTABLE}" --gtest_list_tests
    OUTPUT_VARIABLE listing
    ERROR_VARIABLE errors
    RESULT_VARIABLE result
    TIMEOUT 120)

set(script "")
set(names "")
if(NOT result EQUAL 0)
    # The whole program as one entry, whose run then shows what is wrong,
    # rather than no tests at all.
    message(WARNING "${TEST_EXECUTABLE} could not list its tests (${result}): ${errors}")
    list(APPEND names "${TEST_PREFIX}.WholeProgram")
    string(APPEND script "add_test([==[${TEST_PREFIX}.WholeProgram]==] [==[${TEST_EXECUTABLE}]==])\n")
else()
    # Square brackets and semicolons only occur in the comments of the
    # listing (printed types and values); they would cut CMake's lists.
    string(REGEX REPLACE "[][;]" "_" listing "${listing}")
    string(REPLACE "\n" ";" lines "${listing}")
    foreach(line IN LISTS lines)
        # A suite line is "Suite." (maybe with a comment); tests are indented.
        if(line MATCHES "^([^ #][^ ]*)\\.( +#.*)?$")
            set(suite "${CMAKE_MATCH_1}")
            list(APPEND names "${TEST_PREFIX}.${suite}")
            string(APPEND script "add_test([==[${TEST_PREFIX}.${suite}]==] [==[${TEST_EXECUTABLE}]==] "
                                 "[==[--gtest_filter=${suite}.*]==])\n")
        endif()
    endforeach()
endif()

if(TEST_PROPERTIES)
    set(properties "")
    foreach(item IN LISTS TEST_PROPERTIES)
        string(APPEND properties " [==[${item}]==]")
    endforeach()
    foreach(name IN LISTS names)
        string(APPEND script "set_tests_properties([==[${name}]==] PROPERTIES${properties})\n")
    endforeach()
endif()
file(WRITE "${CTEST_FILE}" "${script}")
