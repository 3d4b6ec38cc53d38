// The CUPS client library, loaded when the program first talks to a print server.
// Linked at start it would bring some thirty shared objects (Kerberos, TLS, DNS-SD)
// into every run, most of which never prints; loaded on demand they cost only the
// runs that list printers or print to one.
#pragma once

#include <cups/cups.h>

struct CupsLibrary {
    decltype(&::cupsAddOption) cupsAddOption;
    decltype(&::cupsCancelJob2) cupsCancelJob2;
    decltype(&::cupsCopyDestInfo) cupsCopyDestInfo;
    decltype(&::cupsCreateJob) cupsCreateJob;
    decltype(&::cupsEncryption) cupsEncryption;
    decltype(&::cupsFinishDocument) cupsFinishDocument;
    decltype(&::cupsFreeDestInfo) cupsFreeDestInfo;
    decltype(&::cupsFreeDests) cupsFreeDests;
    decltype(&::cupsFreeOptions) cupsFreeOptions;
    decltype(&::cupsGetDestMediaDefault) cupsGetDestMediaDefault;
    decltype(&::cupsGetDests2) cupsGetDests2;
    decltype(&::cupsGetOption) cupsGetOption;
    decltype(&::cupsServer) cupsServer;
    decltype(&::cupsStartDocument) cupsStartDocument;
    decltype(&::cupsWriteRequestData) cupsWriteRequestData;
    decltype(&::httpClose) httpClose;
    decltype(&::httpConnect2) httpConnect2;
    decltype(&::ippPort) ippPort;

    // The library, loaded on the first call; nullptr when it is not installed or
    // lacks one of these functions (then there are no printers to print to).
    static const CupsLibrary* get();
};
