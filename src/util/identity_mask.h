#pragma once

#include <QString>

// How identity data is shown outside the one place that shows it whole: mobile numbers, identity-card
// numbers and bank-card numbers with their middle hidden.
class IdentityMask {
public:
    // The first run of four digits from the fourth character on becomes "****" (an 11-digit number
    // keeps its first three and last four digits). A number already holding "*", or without such a
    // run, stays as it is.
    static QString mobile(const QString &number);
    // The first four and the last four characters, each one between them as "*"; eight characters
    // or fewer stay as they are.
    static QString idCard(const QString &number);
    // "**** **** **** " and the last four characters (the whole number when it has four or fewer).
    static QString bankCard(const QString &number);
};
