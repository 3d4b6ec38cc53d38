#include "platform/print/CupsLibrary.h"

#include <dlfcn.h>

namespace {

template <class Function>
bool load(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

const CupsLibrary* open() {
    // The library stays loaded for the rest of the process.
    void* library = dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!library) return nullptr;
    static CupsLibrary cups;
    const bool complete =
        load(library, "cupsAddOption", cups.cupsAddOption) &&
        load(library, "cupsCancelJob2", cups.cupsCancelJob2) &&
        load(library, "cupsCopyDestInfo", cups.cupsCopyDestInfo) &&
        load(library, "cupsCreateJob", cups.cupsCreateJob) &&
        load(library, "cupsEncryption", cups.cupsEncryption) &&
        load(library, "cupsFinishDocument", cups.cupsFinishDocument) &&
        load(library, "cupsFreeDestInfo", cups.cupsFreeDestInfo) &&
        load(library, "cupsFreeDests", cups.cupsFreeDests) &&
        load(library, "cupsFreeOptions", cups.cupsFreeOptions) &&
        load(library, "cupsGetDestMediaDefault", cups.cupsGetDestMediaDefault) &&
        load(library, "cupsGetDests2", cups.cupsGetDests2) &&
        load(library, "cupsGetOption", cups.cupsGetOption) && load(library, "cupsServer", cups.cupsServer) &&
        load(library, "cupsStartDocument", cups.cupsStartDocument) &&
        load(library, "cupsWriteRequestData", cups.cupsWriteRequestData) &&
        load(library, "httpClose", cups.httpClose) && load(library, "httpConnect2", cups.httpConnect2) &&
        load(library, "ippPort", cups.ippPort);
    return complete ? &cups : nullptr;
}

}  // namespace

const CupsLibrary* CupsLibrary::get() {
    static const CupsLibrary* const cups = open();
    return cups;
}
