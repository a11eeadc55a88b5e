#pragma once

#include <memory>

class AddressBookNotices;
class CompanySelectModel;
class JPushModel;
class MessageService;
class TabModel;
class UserModel;

// What the frame and its areas are built with: the application-wide models and services.
struct TabDependencies {
    std::shared_ptr<UserModel> userModel;
    std::shared_ptr<CompanySelectModel> companies;
    std::shared_ptr<JPushModel> unread;
    MessageService *messages = nullptr;
    TabModel *tabModel = nullptr;  // the frame's, set by the frame before it builds the areas
    AddressBookNotices *addressBookNotices = nullptr;  // the frame's too
};
