#pragma once

#include "model/entity/case/mediation_contact_info.h"
#include "model/entity/organization/company.h"

#include <QString>
#include <QWidget>

#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

class MediationContactModel;
class MediationContactService;
class QPushButton;
class QStackedWidget;
class RefreshController;
class RefreshListView;
template <typename T>
class ListRowModel;

// The contacts of a debtor, the debtor's own entry first. View-only it only lists them; in
// editing mode a row (clicked, or the current row on Enter) opens "修改联系人" and "新增联系人"
// opens "添加联系人", and the list reloads when such a window closes.
class MediationContactListPage : public QWidget {
    Q_OBJECT
public:
    // New contacts are added for `company`, the organization the case is worked for.
    MediationContactListPage(QString debtorIdCard, bool viewOnly, std::optional<Company> company,
                             MediationContactService &service, QWidget *parent = nullptr);
    ~MediationContactListPage() override;

    MediationContactModel &model() const { return *model_; }
    RefreshListView *list() const { return list_; }
    QWidget *emptyView() const { return emptyView_; }
    QPushButton *addButton() const { return add_; }  // none when view-only
    bool isViewOnly() const { return viewOnly_; }

    // Loads the contacts again, behind the loading view when `busy`.
    void reload(bool busy);
    // Opens the form for the contact of a row (editing mode only).
    void openContact(int row);
    // Opens the form for a new contact of the selected organization (editing mode only).
    void addContact();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildContent();
    void buildList();
    void showRowsOrEmpty();
    void openForm(MediationContactInfo contact);
    QCoro::Task<> refresh();

    QString debtorIdCard_;
    bool viewOnly_;
    std::optional<Company> company_;
    MediationContactService &service_;
    std::shared_ptr<MediationContactModel> model_;
    ListRowModel<MediationContactInfo> *rows_;
    RefreshController *refresh_;
    RefreshListView *list_ = nullptr;
    QStackedWidget *rowsOrEmpty_ = nullptr;
    QWidget *emptyView_ = nullptr;
    QPushButton *add_ = nullptr;
};
