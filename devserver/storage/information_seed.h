#pragma once

#include "storage/information_store.h"

#include <QList>

// The invented Chinese demo articles of a debt-mediation platform, oldest first: recommended news
// (policy, practice, the platform's organizations) from August to mid-December 2026, and the
// platform's notices (training, maintenance, rules). Covers are the demo covers of the file store
// or none; the newest recommended article shows a picture by a relative address (signed in), one
// by an absolute address (open to anybody) and a link to an outside site. Likes come from the demo
// applicants, with 林清岚 liking and having read some.
class InformationSeed {
public:
    static QList<InformationStore::Article> articles();
};
