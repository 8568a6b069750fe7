# The flags of every target, and the one way to declare a library.

function(pentrova_compile_flags target)
    # AUTOMOC does not notice a file that a glob has just added, so it is made to look again after each configuration.
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src)
    target_compile_definitions(${target} PRIVATE QT_NO_KEYWORDS QT_DISABLE_DEPRECATED_BEFORE=0x060400)
    target_compile_options(${target} PRIVATE
        -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Wimplicit-fallthrough -Wno-missing-field-initializers
        # A "unique" symbol would keep the module in memory after dlclose.
        $<$<CXX_COMPILER_ID:GNU>:-fno-gnu-unique>
        # GCC 12 reports overlaps that cannot happen inside std::string (GCC bug 105329).
        $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>
        $<$<BOOL:${PENTROVA_WERROR}>:-Werror>)
    if(PENTROVA_SANITIZE)
        target_compile_definitions(${target} PRIVATE _GLIBCXX_ASSERTIONS)
        target_compile_options(${target} PRIVATE
            -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
        target_link_options(${target} PRIVATE -fsanitize=address,undefined)
    endif()
endfunction()

# pentrova_library(<name> FOLDER <folder> [EXCLUDE <regex>] [MOC] [LINK <library>...])
# A static library of every source file below the folder.
function(pentrova_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "MOC" "FOLDER;EXCLUDE" "LINK")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
        ${arg_FOLDER}/*.cpp ${arg_FOLDER}/*.h)
    if(arg_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX ${arg_EXCLUDE})
    endif()
    add_library(${name} STATIC ${sources})
    set_target_properties(${name} PROPERTIES AUTOMOC ${arg_MOC})
    target_link_libraries(${name} PUBLIC ${arg_LINK})
    pentrova_compile_flags(${name})
endfunction()

# pentrova_export_host(<program>)
# Makes the program a host: it links host::Host and exports the host functions.
function(pentrova_export_host target)
    set(versions ${PROJECT_SOURCE_DIR}/src/host/exports/host.map)
    target_link_libraries(${target} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,pentrova_host_exports>")
    target_link_options(${target} PRIVATE LINKER:--export-dynamic LINKER:--version-script=${versions})
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${versions})
endfunction()
