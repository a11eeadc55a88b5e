#pragma once

#include "model/entity/organization/organization_item.h"

#include <QWidget>

#include <qcoro/qcorotask.h>

class AddressService;
class OpenService;
class OrganizationSearchList;

// The address book's panel "加入机构": the organization search on a white card, each hit with
// "申请加入". An application runs under the loading overlay; while one runs, further clicks wait.
class JoinCompanyPage : public QWidget {
    Q_OBJECT
public:
    JoinCompanyPage(AddressService &addresses, OpenService &open, QWidget *parent = nullptr);

    OrganizationSearchList *search() const { return search_; }

private:
    QCoro::Task<> apply(OrganizationItem organization);
    // Closes the page holding the panel when its stack can close it (in the address book there is none).
    void closeHoldingPage();

    AddressService &addresses_;
    OrganizationSearchList *search_;
    bool applying_ = false;
};
