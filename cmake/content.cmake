# The baker, and the steps that turn content/ into build/content/.

pkg_check_modules(Baking REQUIRED IMPORTED_TARGET librsvg-2.0 cairo pugixml yaml-cpp libzstd)

# It shares only the file formats with the engine and has no precompiled header, so engine edits bake nothing anew.
file(GLOB_RECURSE baker_sources CONFIGURE_DEPENDS tools/bake/*.cpp engine/content/baked/*.cpp)
list(FILTER baker_sources EXCLUDE REGEX "/main\\.cpp$")
add_library(baker STATIC ${baker_sources})
target_link_libraries(baker PUBLIC common PRIVATE PkgConfig::Baking)
add_executable(bake tools/bake/main.cpp)
target_link_libraries(bake PRIVATE baker)

set(CONTENT_SOURCE ${PROJECT_SOURCE_DIR}/content)
set(CONTENT_BAKED ${PROJECT_BINARY_DIR}/content)
set(CONTENT_NOTES ${PROJECT_BINARY_DIR}/baking)
set(BAKE bake ${CONTENT_SOURCE} ${CONTENT_BAKED})

# One step for each source that matches a pattern. The baker's depfile adds the SVGs that it uses.
function(nursery_bake pattern extension)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CONTENT_SOURCE} ${CONTENT_SOURCE}/${pattern})
    foreach(source ${sources})
        string(REGEX REPLACE "(/rig\\.svg|\\.svg|\\.yaml)$" "" name ${source})
        set(clips "")
        if(name MATCHES "^rigs/")
            file(GLOB clips CONFIGURE_DEPENDS ${CONTENT_SOURCE}/${name}/*.yaml)
        endif()
        add_custom_command(OUTPUT ${CONTENT_BAKED}/${name}.${extension}
            COMMAND ${BAKE} one ${name} ${CONTENT_NOTES}/${name}.d ${CONTENT_BAKED}/${name}.${extension}
            DEPENDS bake ${CONTENT_SOURCE}/${source} ${clips}
            DEPFILE ${CONTENT_NOTES}/${name}.d
            COMMENT "Baking ${name}" VERBATIM)
        list(APPEND baked_files ${CONTENT_BAKED}/${name}.${extension})
    endforeach()
    set(baked_files ${baked_files} PARENT_SCOPE)
endfunction()

nursery_bake(scenes/*.svg art)
nursery_bake(sheets/*.svg art)
nursery_bake(rigs/rig.svg art)
nursery_bake(clips/*.yaml clips)
nursery_bake(data/*.yaml data)

foreach(weight Regular Bold)
    find_file(FONT_${weight} Comfortaa-${weight}.ttf PATHS /usr/share/fonts/truetype/comfortaa REQUIRED)
    list(APPEND fonts ${FONT_${weight}})
endforeach()

# The lists change when a file is deleted, which no file's time would show.
file(GLOB_RECURSE resources CONFIGURE_DEPENDS ${CONTENT_SOURCE}/resources/*)
file(CONFIGURE OUTPUT ${CONTENT_NOTES}/resources.list CONTENT "${resources}" @ONLY)
file(CONFIGURE OUTPUT ${CONTENT_NOTES}/baked.list CONTENT "${baked_files}" @ONLY)

add_custom_command(OUTPUT ${CONTENT_NOTES}/resources.stamp
    COMMAND ${BAKE} resources ${fonts}
    COMMAND ${CMAKE_COMMAND} -E touch ${CONTENT_NOTES}/resources.stamp
    DEPENDS bake ${resources} ${fonts} ${CONTENT_NOTES}/resources.list
    COMMENT "Copying resources" VERBATIM)

add_custom_command(OUTPUT ${CONTENT_BAKED}/baked.stamp
    COMMAND ${BAKE} link
    DEPENDS bake ${baked_files} ${CONTENT_NOTES}/baked.list
    COMMENT "Checking the content's references" VERBATIM)

add_custom_target(content ALL DEPENDS ${CONTENT_BAKED}/baked.stamp ${CONTENT_NOTES}/resources.stamp)

install(DIRECTORY ${CONTENT_BAKED}/ DESTINATION share/nursery/content)
