/*
 * Decides whether the case area shows the certification prompt from the selected organization and
 * the fetched certification. load fills certification_ and certified_, then notifies listeners,
 * and shows reads both. The model must be owned by a shared_ptr because each coroutine takes
 * shared_from_this to stay alive across its awaits.
 */
#include "view_model/profile/receive_order_info_settings_model.h"

#include "model/entity/profile/certification_status.h"
#include "net/service/user_service.h"
#include "view_model/organization/company_select_model.h"

ReceiveOrderInfoSettingsModel::ReceiveOrderInfoSettingsModel(UserService &service,
                                                             std::shared_ptr<CompanySelectModel> companies)
    : service_(service), companies_(std::move(companies)) {}

QString ReceiveOrderInfoSettingsModel::certificationStatus() const {
    return certification_ ? certification_->value(QStringLiteral("status")).toString() : QString();
}

// certified_ starts true, so the prompt stays hidden until a load has found a status other than
// succeed.
bool ReceiveOrderInfoSettingsModel::shows() const { return companies_->selectedCompany() && !certified_; }

QCoro::Task<> ReceiveOrderInfoSettingsModel::load() {
    auto keepAlive = shared_from_this();
    // Without a selected organization nothing is fetched and the previous result is kept.
    if (!companies_->selectedCompany()) {
        co_return;
    }
    try {
        const QJsonValue fetched = co_await service_.getCertification();
        certification_ = fetched.toObject();
        // Only succeed counts as passed; an empty or unrecognised status leaves the prompt
        // showing.
        certified_ = certificationStatusOf(certificationStatus()) == CertificationStatus::succeed;
        notifyListeners();
    } catch (...) {
        // The prompt stays as it was; it loads again when the case area is shown.
    }
}
