#pragma once

#include <dlfcn.h>

// Libraries the program loads when it first needs them, not with its start (POSIX only).
namespace nachladen {

// Takes the function `name` of the library `bibliothek` (from dlopen) into `funktion`; false
// where the library has no such function.
template <typename F> bool hole(void* bibliothek, F& funktion, const char* name) {
    funktion = reinterpret_cast<F>(::dlsym(bibliothek, name));
    return funktion != nullptr;
}

} // namespace nachladen
