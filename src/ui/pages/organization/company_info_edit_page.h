#pragma once

#include "model/entity/organization/company.h"
#include "view_model/organization/company_info_model.h"

#include <QWidget>

#include <functional>
#include <memory>

#include <qcoro/qcorotask.h>

class AddressService;
class OverlayDialog;
class QLabel;
class SwitchButton;

// "信息编辑": an organization's settings as its administrators change them: whether members' numbers are
// hidden, the short name, the service areas and the description, with the organization's fixed facts.
// It works on its own copy of the record and hands nothing back.
class CompanyInfoEditPage : public QWidget {
    Q_OBJECT
public:
    static constexpr int nickNameMaxLength = 20;
    static constexpr int descriptionMaxLength = 200;

    CompanyInfoEditPage(AddressService &service, Company company, QWidget *parent = nullptr);
    ~CompanyInfoEditPage() override;

    // Opens the page in the side window "信息编辑"; `closed` runs when the window closes.
    static OverlayDialog *show(QWidget *context, AddressService &service, Company company,
                               std::function<void()> closed = {});

    std::shared_ptr<CompanyInfoModel> model() const { return model_; }
    SwitchButton *hideSwitch() const { return hideSwitch_; }

    // The text-input dialogs and the area selector; a confirmed choice is stored at once.
    void editNickName();
    void editDescription();
    void editServiceAreas();

private:
    QWidget *buildHideRow();
    QWidget *buildFactCard();
    QWidget *buildAdminCard();
    QWidget *buildTextCard(const QString &title, const QString &name, std::function<void()> onTap);
    void showCompany();
    QCoro::Task<bool> changeHide(bool wanted);
    QCoro::Task<> save(CompanyInfoModel::Edit edit);

    AddressService &service_;
    std::shared_ptr<CompanyInfoModel> model_;
    SwitchButton *hideSwitch_ = nullptr;
    bool saving_ = false;
};
