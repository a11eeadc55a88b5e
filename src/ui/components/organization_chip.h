#pragma once

#include <QPushButton>

#include <memory>

class CompanySelectModel;

// The selected organization's name ("请先加入机构" without one) in a rounded chip; a click opens
// the organization menu below it.
class OrganizationChip : public QPushButton {
    Q_OBJECT
public:
    explicit OrganizationChip(std::shared_ptr<CompanySelectModel> companies, QWidget *parent = nullptr);

private:
    void showSelection();

    std::shared_ptr<CompanySelectModel> companies_;
};
