# Test programs run under Wine through a wrapper that accepts a run only when GoogleTest's own
# summary reports it passed; Wine can hide a crash behind a zero exit code.
set(ZV_WINE_TEST_RUNNER ${CMAKE_SOURCE_DIR}/tests/wine-test.sh)

function(zv_add_googletest_subproject)
    if(NOT TARGET gtest)
        set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
        set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
        add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
    endif()
endfunction()

# zv_add_test_program(NAME SOURCES ... LIBS ... [LOCKS ...] [DEPENDS ...] [ENVIRONMENT ...])
# LOCKS names shared machine state (registry keys, task folder) that cases must not use at once.
# ENVIRONMENT sets variables (NAME=value) for every case; under Wine LC_ALL picks the user locale.
function(zv_add_test_program name)
    cmake_parse_arguments(arg "" "" "SOURCES;LIBS;LOCKS;DEPENDS;ENVIRONMENT" ${ARGN})
    include(GoogleTest)
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_LIBS} zv_test_support gmock gtest_main)
    set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR ${ZV_WINE_TEST_RUNNER})
    if(arg_DEPENDS)
        add_dependencies(${name} ${arg_DEPENDS})
    endif()
    set(properties TIMEOUT 120)
    if(arg_ENVIRONMENT)
        list(JOIN arg_ENVIRONMENT "\\;" environment)
        list(APPEND properties ENVIRONMENT "${environment}")
    endif()
    # A parameterised case keeps the name its test gives it, without a dump of the parameter.
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
        PROPERTIES ${properties})
    if(arg_LOCKS)
        # The discovery script passes a property's value on as one word, so a list of locks
        # would lose all but its first: a script of ours gives every case the whole list, after
        # the discovered cases are known by name.
        set(locks_script ${CMAKE_CURRENT_BINARY_DIR}/${name}_locks.cmake)
        file(WRITE ${locks_script}
            "foreach(test IN LISTS ${name}_TESTS)\n"
            "    set_tests_properties(\"\${test}\" PROPERTIES RESOURCE_LOCK \"${arg_LOCKS}\")\n"
            "endforeach()\n")
        set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${locks_script})
    endif()
endfunction()

# A small program that tests start with an exact command line.
function(zv_add_probe name)
    cmake_parse_arguments(arg "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_LIBS})
    target_link_options(${name} PRIVATE -municode)
endfunction()

# zv_add_locale_run(TARGET FILTER LOCALE [LOCKS ...]): the cases of FILTER once more in a Wine
# process whose locale and user-interface language follow LC_ALL=LOCALE.UTF-8.
function(zv_add_locale_run target filter locale)
    cmake_parse_arguments(arg "" "" "LOCKS" ${ARGN})
    set(name "${filter}.${locale}")
    add_test(NAME ${name} COMMAND ${target} --gtest_filter=${filter})
    set_tests_properties(${name} PROPERTIES TIMEOUT 120 ENVIRONMENT "LC_ALL=${locale}.UTF-8")
    if(arg_LOCKS)
        set_tests_properties(${name} PROPERTIES RESOURCE_LOCK "${arg_LOCKS}")
    endif()
endfunction()
