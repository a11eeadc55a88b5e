#pragma once

#include "view_model/address_book/address_book_selection.h"

#include <QPointer>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class AddressBookMenu;
class AddressBookNotices;
class AddressListModel;
class AddressService;
class OpenService;
class QStackedWidget;
class TabModel;
class UserModel;

// The area "通讯录": the menu of the three fixed entries and the user's organizations on the left,
// the chosen panel on the right (the join panel, the create panel, the application history, an
// organization's panel). It loads when built, whenever its area is selected, on a pull of the
// organizations and on the notices that concern memberships; while the first load runs the busy
// view fills it. The chosen organization stays chosen across reloads for as long as it is listed.
class AddressBookPage : public QWidget {
    Q_OBJECT
public:
    // The create panel, given the creation request to edit (none for a new one).
    using CreatePanelBuilder = std::function<QWidget *(const QVariant &pendingEdit)>;

    struct Dependencies {
        std::shared_ptr<AddressListModel> model;
        AddressService *addresses = nullptr;
        OpenService *open = nullptr;
        TabModel *tabModel = nullptr;
        AddressBookNotices *notices = nullptr;
        CreatePanelBuilder createPanel;  // none: the panel that is still to come
        std::shared_ptr<UserModel> userModel;  // who is signed in, for the organization panels
    };

    explicit AddressBookPage(Dependencies dependencies, QWidget *parent = nullptr);
    ~AddressBookPage() override;

    AddressListModel *model() const { return dependencies_.model.get(); }
    AddressBookMenu *menu() const { return menu_; }
    std::optional<int> selectedIndex() const { return selection_.index(); }
    QWidget *currentPanel() const { return panel_; }
    const QVariant &pendingEdit() const { return pendingEdit_; }

    // A tap on the menu entry: the chosen one stays; while the create form holds typed data the user
    // is asked first.
    void tapEntry(int index);
    // Opens the create panel at once, filled with the creation request to edit.
    void showCreateCompany(const QVariant &request);
    // Loads the organizations again, silently.
    void reload();

private:
    QWidget *buildHeader();
    QWidget *buildColumns();
    void showState();
    void followList();
    void switchTo(int index);
    bool createFormIsEditing() const;
    void showSelection(bool rebuild = false);
    QWidget *buildPanel(int index);
    QStringList organizationIds() const;
    void onMembershipChanged();

    Dependencies dependencies_;
    AddressBookSelection selection_;
    QVariant pendingEdit_;
    QStackedWidget *whole_ = nullptr;
    AddressBookMenu *menu_ = nullptr;
    QStackedWidget *panels_ = nullptr;
    QWidget *joinPanel_ = nullptr;
    QPointer<QWidget> panel_;
    QString shownKey_;
    int tabListener_ = 0;
};
