// The CUPS client library, loaded when the program first talks to a print server.
// Linked at start it would bring some thirty shared objects (Kerberos, TLS, DNS-SD)
// into every run, most of which never prints; loaded on demand they cost only the
// runs that list printers or print to one.
#pragma once

#include <cups/cups.h>

struct CupsLibrary {
    decltype(&::cupsCopyDestInfo) cupsCopyDestInfo;
    decltype(&::cupsDoRequest) cupsDoRequest;
    decltype(&::cupsEncryption) cupsEncryption;
    decltype(&::cupsFreeDestInfo) cupsFreeDestInfo;
    decltype(&::cupsFreeDests) cupsFreeDests;
    decltype(&::cupsGetDestMediaByName) cupsGetDestMediaByName;
    decltype(&::cupsGetDestMediaDefault) cupsGetDestMediaDefault;
    decltype(&::cupsGetDests2) cupsGetDests2;
    decltype(&::cupsGetOption) cupsGetOption;
    decltype(&::cupsGetResponse) cupsGetResponse;
    decltype(&::cupsLastError) cupsLastError;
    decltype(&::cupsSendRequest) cupsSendRequest;
    decltype(&::cupsServer) cupsServer;
    decltype(&::cupsUser) cupsUser;
    decltype(&::cupsWriteRequestData) cupsWriteRequestData;
    decltype(&::httpAssembleURI) httpAssembleURI;
    decltype(&::httpClose) httpClose;
    decltype(&::httpConnect2) httpConnect2;
    decltype(&::httpSetTimeout) httpSetTimeout;
    decltype(&::ippAddInteger) ippAddInteger;
    decltype(&::ippAddString) ippAddString;
    decltype(&::ippDelete) ippDelete;
    decltype(&::ippFindAttribute) ippFindAttribute;
    decltype(&::ippGetBoolean) ippGetBoolean;
    decltype(&::ippGetInteger) ippGetInteger;
    decltype(&::ippNewRequest) ippNewRequest;
    decltype(&::ippPort) ippPort;

    // The library, loaded on the first call; nullptr when it is not installed or
    // lacks one of these functions (then there are no printers to print to).
    static const CupsLibrary* get();
};
