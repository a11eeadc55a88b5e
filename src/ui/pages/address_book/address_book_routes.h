#pragma once

class AddressBookPage;
struct TabDependencies;

// The address book's route ("addressListSelect", the member search), and the area's page built with
// the application's services.
class AddressBookRoutes {
public:
    static void registerRoutes();
    static AddressBookPage *addressBookPage(const TabDependencies &dependencies);
};
