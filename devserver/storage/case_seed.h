#pragma once

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QSqlQuery>
#include <QString>
#include <QStringList>

class DevDatabase;

// The invented Chinese demo cases: for the demo mediation committee (c2001) some 1,200 cases over
// the four groups, several debtors each with contacts, creditors with projects and subsidy rules,
// agreements (one payment or instalments) with repayments and their proofs, and updates in every
// review state; a law firm (c2002) with a smaller, different set, and cases offered to both.
// The same fixed seed gives the same data every time. Records are written as JSON text directly and
// go in through prepared statements inside the caller's transaction, so that a reseed stays fast.
class CaseSeed {
public:
    explicit CaseSeed(DevDatabase &database);
    bool run();

private:
    struct Plan;
    struct Draft;
    struct Debtor {
        QString idCard;
        QString name;
        QByteArray json;
    };

    bool prepareStatements();
    bool seedProjects();
    bool seedCompany(const Plan &plan);
    bool seedCase(const Plan &plan, int group, const QStringList &offeredTo);
    void drawDebtors(Draft &draft);
    Debtor newDebtor(const Draft &draft);
    void drawWork(Draft &draft);
    void drawAgreement(Draft &draft, bool settled);
    void drawRepayments(Draft &draft, bool settled);
    void drawOpenUpdate(Draft &draft);
    QByteArray agreementText(const Draft &draft);
    QByteArray caseRecord(const Draft &draft);
    bool writeCase(const Draft &draft, const QStringList &offeredTo);
    bool writeDebtor(const Debtor &debtor, const QString &companyId);
    bool writeReviews(const Draft &draft);

    quint64 next();
    int below(int bound);
    QString pick(const char *const *texts, int count);

    DevDatabase &database_;
    quint64 state_;
    qint64 caseSeq_ = 0;
    qint64 reviewSeq_ = 0;
    qint64 contactSeq_ = 0;
    qint64 personSeq_ = 0;
    QList<Debtor> seededDebtors_;
    QSet<QString> seededIdCards_;
    QSqlQuery insertCase_;
    QSqlQuery insertOffer_;
    QSqlQuery insertDebtor_;
    QSqlQuery insertProject_;
    QSqlQuery insertReview_;
    QSqlQuery insertContact_;
};
