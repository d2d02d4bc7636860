# Compiles every file under `folder` into `target`, as `std::span<const EmbeddedFile> <function>()`, sorted by path.
# The labels are hidden, so that code reaches them directly: through the table of addresses that a position-independent
# program keeps for other symbols, arm64 linkers would give every label the address of the section's start.
function(tamrel_embed target function folder)
    file(GLOB_RECURSE paths CONFIGURE_DEPENDS RELATIVE ${folder} ${folder}/*)
    list(SORT paths)
    foreach(path IN LISTS paths)
        list(LENGTH files index)
        list(APPEND files ${folder}/${path})
        set(begin ${function}_begin${index})
        set(end ${function}_end${index})
        string(APPEND blobs
            "asm(R\"(.pushsection .rodata\n${begin}: .incbin \"${folder}/${path}\"\n${end}: .popsection)\");\n"
            "extern \"C\" [[gnu::visibility(\"hidden\")]] const char ${begin}[], ${end}[];\n")
        string(APPEND entries "        {\"${path}\", {${begin}, ${end}}},\n")
    endforeach()

    set(source ${CMAKE_CURRENT_BINARY_DIR}/${function}.cpp)
    file(CONFIGURE OUTPUT ${source} @ONLY CONTENT [[
#include <span>

#include "base/embedded_file.h"

@blobs@
namespace tamrel {
std::span<const EmbeddedFile> @function@() {
    static const EmbeddedFile files[] = {
@entries@    };
    return files;
}
}  // namespace tamrel
]])
    set_source_files_properties(${source} PROPERTIES OBJECT_DEPENDS "${files}")
    target_sources(${target} PRIVATE ${source})
endfunction()
