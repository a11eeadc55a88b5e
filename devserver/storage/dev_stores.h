#pragma once

#include "storage/application_store.h"
#include "storage/bank_card_store.h"
#include "storage/bill_store.h"
#include "storage/case_review_store.h"
#include "storage/case_store.h"
#include "storage/contact_store.h"
#include "storage/device_store.h"
#include "storage/file_store.h"
#include "storage/information_store.h"
#include "storage/message_store.h"
#include "storage/mobile_check_store.h"
#include "storage/organization_store.h"
#include "storage/session_store.h"
#include "storage/version_store.h"

#include <QList>
#include <QString>

class DevDatabase;

// The store of every area over one open database.
class DevStores {
public:
    explicit DevStores(DevDatabase &database);

    // Creates every area's tables and, in a new database, the demo data.
    bool prepare(QString *problem);
    // For work that spans several stores in one transaction.
    DevDatabase &database() { return database_; }

    SessionStore sessions;
    OrganizationStore organizations;
    ApplicationStore applications;
    MessageStore messages;
    VersionStore versions;
    FileStore files;
    InformationStore information;
    CaseStore cases;
    CaseReviewStore caseReviews;
    ContactStore contacts;
    // The personal area's: after the cases and organizations, whose records their seed reads.
    BillStore bills;
    BankCardStore bankCards;
    DeviceStore devices;
    MobileCheckStore mobileChecks;

private:
    QList<AreaStore *> areas();
    bool createSchemas();
    bool seed();

    DevDatabase &database_;
};
