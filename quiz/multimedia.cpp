#include "multimedia.h"

#include <cstring>

namespace quiz::multimedia {

namespace {

bool everLoaded = false;

// Accepts any command and does nothing: there is no sound device behind it.
int mciExecute(const char*) { return 0; }

}  // namespace

CommandFunction lookUp(const char* library, const char* name) {
    if (std::strcmp(library, "winmm.dll") != 0) return nullptr;
    everLoaded = true;
    return std::strcmp(name, "mciExecute") == 0 ? &mciExecute : nullptr;
}

bool loaded() { return everLoaded; }

}  // namespace quiz::multimedia
