# What every target of the game shares: the include root, fmt and one precompiled header.
add_library(common INTERFACE)
target_include_directories(common INTERFACE ${PROJECT_SOURCE_DIR})
target_link_libraries(common INTERFACE fmt::fmt)

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")

function(nursery_precompile name header)
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
    target_link_libraries(${name} PRIVATE common ${ARGN})
    target_precompile_headers(${name} PRIVATE ${header})
endfunction()

nursery_precompile(precompiled cmake/precompiled.h)

# A library of all sources below a folder, apart from a program's main.cpp.
function(nursery_layer name folder)
    cmake_parse_arguments(LAYER "" "" USES ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${PROJECT_BINARY_DIR}/empty.cpp ${sources})
    target_link_libraries(${name} PUBLIC common ${LAYER_USES})
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()

# A program that runs on the baked content.
function(nursery_program name sources)
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARGN})
    target_precompile_headers(${name} REUSE_FROM precompiled)
    add_dependencies(${name} content)
endfunction()
