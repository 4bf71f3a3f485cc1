// Pins the loaded GL drivers with RTLD_NODELETE, found among the loaded objects by name.
#include "platform/sdl/LeakCheckPins.h"

#if defined(__SANITIZE_ADDRESS__) && !defined(__EMSCRIPTEN__)
#include <dlfcn.h>
#include <link.h>

#include <string_view>
#endif

namespace engine::sdl {

#if defined(__SANITIZE_ADDRESS__) && !defined(__EMSCRIPTEN__)
void keepGlDriversForLeakCheck() {
    dl_iterate_phdr(
            [](dl_phdr_info* info, std::size_t, void*) {
                const std::string_view name = info->dlpi_name ? info->dlpi_name : "";
                // A second reference that is never dropped; RTLD_NOLOAD opens nothing new.
                if (name.ends_with("_dri.so"))
                    dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
                return 0;
            },
            nullptr);
}
#else
void keepGlDriversForLeakCheck() {}
#endif

}  // namespace engine::sdl
