# Programs find their content at ../share/ringside, in the build tree as after installation: "assets" is the
# source folder, "generated" holds the tables and sounds that the build makes.
set(RINGSIDE_SHARE_DIR ${PROJECT_BINARY_DIR}/share/ringside)
set(RINGSIDE_GENERATED_DIR ${RINGSIDE_SHARE_DIR}/generated)
file(MAKE_DIRECTORY ${RINGSIDE_GENERATED_DIR})
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${RINGSIDE_SHARE_DIR}/assets SYMBOLIC)

# Whatever generates content adds itself to this target; whatever runs the game depends on it.
add_custom_target(content ALL)

# Collects every source file below the given folders.
function(ringside_sources result)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# One layer of the game: ringside_layer(name FOLDERS ... [USES ...] [PRIVATE ...]) makes the library ringside_<name>.
function(ringside_layer name)
    cmake_parse_arguments(layer "" "" "FOLDERS;USES;PRIVATE" ${ARGN})
    ringside_sources(sources ${layer_FOLDERS})
    if(sources)
        add_library(ringside_${name} STATIC ${sources})
        target_include_directories(ringside_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
        target_link_libraries(ringside_${name} PUBLIC ${layer_USES} PRIVATE ${layer_PRIVATE})
    else()
        add_library(ringside_${name} INTERFACE)
        target_link_libraries(ringside_${name} INTERFACE ${layer_USES})
    endif()
endfunction()
