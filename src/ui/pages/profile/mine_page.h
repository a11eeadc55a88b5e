#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

#include <qcoro/qcorotask.h>

class AddressService;
class AppVersionService;
class BankCardPage;
class BankCardService;
class BillCard;
class CompanySelectModel;
class ExpenditureService;
class FileService;
class MineMenu;
class MineModel;
class PersonalInfoCard;
class QLabel;
class QStackedWidget;
class TabModel;
class UserModel;
class UserService;

// The mine area: the personal card and the bill card at the top, then the menu column and the panel of
// the selected entry. The figures reload when the page is made, whenever the area becomes current, on
// a pull (or F5) and on every "amountChanged".
class MinePage : public QWidget {
    Q_OBJECT
public:
    struct Services {
        ExpenditureService &expenditure;
        UserService &users;
        FileService &files;
        BankCardService &bankCards;
        AddressService &addresses;
        AppVersionService &versions;
    };

    // The menu's entries in order.
    enum Entry { eCertificate = 0, qualification, organizationBills, bankCards, settings, entryCount };

    MinePage(std::shared_ptr<UserModel> userModel, std::shared_ptr<CompanySelectModel> companies, TabModel *tabModel,
             Services services, QWidget *parent = nullptr);
    ~MinePage() override;

    MineModel *model() const { return model_.get(); }
    PersonalInfoCard *personalCard() const { return personalCard_; }
    BillCard *billCard() const { return billCard_; }
    MineMenu *menu() const { return menu_; }
    int selectedEntry() const { return selected_; }
    // The panel of the selected entry.
    QWidget *panel() const;
    // The bank card panel, once it was shown.
    BankCardPage *bankCardPage() const;

    void selectEntry(int index);
    // Reloads the user, the figures and the shown panel, as pulling the page down does.
    QCoro::Task<> pullToRefresh();

    static constexpr int topBandHeight = 274;

Q_SIGNALS:
    // A pull's reload ended.
    void refreshed();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QWidget *buildTitleBar();
    QWidget *buildTopBand();
    QWidget *buildMenuArea();
    void showMenu();
    void showSignedIn();
    QWidget *panelFor(int index);
    void onMenuTapped(int index);
    void openPersonInfo();
    void openCashOut(int target);

    std::shared_ptr<UserModel> userModel_;
    std::shared_ptr<CompanySelectModel> companies_;
    QPointer<TabModel> tabModel_;
    Services services_;
    std::shared_ptr<MineModel> model_;
    int tabListener_ = 0;
    int selected_ = 0;
    bool refreshing_ = false;
    QStackedWidget *signedIn_ = nullptr;
    QLabel *refreshHeader_ = nullptr;
    QWidget *topBand_ = nullptr;
    PersonalInfoCard *personalCard_ = nullptr;
    BillCard *billCard_ = nullptr;
    MineMenu *menu_ = nullptr;
    QStackedWidget *panels_ = nullptr;
    QList<QWidget *> panelPages_;
    QPointer<BankCardPage> bankCardPage_;
};
