#pragma once

#include "model/entity/organization/emp_apply_item.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

class AddressBookNotices;
class AddressService;
class ApplyListModel;
class OverlayDialog;
class RefreshListView;

// "新的成员": the pending applications to one organization, each approved at once or refused with a
// reason. A decision runs under the loading overlay; while one runs, further clicks wait. After a
// refusal the page (or the window holding it) closes.
class ApplyManagerPage : public QWidget {
    Q_OBJECT
public:
    ApplyManagerPage(AddressService &service, std::optional<QString> companyId, QWidget *parent = nullptr);

    // Opens it in the side window "新的成员"; `closed` runs when the window closes.
    static OverlayDialog *show(QWidget *context, AddressService &service, std::optional<QString> companyId,
                               std::function<void()> closed = {});

    std::shared_ptr<ApplyListModel> model() const { return model_; }
    RefreshListView *list() const { return list_; }
    QString companyId() const { return companyId_; }

    // Reloads the list quietly whenever somebody applies to an organization the user administers.
    void followNotices(AddressBookNotices &notices);

    QCoro::Task<> approve(EmpApplyItem application);
    // Asks for the reason with the text-input dialog, then refuses.
    void askToRefuse(const EmpApplyItem &application);

private:
    QCoro::Task<> refuse(EmpApplyItem application, QString reason);
    void reload();
    void reloadQuietly();
    void placeRows();
    void closeHolder();

    QString companyId_;
    std::shared_ptr<ApplyListModel> model_;
    RefreshListView *list_;
    bool deciding_ = false;
};
