#pragma once

#include <QPushButton>

#include <functional>
#include <memory>

class CompanySelectModel;

// The selected organization's name ("请先加入机构" without one) in a rounded chip with a right arrow;
// a click opens the organization menu below it.
class OrganizationChip : public QPushButton {
    Q_OBJECT
public:
    explicit OrganizationChip(std::shared_ptr<CompanySelectModel> companies, QWidget *parent = nullptr);

    // While the user belongs to no organization, a click runs this instead of opening the empty menu.
    void setActionWithoutOrganizations(std::function<void()> action);

private:
    void showSelection();
    void onClicked();

    std::shared_ptr<CompanySelectModel> companies_;
    std::function<void()> actionWithoutOrganizations_;
};
