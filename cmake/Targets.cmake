# One function per kind of target. A target is made of the sources in and below the calling folder.

include(GoogleTest)

# The build folder is laid out like an installation: programs find their data at ../share/pelko.
set(PELKO_PACKAGED_DATA_DIR ${CMAKE_BINARY_DIR}/share/pelko)

# Builds all that lies in the packaged-data folder. Whatever writes there adds itself as a dependency.
add_custom_target(pelko_packaged_data)

function(_pelko_sources out)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.h *.cpp)
    list(FILTER sources EXCLUDE REGEX "(/Main|Fuzzer)\\.cpp$")
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

function(_pelko_precompile target)
    list(TRANSFORM ARGN PREPEND ${PROJECT_SOURCE_DIR}/cmake/precompiled/ OUTPUT_VARIABLE headers)
    target_precompile_headers(${target} PRIVATE ${headers})
endfunction()

# Headers are included by their path from the root ("platform/core/Task.h"), through a tree of links that
# shows only this folder. So a target cannot include the headers of a library that it does not link.
function(_pelko_expose_headers target)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    set(root ${CMAKE_BINARY_DIR}/include/${target})
    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY ${root}/${parent})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${root})
endfunction()

# pelko_library(NAME [QT] [PUBLIC library...] [PRIVATE library...])
# A static library of every source here but Main.cpp. QT is for those that use Qt.
function(pelko_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "QT" "" "PUBLIC;PRIVATE")
    _pelko_sources(sources)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
    _pelko_expose_headers(${name})
    if(arg_QT)
        set_target_properties(${name} PROPERTIES AUTOMOC ON)
        target_link_libraries(${name} PUBLIC Qt6::Quick)
        target_compile_definitions(${name} PUBLIC QT_NO_KEYWORDS)
        _pelko_precompile(${name} Standard.h Qt.h)
    else()
        _pelko_precompile(${name} Standard.h)
    endif()
endfunction()

# pelko_program(NAME library...)
# The program of this folder's Main.cpp, in bin/.
function(pelko_program name)
    add_executable(${name} Main.cpp)
    target_link_libraries(${name} PRIVATE ${ARGN})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
endfunction()

# pelko_tests(NAME [QT] library...)
# One GoogleTest program of every source here but the fuzzers, in tests/. With QT it has a Qt application.
function(pelko_tests name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "QT" "" "")
    _pelko_sources(sources)
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${arg_UNPARSED_ARGUMENTS} pelko_test_support GTest::gmock)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    add_dependencies(${name} pelko_packaged_data)
    if(arg_QT)
        set_target_properties(${name} PROPERTIES AUTOMOC ON)
        target_link_libraries(${name} PRIVATE pelko_test_qt_main)
        _pelko_precompile(${name} Standard.h Qt.h Test.h)
        gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES LABELS qt)
    else()
        target_link_libraries(${name} PRIVATE GTest::gtest_main)
        _pelko_precompile(${name} Standard.h Test.h)
        gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
    endif()
endfunction()

# pelko_fuzzer(NAME SOURCE library...)
# A libFuzzer program in fuzzers/, built by the asan preset only, where a short run of it is a test.
# Its source is named ...Fuzzer.cpp. Configure with -DPELKO_FUZZ_COVERAGE=ON for a long, guided run.
function(pelko_fuzzer name source)
    if(NOT PELKO_SANITIZERS MATCHES "address")
        return()
    endif()
    add_executable(${name} ${source})
    target_link_libraries(${name} PRIVATE ${ARGN})
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzzers)
    add_test(NAME ${name} COMMAND ${name} -seed=1 -runs=20000)
endfunction()

option(PELKO_FUZZ_COVERAGE "Instrument every library for the fuzzers" OFF)
if(PELKO_FUZZ_COVERAGE)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()
