#pragma once

#include "model/entity/home/cooperation_scroll_panel.h"
#include "model/entity/home/information_info.h"
#include "model/entity/home/mediation_performance_info.h"
#include "model/entity/message/message_info.h"
#include "model/entity/session/app_remote_version_info.h"
#include "view_model/base/base_model.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

class AppVersionService;
class CaseService;
class CompanySelectModel;
class InformationService;
class MessageService;
class SystemService;

// The home page: the latest notices, the selected organization's figures and the banner.
class HomeModel : public BaseModel {
    Q_OBJECT
public:
    struct Services {
        MessageService &messages;
        CaseService &cases;
        SystemService &system;
        AppVersionService &versions;
        InformationService &information;
    };

    HomeModel(std::shared_ptr<CompanySelectModel> companies, Services services);

    static constexpr int noticePageSize = 5;
    static constexpr int informationPageSize = 10;

    const QList<MessageInfo> &notices() const { return notices_; }
    bool noticesLoaded() const { return noticesLoaded_; }
    const std::optional<MediationPerformanceInfo> &performance() const { return performance_; }
    const QList<CooperationScrollPanel> &banner() const { return banner_; }
    // The first page of the recommended news.
    const QList<InformationInfo> &information() const { return information_; }
    CompanySelectModel &companies() const { return *companies_; }

    // The latest notices; busy only until they were loaded once.
    QCoro::Task<> loadNotice();
    // The notices, then (without waiting) the figures of the selected organization, the news and the
    // banner.
    QCoro::Task<> initData();
    // The organizations from the server, then initData().
    QCoro::Task<> reload();
    // The remote version information when a newer version than this one exists.
    QCoro::Task<std::optional<AppRemoteVersionInfo>> checkNewVersion();
    // The organization's figures; applied only when it is still the selected one and no later load
    // started. A failure leaves the figures as they were.
    QCoro::Task<> loadPerformance(QString companyId);

    // The first page of the recommended news. A failure leaves the news as they were.
    QCoro::Task<> loadInformation();

private:
    QCoro::Task<> loadBanner();
    // Figures that belong to another organization than the selected one are dropped.
    void forgetOtherFigures(const std::optional<QString> &selectedId);

    std::shared_ptr<CompanySelectModel> companies_;
    Services services_;
    QList<MessageInfo> notices_;
    bool noticesLoaded_ = false;
    std::optional<MediationPerformanceInfo> performance_;
    QString performanceCompanyId_;
    int performanceGeneration_ = 0;
    QList<CooperationScrollPanel> banner_;
    QList<InformationInfo> information_;
    int informationGeneration_ = 0;
};
