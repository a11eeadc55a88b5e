#pragma once

#include <QWidget>

class AddressService;
class OpenService;
class OrganizationSearchList;

// "机构查询" (route "organization"): the organization search as a page of its own. Tapping a hit
// closes the page with the organization's id; going back closes it without a value. Without a
// signed-in user (during registration) it searches through the open service.
class OrganSearchPage : public QWidget {
    Q_OBJECT
public:
    OrganSearchPage(AddressService &addresses, OpenService &open, bool signedIn, QWidget *parent = nullptr);

    OrganizationSearchList *search() const { return search_; }

protected:
    // A tap outside the search box takes the focus from it.
    void mousePressEvent(QMouseEvent *event) override;

private:
    OrganizationSearchList *search_;
};
