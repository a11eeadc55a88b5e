#pragma once

#include "model/entity/case/mediation_contact_info.h"

#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

class LabelledTextField;
class MediationContactChoice;
class MediationContactModel;
class MediationContactService;
class OverlayDialog;
class QPushButton;

// Adds a contact of a debtor or changes one: name, phone, relation (from an action sheet, or a
// custom one), sex and reachability. The debtor's own entry keeps its name, relation and sex and
// cannot be deleted. A successful save or delete closes the window with true; a failed one keeps
// everything typed.
class MediationContactModifyPage : public QWidget {
    Q_OBJECT
public:
    MediationContactModifyPage(MediationContactInfo contact, MediationContactService &service,
                               QWidget *parent = nullptr);
    ~MediationContactModifyPage() override;

    // Opens the page in the right-hand side window "添加联系人" or "修改联系人"; `closed` gets true
    // after a successful save or delete, false otherwise.
    static OverlayDialog *show(QWidget *context, MediationContactInfo contact, MediationContactService &service,
                               std::function<void(bool)> closed = {});
    static QString windowTitle(const MediationContactInfo &contact);
    // A contact never saved, other than the debtor's own entry.
    static bool isNew(const MediationContactInfo &contact);
    static const QStringList &relations();

    MediationContactModel &model() const { return *model_; }
    LabelledTextField *nameField() const { return name_; }
    LabelledTextField *phoneField() const { return phone_; }
    LabelledTextField *relationField() const { return relation_; }
    MediationContactChoice *sexChoice() const { return sex_; }
    MediationContactChoice *connectChoice() const { return connect_; }
    QPushButton *saveButton() const { return save_; }
    QPushButton *deleteButton() const { return delete_; }  // none for new contacts and the debtor's own entry

    static constexpr int customRelationLength = 5;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildCard();
    QWidget *buildButtons();
    void fillFields();
    void chooseRelation();
    void askCustomRelation();
    void takeCustomRelation(const QString &typed);
    std::optional<QString> missingEntry() const;
    QString connectCode() const;
    MediationContactInfo edited() const;
    QCoro::Task<> save();
    QCoro::Task<> remove();
    void closeWindow(bool changed);

    MediationContactInfo contact_;
    std::shared_ptr<MediationContactModel> model_;
    LabelledTextField *name_ = nullptr;
    LabelledTextField *phone_ = nullptr;
    LabelledTextField *relation_ = nullptr;
    MediationContactChoice *sex_ = nullptr;
    MediationContactChoice *connect_ = nullptr;
    QPushButton *save_ = nullptr;
    QPushButton *delete_ = nullptr;
    bool busy_ = false;  // a save or delete is running
};
