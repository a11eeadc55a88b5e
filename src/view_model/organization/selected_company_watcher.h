#pragma once

#include "model/entity/organization/company.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>

class CompanySelectModel;

// Calls back when another organization becomes the selected one, or the user's role in it changes:
// what a list of the organization shows depends on both. Other notifications of the organization
// model (the list reloaded, the same selection again) pass without a call.
class SelectedCompanyWatcher : public QObject {
    Q_OBJECT
public:
    SelectedCompanyWatcher(std::shared_ptr<CompanySelectModel> companies, std::function<void()> onChange,
                           QObject *parent);

private:
    static QString keyOf(const std::optional<Company> &company);
    void check();

    std::weak_ptr<CompanySelectModel> companies_;
    std::function<void()> onChange_;
    QString key_;
};
