#include "multimedia.h"

#include <cstring>

namespace quiz::multimedia {

namespace {

bool askedFor = false;

// Accepts any command, does nothing with it and answers 0.
int mciExecute(const char*) { return 0; }

}  // namespace

CommandFunction lookUp(const char* library, const char* name) {
    if (std::strcmp(library, "winmm.dll") != 0) return nullptr;
    askedFor = true;
    return std::strcmp(name, "mciExecute") == 0 ? &mciExecute : nullptr;
}

bool loaded() { return askedFor; }

}  // namespace quiz::multimedia
