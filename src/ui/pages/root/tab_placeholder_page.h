#pragma once

#include <QWidget>

#include <memory>

class CompanySelectModel;

// An area of the frame until its own page exists: its title and, where the area works for
// an organization, the organization chip that opens the organization menu.
class TabPlaceholderPage : public QWidget {
    Q_OBJECT
public:
    TabPlaceholderPage(const QString &title, std::shared_ptr<CompanySelectModel> companies, QWidget *parent = nullptr);

private:
    std::shared_ptr<CompanySelectModel> companies_;
};
