#pragma once

#include "storage/case_review_store.h"
#include "storage/case_store.h"
#include "storage/contact_store.h"
#include "storage/file_store.h"
#include "storage/message_store.h"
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

    SessionStore sessions;
    OrganizationStore organizations;
    MessageStore messages;
    VersionStore versions;
    FileStore files;
    CaseStore cases;
    CaseReviewStore caseReviews;
    ContactStore contacts;

private:
    QList<AreaStore *> areas();
    bool createSchemas();
    bool seed();

    DevDatabase &database_;
};
