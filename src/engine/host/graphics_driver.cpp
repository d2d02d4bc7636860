/*
 * Lists the loaded libraries, then reopens those whose paths end in `_dri.so` to pin them.
 */
#include "engine/host/graphics_driver.h"

#include <string>
#include <vector>

#include <dlfcn.h>
#include <link.h>

namespace tamrel {

void PinGraphicsDriver() {
    std::vector<std::string> libraries;
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void* list) {
            static_cast<std::vector<std::string>*>(list)->emplace_back(library->dlpi_name);
            return 0;
        },
        &libraries);
    // `RTLD_NOLOAD` brings in nothing new, and `RTLD_NODELETE` keeps a later `dlclose` from
    // unloading the library.
    for (const std::string& path : libraries)
        if (path.ends_with("_dri.so")) dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

}  // namespace tamrel
