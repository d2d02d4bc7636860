find_package(PkgConfig REQUIRED)

# Gives the folders of src/layers.txt that exist, lowest first.
function(tamrel_read_layers result)
    set(file ${PROJECT_SOURCE_DIR}/src/layers.txt)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
    file(GLOB_RECURSE present CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*/CMakeLists.txt)
    file(STRINGS ${file} lines REGEX "^[a-z]")
    foreach(line IN LISTS lines)
        string(REGEX MATCH "^[^ ]+" layer "${line}")
        if(${PROJECT_SOURCE_DIR}/src/${layer}/CMakeLists.txt IN_LIST present)
            list(APPEND layers ${layer})
        endif()
    endforeach()
    set(${result} ${layers} PARENT_SCOPE)
endfunction()

# Links pkg-config modules to a target.
function(tamrel_link_packages target visibility)
    foreach(package IN LISTS ARGN)
        string(MAKE_C_IDENTIFIER "package_${package}" name)
        if(NOT TARGET PkgConfig::${name})
            pkg_check_modules(${name} REQUIRED IMPORTED_TARGET GLOBAL ${package})
        endif()
        target_link_libraries(${target} ${visibility} PkgConfig::${name})
    endforeach()
endfunction()

# Makes the library tamrel_<name> of every .cpp file in and under the current folder, apart from main.cpp.
#   USES      other libraries of this project, by name
#   PACKAGES  pkg-config modules that only this library's .cpp files see
#   LINKS     system libraries without a pkg-config file
function(tamrel_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;PACKAGES;LINKS")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    list(TRANSFORM arg_USES PREPEND tamrel_)
    add_library(tamrel_${name} STATIC ${sources})
    target_link_libraries(tamrel_${name} PUBLIC ${arg_USES} PRIVATE ${arg_LINKS})
    tamrel_link_packages(tamrel_${name} PRIVATE ${arg_PACKAGES})
endfunction()

# Makes a program at the top of the build folder from main.cpp and the library tamrel_<library>.
function(tamrel_program name library)
    add_executable(${name} main.cpp)
    target_link_libraries(${name} PRIVATE tamrel_${library})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
endfunction()
