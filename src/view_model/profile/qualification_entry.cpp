/*
 * Picks where the qualification flow starts: any certification status other than unKnown opens the
 * status page, and only then does the real-name result choose between the form and the
 * identity-card step.
 */
#include "view_model/profile/qualification_entry.h"

#include "model/entity/profile/certification_status.h"
#include "model/entity/profile/real_name_status.h"

QualificationEntry qualificationEntryFor(const QString &certificationStatus, const QString &isRealNameAuthentication) {
    if (certificationStatusOf(certificationStatus) != CertificationStatus::unKnown) {
        return QualificationEntry::statusPage;
    }
    return isRealNamePassed(isRealNameAuthentication) ? QualificationEntry::qualificationForm
                                                      : QualificationEntry::idCardStep;
}
