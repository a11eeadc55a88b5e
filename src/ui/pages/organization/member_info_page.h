#pragma once

#include "model/entity/address_book/emp.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

#include <qcoro/qcorotask.h>

class AddressListModel;
class AddressService;
class OverlayDialog;
class QPushButton;
class QVBoxLayout;

// One member of an organization: the name card, the contact, order-taking status and introduction, and
// at the bottom what the signed-in user may do there: leave the organization, or as an administrator
// remove the member and (the super administrator) grant or revoke the administrator role. Leaving or
// removing closes the side window with true; a role change redraws the page, which stays open.
class MemberInfoPage : public QWidget {
    Q_OBJECT
public:
    MemberInfoPage(AddressService &service, Emp member, QString signedInUserId, QWidget *parent = nullptr);
    ~MemberInfoPage() override;

    // Opens the page in the side window with this title; `closed` hears whether the membership ended.
    static OverlayDialog *show(QWidget *context, AddressService &service, Emp member, QString signedInUserId,
                               const QString &title, std::function<void(bool membershipEnded)> closed = {});

    const Emp &member() const { return member_; }
    // The bottom bar's buttons, in order ("退出"; "移除" and the role button; "移除"); none without a bar.
    QList<QPushButton *> barButtons() const;

    // Asks with the confirmation alert, then leaves ("退出") or removes the member ("移除").
    void askToEndMembership();
    // Grants the administrator role, or revokes it.
    QCoro::Task<> changeRole();

Q_SIGNALS:
    // The member's role changed; the page already shows the new one.
    void roleChanged();

private:
    QWidget *buildNameCard();
    QWidget *buildDetailCard();
    void showBar();
    QCoro::Task<> endMembership(QString successText);
    void closeWindow();

    Emp member_;
    QString signedInUserId_;
    std::shared_ptr<AddressListModel> actions_;  // a throw-away model for the changes
    QVBoxLayout *barHolder_ = nullptr;
    QWidget *bar_ = nullptr;
    bool busy_ = false;
};
