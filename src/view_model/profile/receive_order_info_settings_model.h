#pragma once

#include "view_model/base/base_model.h"

#include <QJsonObject>
#include <QString>

#include <memory>
#include <optional>

class CompanySelectModel;
class UserService;

// Whether the case area asks the user to get certified: only with an organization selected and once
// the certification was fetched and found not passed.
class ReceiveOrderInfoSettingsModel : public BaseModel {
    Q_OBJECT
public:
    ReceiveOrderInfoSettingsModel(UserService &service, std::shared_ptr<CompanySelectModel> companies);

    const std::optional<QJsonObject> &certification() const { return certification_; }
    // The fetched certification's status code; empty before the first load.
    QString certificationStatus() const;
    // True until a load finds the certification not passed.
    bool certified() const { return certified_; }
    bool shows() const;

    // Fetches the certification when an organization is selected; a failure changes nothing.
    QCoro::Task<> load();

private:
    UserService &service_;
    std::shared_ptr<CompanySelectModel> companies_;
    std::optional<QJsonObject> certification_;
    bool certified_ = true;
};
