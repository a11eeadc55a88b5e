#pragma once

#include "model/entity/address_book/address_list_item.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <memory>

class AddressBookNotices;
class AddressListModel;
class AddressService;
class CompanyInfoModel;
class CompanyInfoTile;
class CompanyMemberRow;
class OverlayDialog;
class QLabel;
class QVBoxLayout;
class UserModel;

// An organization in the address book: its card, the members, and for its administrators the tiles
// "新的成员" (the pending applications, with their number) and "机构设置". The card is reloaded when the
// panel is made and whenever one of its side windows closes; the members come from the address book,
// which reloads after those windows and after a member left or was removed.
class CompanyInfoPage : public QWidget {
    Q_OBJECT
public:
    struct Dependencies {
        std::shared_ptr<AddressListModel> addressBook;  // the address book's own, for its members
        AddressService *addresses = nullptr;
        std::shared_ptr<UserModel> userModel;   // who is signed in
        AddressBookNotices *notices = nullptr;  // new applications reload an open "新的成员"
    };

    CompanyInfoPage(Dependencies dependencies, const AddressListItem &entry, QWidget *parent = nullptr);
    ~CompanyInfoPage() override;

    std::shared_ptr<CompanyInfoModel> model() const { return model_; }
    const QList<Emp> &members() const { return members_; }
    // Whether the administrator's tiles are shown.
    bool showsManagerTiles() const;
    CompanyInfoTile *applicationsTile() const { return applicationsTile_; }
    CompanyInfoTile *settingsTile() const { return settingsTile_; }
    QList<CompanyMemberRow *> memberRows() const;
    QString companyName() const;

    OverlayDialog *openApplications();
    OverlayDialog *openSettings();
    OverlayDialog *openMember(int index);

private:
    QWidget *buildCard();
    QWidget *buildTiles();
    QWidget *buildMemberList();
    void showCompany();
    void followAddressBook();
    void showMembers();
    void reloadAfterWindow();
    QString signedInUserId() const;

    Dependencies dependencies_;
    QString companyId_;
    QList<Emp> members_;
    std::shared_ptr<CompanyInfoModel> model_;
    QLabel *name_ = nullptr;
    QLabel *facts_ = nullptr;
    QLabel *description_ = nullptr;
    QWidget *tiles_ = nullptr;
    CompanyInfoTile *applicationsTile_ = nullptr;
    CompanyInfoTile *settingsTile_ = nullptr;
    QVBoxLayout *rows_ = nullptr;
};
