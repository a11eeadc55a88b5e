#pragma once

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QSet>
#include <QSqlQuery>
#include <QString>
#include <QStringList>

#include <optional>

class DevDatabase;

// The invented Chinese demo cases: for the demo mediation committee (西湖调委会) some 1,200 cases over
// the four groups, several debtors each with contacts, creditors with projects and subsidy rules,
// agreements (one payment or instalments) with repayments and their proofs, and updates in every
// review state; a law firm (澄岚律所) with a smaller, different set, and cases offered to both.
// The same fixed seed gives the same data every time. Records are written as JSON text directly and
// go in through prepared statements inside the caller's transaction, so that a reseed stays fast.
class CaseSeed {
public:
    // Fresh cases for tests and demos: invented like the demo cases, with new debtors (identity-card
    // numbers not seen before, no contacts yet) and a creditor whose project names both parties, but
    // no agreement, mediation record or update.
    struct Fresh {
        QString companyId;
        int group = 0;       // CaseStore::Group
        QString mediatorId;  // who works a case that is not waiting; empty while it waits
        QString mediatorName;
        int count = 1;
        qint64 delegationFen = 0;  // 0: an invented amount
        QString now;               // "yyyy-MM-dd HH:mm:ss", the time of a reclaimed case
        QDate deadline;            // the reclaim deadline ("delegationEndTime")
    };
    struct Added {
        QString caseId;
        QString caseNo;
        QString debtorIdCard;
    };

    explicit CaseSeed(DevDatabase &database);
    bool run();
    // Adds the cases after the last one, inside the caller's transaction; none when a write failed.
    std::optional<QList<Added>> add(const Fresh &fresh);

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
    // A debtor whose identity-card number is not in the database yet.
    std::optional<Debtor> unknownDebtor(const Draft &draft);
    bool addCase(const Fresh &fresh, Added *added);
    void drawWork(Draft &draft);
    void drawAgreement(Draft &draft, bool settled);
    void drawRepayments(Draft &draft, bool settled);
    void drawOpenUpdate(Draft &draft);
    QByteArray agreementText(const Draft &draft);
    QByteArray caseRecord(const Draft &draft);
    bool writeCase(const Draft &draft, const QStringList &offeredTo);
    bool writeDebtor(const Debtor &debtor, bool fresh, const QString &companyId);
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
    QSqlQuery findDebtor_;
};
