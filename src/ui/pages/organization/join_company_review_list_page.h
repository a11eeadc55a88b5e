#pragma once

#include <QWidget>

#include <functional>
#include <memory>

class AddressService;
class CardGridView;
class CompanyApplyModel;
class OverlayDialog;
class RefreshListView;

// The address book's panel "申请历史": the user's creation requests and join applications as tiles
// in as many columns as whole 275-wide tiles fit. A tile opens its result in the side window
// "申请结果"; the history reloads when that window closes.
class JoinCompanyReviewListPage : public QWidget {
    Q_OBJECT
public:
    explicit JoinCompanyReviewListPage(AddressService &service, QWidget *parent = nullptr);

    std::shared_ptr<CompanyApplyModel> model() const { return model_; }
    CardGridView *grid() const { return grid_; }
    RefreshListView *list() const { return list_; }

    // Opens the entry's result; answers the window (none for a row that does not exist).
    OverlayDialog *openEntry(int row);

private:
    // The result of a creation request comes with the creation form; until then the window says so.
    OverlayDialog *openCreationRequest();
    std::function<void()> reloadAfterWindow() const;

    AddressService &service_;
    std::shared_ptr<CompanyApplyModel> model_;
    CardGridView *grid_;
    RefreshListView *list_;
};
