#pragma once

class AddressService;
class CaseService;
class MediateService;
class MediationContactService;

// The services the case area's pages and models work with. The area is composed with them once
// (the root tab table, the case routes) and every page hands them on to the pages it opens.
struct CaseServices {
    MediateService &mediate;
    CaseService &cases;
    MediationContactService &contacts;
    // The organization's members (handing cases on) and the area trees (the filter).
    AddressService &addresses;
};
