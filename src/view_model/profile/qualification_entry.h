#pragma once

#include <QString>

// Where the qualification flow starts, by the certification's status code and the real-name code.
enum class QualificationEntry {
    qualificationForm,  // not certified, real name passed
    idCardStep,         // not certified, real name not passed: the identity card first
    statusPage,         // pending, certified or failed
};

QualificationEntry qualificationEntryFor(const QString &certificationStatus, const QString &isRealNameAuthentication);
