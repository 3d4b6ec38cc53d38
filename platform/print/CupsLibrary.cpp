/*
 * Fills one table of function pointers from libcups.so.2 with dlopen and dlsym, and hands it out
 * through CupsLibrary::get(). The first call runs open(), and its result, table or null, is kept
 * for later calls. Callers reach CUPS through the table, so they must check for null first.
 */
#include "platform/print/CupsLibrary.h"

#include <dlfcn.h>

namespace {

template <class Function>
bool load(void* library, const char* name, Function& function) {
    // dlsym gives an untyped pointer; the cast takes its type from the table's field, which
    // decltype ties to the declaration in cups.h.
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

const CupsLibrary* open() {
    // The library stays loaded for the rest of the process.
    void* library = dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!library) return nullptr;
    static CupsLibrary cups;
    // The chain stops at the first missing function, leaving the fields after it null; such a
    // table is not handed out.
    const bool complete =
        load(library, "cupsCopyDestInfo", cups.cupsCopyDestInfo) &&
        load(library, "cupsDoRequest", cups.cupsDoRequest) &&
        load(library, "cupsEncryption", cups.cupsEncryption) &&
        load(library, "cupsFreeDestInfo", cups.cupsFreeDestInfo) &&
        load(library, "cupsFreeDests", cups.cupsFreeDests) &&
        load(library, "cupsGetDestMediaByName", cups.cupsGetDestMediaByName) &&
        load(library, "cupsGetDestMediaDefault", cups.cupsGetDestMediaDefault) &&
        load(library, "cupsGetDests2", cups.cupsGetDests2) &&
        load(library, "cupsGetOption", cups.cupsGetOption) &&
        load(library, "cupsGetResponse", cups.cupsGetResponse) &&
        load(library, "cupsLastError", cups.cupsLastError) &&
        load(library, "cupsSendRequest", cups.cupsSendRequest) &&
        load(library, "cupsServer", cups.cupsServer) && load(library, "cupsUser", cups.cupsUser) &&
        load(library, "cupsWriteRequestData", cups.cupsWriteRequestData) &&
        load(library, "httpAssembleURI", cups.httpAssembleURI) &&
        load(library, "httpClose", cups.httpClose) && load(library, "httpConnect2", cups.httpConnect2) &&
        load(library, "httpSetTimeout", cups.httpSetTimeout) &&
        load(library, "ippAddInteger", cups.ippAddInteger) &&
        load(library, "ippAddString", cups.ippAddString) && load(library, "ippDelete", cups.ippDelete) &&
        load(library, "ippFindAttribute", cups.ippFindAttribute) &&
        load(library, "ippGetBoolean", cups.ippGetBoolean) &&
        load(library, "ippGetInteger", cups.ippGetInteger) &&
        load(library, "ippNewRequest", cups.ippNewRequest) && load(library, "ippPort", cups.ippPort);
    return complete ? &cups : nullptr;
}

}  // namespace

const CupsLibrary* CupsLibrary::get() {
    // The static is initialised once even when threads race here, and a failed load is not tried
    // again.
    static const CupsLibrary* const cups = open();
    return cups;
}
