#pragma once

#include "model/entity/case/case_status.h"
#include "ui/pages/case/case_columns.h"
#include "view_model/case/case_services.h"

#include <QWidget>

#include <functional>
#include <memory>

class CaseTableModel;
class CaseTableView;
class CompanySelectModel;
class ExternalMediationListModel;
class QHBoxLayout;
class QLabel;
class QPushButton;
class RefreshListView;

// The cases of one group: "全部(total)" with "筛选", the table with pull to refresh and paging, and
// a floating bar with the group's batch actions while cases are ticked.
class ExternalMediateListPage : public QWidget {
    Q_OBJECT
public:
    ExternalMediateListPage(CaseStatus status, std::function<void()> goToNextTab,
                            std::shared_ptr<CompanySelectModel> companies, CaseServices services,
                            QWidget *parent = nullptr);

    std::shared_ptr<ExternalMediationListModel> model() const { return model_; }
    CaseTableView *table() const { return table_; }
    QLabel *totalLabel() const { return total_; }
    QPushButton *filterButton() const { return filter_; }
    QWidget *bar() const { return bar_; }
    // The bar's buttons by their text.
    QPushButton *barButton(const QString &text) const;

    // Reloads the first page, as the case area does on every rebuild; a failure shows its message.
    void reload();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *createHeader();
    QWidget *createBar();
    void refreshBar();
    void placeBar();
    void refreshTotal();
    void openFilter();
    void onAction(int row, CaseRowAction action);
    void takeOne(int row);
    void takeSelection();
    void giveBack();
    void handOn();
    void afterTake();

    CaseStatus status_;
    std::function<void()> goToNextTab_;
    std::shared_ptr<CompanySelectModel> companies_;
    CaseServices services_;
    std::shared_ptr<ExternalMediationListModel> model_;
    CaseTableModel *rows_;
    CaseTableView *table_;
    RefreshListView *list_;
    QLabel *total_ = nullptr;
    QPushButton *filter_ = nullptr;
    QWidget *bar_ = nullptr;
    QHBoxLayout *barLayout_ = nullptr;
};
