#include "app/wiring.h"
#include "base/file.h"
#include "base/log.h"
#include "base/path.h"
#include "engine/runtime/runtime.h"
#include "engine/script/reference.h"

int main(int argc, char** argv) {
    using namespace tamrel;
    const bool written = Guarded([&] {
        if (argc != 2) throw Error("usage: tamrel-reference FOLDER");
        Runtime runtime({.dataFolder = argv[1]});
        RegisterFrameworkTypes(runtime.engine.Types());
        WriteFile(PathUnder(argv[1], "reference.md"), WriteReferencePage(runtime.engine.Types()));
        WriteFile(PathUnder(argv[1], "lua/classes.lua"), WriteEditorStubs(runtime.engine.Types()));
    });
    return written ? 0 : 1;
}
