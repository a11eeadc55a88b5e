/*
 * Keeps the fixed bank list and the cards users bind, each card stored as one whole JSON record
 * beside the few columns it is searched by. createSchema creates both tables and then fills the
 * bank list with INSERT OR IGNORE, so a database made before banks existed gets them and one that
 * has them keeps its rows. Cards get a seq one past the largest and an id derived from it. The
 * seed builds records with card() and stores them through insert, adding an organization card only
 * when OrganizationStore reports a company for the demo user.
 */
#include "storage/bank_card_store.h"

#include "demo_seed.h"
#include "storage/dev_database.h"
#include "storage/organization_store.h"

#include <QSqlQuery>

#include <utility>

namespace {

// A card's id is this base plus its seq, so the first stored card (seq 1) gets the id text
// "4400000000000000001"; the sum stays within qint64.
constexpr qint64 firstCardId = 4400000000000000000;

// Banks by the short codes payment networks know them by.
const QList<std::pair<const char *, const char *>> &bankList() {
    // Built once on first call; a bank's position in this list becomes its seq column, so banks()
    // answers in this order.
    static const QList<std::pair<const char *, const char *>> banks{
        {"ICBC", "中国工商银行"},      {"ABC", "中国农业银行"},  {"BOC", "中国银行"},
        {"CCB", "中国建设银行"},       {"BOCOM", "交通银行"},    {"PSBC", "中国邮政储蓄银行"},
        {"CMB", "招商银行"},           {"CITIC", "中信银行"},    {"CEB", "中国光大银行"},
        {"HXB", "华夏银行"},           {"CMBC", "中国民生银行"}, {"CGB", "广发银行"},
        {"PAB", "平安银行"},           {"CIB", "兴业银行"},      {"SPDB", "上海浦东发展银行"},
        {"EGB", "恒丰银行"},           {"CZB", "浙商银行"},      {"CBHB", "渤海银行"},
        {"BOB", "北京银行"},           {"BOS", "上海银行"},      {"JSB", "江苏银行"},
        {"NBCB", "宁波银行"},          {"HZB", "杭州银行"},      {"ZJTLCB", "浙江泰隆商业银行"},
        {"ZJRCU", "浙江农村商业银行"},
    };
    return banks;
}

QJsonObject card(const QString &userId, const char *type, const char *bankId, const char *holder, const char *number,
                 const char *branch) {
    // The name comes from the list entry whose code equals bankId exactly; the seed passes only
    // codes that are in the list.
    const QString bank = QString::fromUtf8(std::find_if(bankList().begin(), bankList().end(), [bankId](const auto &b) {
                                               return qstrcmp(b.first, bankId) == 0;
                                           })->second);
    // Every card gets the same province and city, an empty mobile and isDefault false; callers
    // change fields afterwards by inserting over them.
    return QJsonObject{{QStringLiteral("type"), QString::fromLatin1(type)},
                       {QStringLiteral("employeeId"), userId},
                       {QStringLiteral("bankAccountName"), QString::fromUtf8(holder)},
                       {QStringLiteral("bankId"), QString::fromLatin1(bankId)},
                       {QStringLiteral("bankName"), bank},
                       {QStringLiteral("openBank"), QString::fromUtf8(branch)},
                       {QStringLiteral("bankCardNo"), QString::fromLatin1(number)},
                       {QStringLiteral("province"), QStringLiteral("浙江省")},
                       {QStringLiteral("provinceId"), QStringLiteral("330000")},
                       {QStringLiteral("city"), QStringLiteral("杭州市")},
                       {QStringLiteral("cityId"), QStringLiteral("330100")},
                       {QStringLiteral("mobile"), QString()},
                       {QStringLiteral("isDefault"), false}};
}

}  // namespace

BankCardStore::BankCardStore(DevDatabase &database, const OrganizationStore &organizations)
    : AreaStore(database), organizations_(organizations) {}

QStringList BankCardStore::schema() const {
    return {
        QStringLiteral("CREATE TABLE IF NOT EXISTS banks (code_id TEXT PRIMARY KEY, seq INTEGER NOT NULL,"
                       " name TEXT NOT NULL)"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS bank_cards (id TEXT PRIMARY KEY, seq INTEGER UNIQUE NOT NULL,"
                       " employee_id TEXT NOT NULL, card_no TEXT NOT NULL, record TEXT NOT NULL)"),
    };
}

// Banks are inserted only after the tables exist; when table creation fails, the bank list is not
// touched.
bool BankCardStore::createSchema() { return AreaStore::createSchema() && insertBanks(); }

bool BankCardStore::insertBanks() {
    QSqlQuery insert = database_.query();
    // OR IGNORE leaves existing codes as they are, so running this on each schema creation adds
    // only the codes the table lacks.
    insert.prepare(QStringLiteral("INSERT OR IGNORE INTO banks (code_id, seq, name) VALUES (?, ?, ?)"));
    for (int seq = 0; seq < bankList().size(); ++seq) {
        insert.addBindValue(QString::fromLatin1(bankList().at(seq).first));
        // The list position is the sort key that banks() orders by.
        insert.addBindValue(seq);
        insert.addBindValue(QString::fromUtf8(bankList().at(seq).second));
        // The first failed row stops the loop; rows already inserted stay.
        if (!insert.exec()) {
            return false;
        }
    }
    return true;
}

// Two personal cards and one of his organization for 林清岚, one personal card for 周明远.
bool BankCardStore::seed() {
    QList<QJsonObject> cards{
        card(DemoSeed::linId, "1", "ICBC", "林清岚", "6222021202000018846", "中国工商银行杭州西湖支行"),
        card(DemoSeed::linId, "1", "CMB", "林清岚", "6214830000004521", "招商银行杭州分行营业部"),
        card(DemoSeed::zhouId, "1", "CCB", "周明远", "6217001540000337712", "中国建设银行杭州宝石支行"),
    };
    // The organization card needs OrganizationStore to already hold the demo user's companies;
    // with none, only the three personal cards are stored.
    const QJsonArray companies = organizations_.companiesOf(DemoSeed::linId);
    if (!companies.isEmpty()) {
        const QJsonObject company = companies.first().toObject();
        QJsonObject organizationCard =
            card(DemoSeed::linId, "2", "HZB", "林清岚", "3301040160000123456", "杭州银行西湖支行");
        // bankAccountName is replaced by the company name, so this type "2" card is held in the
        // organization's name rather than the person's.
        organizationCard.insert(QStringLiteral("bankAccountName"), company.value(QStringLiteral("companyName")));
        organizationCard.insert(QStringLiteral("companyId"), company.value(QStringLiteral("id")));
        organizationCard.insert(QStringLiteral("companyName"), company.value(QStringLiteral("companyName")));
        cards.append(organizationCard);
    }
    // all_of stops at the first insert that answers an empty id, so later cards are not stored and
    // seed answers false.
    return std::all_of(cards.begin(), cards.end(), [this](const QJsonObject &card) { return !insert(card).isEmpty(); });
}

QJsonArray BankCardStore::banks() const {
    QSqlQuery query = database_.query();
    QJsonArray banks;
    // A failed query answers an empty array, the same as an empty table.
    if (query.exec(QStringLiteral("SELECT code_id, name FROM banks ORDER BY seq"))) {
        while (query.next()) {
            banks.append(QJsonObject{{QStringLiteral("bankCodeId"), query.value(0).toString()},
                                     {QStringLiteral("bankName"), query.value(1).toString()}});
        }
    }
    return banks;
}

std::optional<QString> BankCardStore::bankName(const QString &bankCodeId) const {
    QSqlQuery query = database_.query();
    query.prepare(QStringLiteral("SELECT name FROM banks WHERE code_id = ?"));
    query.addBindValue(bankCodeId);
    // No value both for an unknown code and for a failed query.
    if (!query.exec() || !query.next()) {
        return std::nullopt;
    }
    return query.value(0).toString();
}

QJsonArray BankCardStore::cardsOf(const QString &userId) const {
    QSqlQuery query = database_.query();
    // seq only grows, so ordering by it gives the order the cards were bound in.
    query.prepare(QStringLiteral("SELECT record FROM bank_cards WHERE employee_id = ? ORDER BY seq"));
    query.addBindValue(userId);
    QJsonArray cards;
    if (query.exec()) {
        while (query.next()) {
            cards.append(DevDatabase::recordOf(query.value(0)));
        }
    }
    return cards;
}

std::optional<QJsonObject> BankCardStore::byId(const QString &id) const {
    QSqlQuery query = database_.query();
    query.prepare(QStringLiteral("SELECT record FROM bank_cards WHERE id = ?"));
    query.addBindValue(id);
    return DevDatabase::firstRecord(query);
}

bool BankCardStore::hasCardNumber(const QString &userId, const QString &cardNo) const {
    QSqlQuery query = database_.query();
    query.prepare(QStringLiteral("SELECT 1 FROM bank_cards WHERE employee_id = ? AND card_no = ?"));
    query.addBindValue(userId);
    query.addBindValue(cardNo);
    // True only when the query ran and found a row, so a failed query reads as no such card.
    return query.exec() && query.next();
}

QString BankCardStore::insert(QJsonObject card) {
    QSqlQuery last = database_.query();
    // COALESCE makes an empty table answer 0, so the first card gets seq 1; a failed read answers
    // an empty id and stores nothing.
    if (!last.exec(QStringLiteral("SELECT COALESCE(MAX(seq), 0) FROM bank_cards")) || !last.next()) {
        return QString();
    }
    const qint64 seq = last.value(0).toLongLong() + 1;
    const QString id = QString::number(firstCardId + seq);
    // The id is written into the record as well, so the JSON read back carries it.
    card.insert(QStringLiteral("id"), id);
    QSqlQuery query = database_.query();
    query.prepare(
        QStringLiteral("INSERT INTO bank_cards (id, seq, employee_id, card_no, record) VALUES (?, ?, ?, ?, ?)"));
    query.addBindValue(id);
    query.addBindValue(seq);
    // employeeId and bankCardNo get their own columns for cardsOf and hasCardNumber, while the
    // whole record goes into the record column.
    query.addBindValue(card.value(QStringLiteral("employeeId")).toString());
    query.addBindValue(card.value(QStringLiteral("bankCardNo")).toString());
    query.addBindValue(DevDatabase::compact(card));
    return query.exec() ? id : QString();
}

bool BankCardStore::remove(const QString &id) {
    QSqlQuery query = database_.query();
    query.prepare(QStringLiteral("DELETE FROM bank_cards WHERE id = ?"));
    query.addBindValue(id);
    // An unknown id deletes nothing and answers false.
    return query.exec() && query.numRowsAffected() == 1;
}

void BankCardStore::removeAllOf(const QString &userId) {
    QSqlQuery query = database_.query();
    query.prepare(QStringLiteral("DELETE FROM bank_cards WHERE employee_id = ?"));
    query.addBindValue(userId);
    // The result is not checked; a user with no cards simply deletes nothing.
    query.exec();
}
