#pragma once

#include "model/entity/organization/organization_item.h"

#include <QWidget>

#include <memory>

class AddressService;
class CommonSearchView;
class OpenService;
class OrganizationRowDelegate;
class RefreshListView;
class SearchOrganizationModel;

// The search for organizations by name or id shared by the join panel and the search page: the
// search box over a pull-to-refresh list of the hits. Submitting the box searches from page 1; a pull
// repeats the search with the box's text; before a search, and for an empty text, the no-result view.
class OrganizationSearchList : public QWidget {
    Q_OBJECT
public:
    struct Settings {
        bool signedIn = true;
        bool withApplyButton = false;  // the rows' "申请加入"
        QString idLabel = QStringLiteral("机构ID：");
    };

    OrganizationSearchList(AddressService &addresses, OpenService &open, const Settings &settings,
                           QWidget *parent = nullptr);

    std::shared_ptr<SearchOrganizationModel> model() const { return model_; }
    CommonSearchView *searchView() const { return searchView_; }
    RefreshListView *list() const { return list_; }
    OrganizationRowDelegate *delegate() const { return delegate_; }

    // Page 1 of the search for the box's text, behind the busy view.
    void search();

Q_SIGNALS:
    // A row was tapped (or Enter pressed on it), or its button applied.
    void organizationChosen(const OrganizationItem &organization);
    void applyRequested(const OrganizationItem &organization);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void emitForRow(int row, bool apply);
    QString searchText() const;

    std::shared_ptr<SearchOrganizationModel> model_;
    CommonSearchView *searchView_;
    RefreshListView *list_;
    OrganizationRowDelegate *delegate_;
    bool withApplyButton_;
};
