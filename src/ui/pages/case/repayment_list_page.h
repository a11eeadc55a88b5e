#pragma once

#include "model/entity/case/repayment_info.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

#include <qcoro/qcorotask.h>

class CardGridView;
class CaseService;
class CommonSearchView;
class CompanySelectModel;
class CountedFilterToolbar;
class OverlayDialog;
class QPushButton;
class RefreshListView;
class RepaymentListModel;
template <typename T>
class ListRowModel;

// The repayments of the selected organization (the case area's "还款"): the state filter and a
// search box in the top row, "导出" to save every repayment of the filter as CSV (the pages not
// loaded yet are loaded first), and the cards in a grid with pull to refresh and paging. A card opens its case's bill
// in the side window "还款单". The case area hands in its search text (the box starts with it) and is told when pulling
// down clears the text.
class RepaymentListPage : public QWidget {
    Q_OBJECT
public:
    RepaymentListPage(std::function<QString()> searchText, std::function<void()> clearSearch,
                      std::shared_ptr<CompanySelectModel> companies, CaseService &service, QWidget *parent = nullptr);
    ~RepaymentListPage() override;

    std::shared_ptr<RepaymentListModel> model() const { return model_; }
    CountedFilterToolbar *toolbar() const { return toolbar_; }
    CommonSearchView *searchBox() const { return search_; }
    CardGridView *grid() const { return grid_; }
    RefreshListView *list() const { return list_; }
    QPushButton *exportButton() const { return export_; }
    // The side window of the bill opened last, while it is open.
    OverlayDialog *billWindow() const;

    // Reloads page 1 with the box's text, as the case area does on every rebuild; a failure shows its message.
    void reload();
    // Filters by the state of the toolbar's key (all for the first) and reloads page 1 without the box's text.
    void chooseStatus(int key);
    void openBill(int row);
    // Saves every repayment of the current filter to a CSV file chosen in the save dialog, after
    // loading the pages still missing; says how many were written. Offered only while the list
    // shows a whole, current answer (no load running, none failed).
    QCoro::Task<> exportCsv();

private:
    QWidget *createTopRow();
    QString searchText() const;
    void pullDown();
    void showCondition();
    void updateExportButton();

    std::function<QString()> caseAreaSearchText_;
    std::function<void()> clearSearch_;
    std::shared_ptr<CompanySelectModel> companies_;
    CaseService &service_;
    std::shared_ptr<RepaymentListModel> model_;
    ListRowModel<RepaymentInfo> *rows_;
    CountedFilterToolbar *toolbar_ = nullptr;
    CommonSearchView *search_ = nullptr;
    QPushButton *export_ = nullptr;
    CardGridView *grid_;
    RefreshListView *list_;
    QPointer<OverlayDialog> bill_;
    bool exporting_ = false;
};
