include(GoogleTest)

add_library(test_common INTERFACE)
target_link_libraries(test_common INTERFACE common GTest::gmock PkgConfig::TestServer)
target_compile_definitions(test_common INTERFACE
    NURSERY_SOURCE_DIR="${PROJECT_SOURCE_DIR}" NURSERY_BUILD_DIR="${PROJECT_BINARY_DIR}")
if(NOT NURSERY_SANITIZE)
    # Tests spend their time in the game's code; optimising their own only slows the build.
    target_compile_options(test_common INTERFACE -O0)
endif()
nursery_precompile(precompiled_tests cmake/precompiled_tests.h test_common)

function(nursery_test_sources name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    target_sources(${name} PRIVATE ${PROJECT_BINARY_DIR}/empty.cpp ${sources})
    target_link_libraries(${name} PUBLIC test_common ${ARGN})
    target_precompile_headers(${name} REUSE_FROM precompiled_tests)
endfunction()

# tests/support serves every test; tests/harness adds the whole game under script.
add_library(test_support STATIC)
nursery_test_sources(test_support tests/support engine)
add_library(test_harness STATIC)
nursery_test_sources(test_harness tests/harness test_support driver)

# One program for each tests/<area>/<subject>. The game has process-wide state, so CTest runs each test alone, and a
# program run directly runs each of its tests in a process of its own (tests/support/each_test_alone.h).
file(GLOB_RECURSE test_folders CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/tests tests/*.cpp)
list(FILTER test_folders INCLUDE REGEX "^[^/]+/[^/]+/")
list(FILTER test_folders EXCLUDE REGEX "^(support|harness)/")
list(TRANSFORM test_folders REPLACE "^([^/]+/[^/]+)/.*" "\\1")
list(REMOVE_DUPLICATES test_folders)

foreach(folder ${test_folders})
    string(REPLACE "/" "_" name test_${folder})
    add_executable(${name})
    if(folder MATCHES "^engine/")
        nursery_test_sources(${name} tests/${folder} test_support engine ${ENGINE_LIBRARIES})
    elseif(folder STREQUAL "tools/bake")
        nursery_test_sources(${name} tests/${folder} test_support baker)
    else()
        nursery_test_sources(${name} tests/${folder} test_harness ${ENGINE_LIBRARIES})
        add_dependencies(${name} drive nursery)
    endif()
    if(folder STREQUAL "tools/fuzz")
        add_dependencies(${name} fuzz)
    endif()
    if(folder STREQUAL "framework/services")
        target_link_libraries(${name} PRIVATE packer)
    endif()
    add_dependencies(${name} content)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
        PROPERTIES LABELS ${name} TIMEOUT 900)
endforeach()

add_test(NAME Window.TheInstalledGameClicksThroughToTheHouseAndQuitsCleanly
    COMMAND xvfb-run --auto-servernum --server-args=-screen\ 0\ 1280x720x24
        ${PROJECT_SOURCE_DIR}/tests/app/window_test.sh ${PROJECT_BINARY_DIR})
