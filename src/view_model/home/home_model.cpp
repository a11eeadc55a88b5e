#include "view_model/home/home_model.h"

#include "net/service/app_version_service.h"
#include "net/service/case_service.h"
#include "net/service/information_service.h"
#include "net/service/message_service.h"
#include "net/service/system_service.h"
#include "util/platform_utils.h"
#include "view_model/organization/company_select_model.h"
#include "view_model/view_state/error_classifier.h"

#include <QDebug>

HomeModel::HomeModel(std::shared_ptr<CompanySelectModel> companies, Services services)
    : companies_(std::move(companies)), services_(services) {}

QCoro::Task<> HomeModel::loadNotice() {
    auto keepAlive = shared_from_this();
    if (!noticesLoaded_) {
        setBusy();
    }
    try {
        QList<MessageInfo> page = co_await services_.messages.getMessages(1, noticePageSize);
        page.resize(qMin(page.size(), qsizetype(noticePageSize)));  // a server that sends more is cut short
        notices_ = page;
        noticesLoaded_ = true;
        setIdle();
    } catch (...) {
        setError(std::current_exception());
        if (noticesLoaded_) {
            showErrorMessage();
        }
    }
}

QCoro::Task<> HomeModel::initData() {
    auto keepAlive = shared_from_this();
    co_await loadNotice();
    if (disposed()) {
        co_return;
    }
    const std::optional<Company> &selected = companies_->selectedCompany();
    forgetOtherFigures(selected ? std::optional(selected->id) : std::nullopt);
    if (selected) {
        loadPerformance(selected->id);
    }
    loadInformation();
    loadBanner();
}

QCoro::Task<> HomeModel::reload() {
    auto keepAlive = shared_from_this();
    co_await companies_->loadData();
    if (disposed()) {
        co_return;
    }
    co_await initData();
}

void HomeModel::forgetOtherFigures(const std::optional<QString> &selectedId) {
    if (performance_ && selectedId != std::optional(performanceCompanyId_)) {
        performance_.reset();
        performanceCompanyId_.clear();
        notifyListeners();
    }
}

QCoro::Task<> HomeModel::loadPerformance(QString companyId) {
    auto keepAlive = shared_from_this();
    const int mine = ++performanceGeneration_;  // an earlier request's answer is ignored from now on
    try {
        const MediationPerformanceInfo info = co_await services_.cases.getMediationPerformance(companyId);
        const std::optional<Company> &selected = companies_->selectedCompany();
        if (mine != performanceGeneration_ || !selected || selected->id != companyId) {
            co_return;
        }
        performance_ = info;
        performanceCompanyId_ = companyId;
        notifyListeners();
    } catch (...) {
        qDebug().noquote() << ErrorClassifier::describe(std::current_exception());
    }
}

QCoro::Task<> HomeModel::loadBanner() {
    auto keepAlive = shared_from_this();
    try {
        const QList<CooperationScrollPanel> panels = co_await services_.system.cooperationScrollPanel();
        banner_ = panels;
        notifyListeners();
    } catch (...) {
        qDebug().noquote() << ErrorClassifier::describe(std::current_exception());
    }
}

QCoro::Task<> HomeModel::loadInformation() {
    auto keepAlive = shared_from_this();
    const int mine = ++informationGeneration_;  // an earlier request's answer is ignored from now on
    try {
        const QList<InformationInfo> articles =
            co_await services_.information.getInformationList(1, informationPageSize, std::nullopt);
        if (mine != informationGeneration_) {
            co_return;
        }
        information_ = articles;
        notifyListeners();
    } catch (...) {
        qDebug().noquote() << ErrorClassifier::describe(std::current_exception());
    }
}

QCoro::Task<std::optional<AppRemoteVersionInfo>> HomeModel::checkNewVersion() {
    auto keepAlive = shared_from_this();
    std::optional<AppRemoteVersionInfo> found;
    try {
        const AppRemoteVersionInfo info = co_await services_.versions.checkAppVersion(
            AppVersionService::optSystem(), PlatformUtils::getAppBundleId(), PlatformUtils::getAppBuildVersion());
        if (info.newVersionAvailable() && !disposed()) {
            found = info;
        }
    } catch (...) {
        qDebug().noquote() << ErrorClassifier::describe(std::current_exception());
    }
    co_return found;
}
