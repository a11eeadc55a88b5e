/*
 * Keeps the published articles in SQLite together with per-user likes, per-user read marks and the
 * PNG pictures their bodies show. Seeding stores the body pictures first and then each seeded
 * article. insert gives each article the next numeric id and adds its marks. Reads add filters and
 * ordering to one shared column list and turn each row into the client's object with that user's
 * isLike and isRead. Likes and reads are rows keyed by article and user, so repeating either
 * collapses to one row. The read count is a column that markRead raises on every call.
 */
#include "storage/information_store.h"

#include "demo_article_pictures.h"
#include "paging.h"
#include "storage/dev_database.h"
#include "storage/information_seed.h"

#include <QSqlQuery>

#include <algorithm>

namespace {

// Article ids are numbers written as text, like the backend's.
constexpr qint64 articleIdsBefore = 8100000000;

// The columns of an article as the client reads it; the user's id is bound twice.
const QString articleColumns = QStringLiteral(
    "SELECT a.id, a.type, a.title, a.content, a.reade_num,"
    " (SELECT COUNT(*) FROM article_likes l WHERE l.article_id = a.id), a.img_url,"
    " EXISTS (SELECT 1 FROM article_likes l WHERE l.article_id = a.id AND l.user_id = ?),"
    " EXISTS (SELECT 1 FROM article_reads r WHERE r.article_id = a.id AND r.user_id = ?), a.create_time"
    " FROM articles a");

// The column indexes must follow the order of articleColumns: id, type, title, content, read
// count, like count, cover, isLike, isRead, time.
QJsonObject articleOf(const QSqlQuery &query) {
    return QJsonObject{
        {QStringLiteral("id"), query.value(0).toString()},
        {QStringLiteral("type"), query.value(1).toString()},
        {QStringLiteral("title"), query.value(2).toString()},
        {QStringLiteral("content"), query.value(3).toString()},
        {QStringLiteral("readeNum"), query.value(4).toLongLong()},
        {QStringLiteral("likes"), query.value(5).toLongLong()},
        {QStringLiteral("imgUrl"), query.value(6).toString()},
        {QStringLiteral("isLike"), query.value(7).toBool()},
        {QStringLiteral("isRead"), query.value(8).toBool()},
        {QStringLiteral("createTime"), query.value(9).toString()},
    };
}

}  // namespace

// Likes and reads use a composite primary key, which lets INSERT OR IGNORE drop a repeated mark.
// The index matches the create_time order that page() sorts by.
QStringList InformationStore::schema() const {
    return {
        QStringLiteral("CREATE TABLE IF NOT EXISTS articles (id TEXT PRIMARY KEY, type TEXT NOT NULL, title TEXT NOT"
                       " NULL, content TEXT NOT NULL, img_url TEXT, reade_num INTEGER NOT NULL,"
                       " create_time TEXT NOT NULL)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS articles_by_time ON articles (create_time, id)"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS article_likes (article_id TEXT NOT NULL, user_id TEXT NOT NULL,"
                       " PRIMARY KEY (article_id, user_id))"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS article_reads (article_id TEXT NOT NULL, user_id TEXT NOT NULL,"
                       " PRIMARY KEY (article_id, user_id))"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS article_pictures (name TEXT PRIMARY KEY, png BLOB NOT NULL)"),
    };
}

// A database made before the articles existed gets them too.
bool InformationStore::createSchema() { return createSchemaSeedingAdded(QStringLiteral("articles")); }

// all_of stops at the first failure, so later pictures or articles are not inserted and seeding
// answers false. Pictures go first, so a failing picture inserts no article at all.
bool InformationStore::seed() {
    const QList<DemoArticlePictures::Picture> pictures = DemoArticlePictures::bodyPictures();
    const QList<Article> articles = InformationSeed::articles();
    return std::all_of(pictures.begin(), pictures.end(),
                       [this](const auto &picture) { return insertPicture(picture.name, picture.png); }) &&
           std::all_of(articles.begin(), articles.end(), [this](const Article &article) { return insert(article); });
}

// The next id is the largest numeric id plus one, or articleIdsBefore + 1 = 8100000001 on an empty
// table. The second article then gets "8100000002". The CAST compares ids as numbers, so "10"
// ranks above "9".
bool InformationStore::insert(const Article &article) {
    QSqlQuery last = database_.query();
    last.prepare(QStringLiteral("SELECT COALESCE(MAX(CAST(id AS INTEGER)), ?) + 1 FROM articles"));
    last.addBindValue(articleIdsBefore);
    if (!last.exec() || !last.next()) {
        return false;
    }
    // The number is turned into text, because the id column and every lookup treat ids as text.
    const QString id = last.value(0).toString();
    QSqlQuery query = database_.query();
    query.prepare(
        QStringLiteral("INSERT INTO articles (id, type, title, content, img_url, reade_num, create_time)"
                       " VALUES (?, ?, ?, ?, ?, ?, ?)"));
    // The bind order must follow the column list of the INSERT above.
    for (const QVariant &value :
         {QVariant(id), QVariant(article.type), QVariant(article.title), QVariant(article.content),
          QVariant(article.imgUrl), QVariant(article.readeNum), QVariant(article.createTime)}) {
        query.addBindValue(value);
    }
    // The article row goes first, then its likes, then its read marks; a failing step answers
    // false without going on.
    return query.exec() && insertMarks(QStringLiteral("article_likes"), id, article.likedBy) &&
           insertMarks(QStringLiteral("article_reads"), id, article.readBy);
}

// The table name is put into the text, because SQL cannot bind an identifier; only the two mark
// tables are passed here. The statement is prepared once and each user's pair is bound afresh
// before its exec. An empty list answers true, and an existing mark is ignored.
bool InformationStore::insertMarks(const QString &table, const QString &articleId, const QStringList &userIds) {
    QSqlQuery query = database_.query();
    query.prepare(QStringLiteral("INSERT OR IGNORE INTO %1 (article_id, user_id) VALUES (?, ?)").arg(table));
    return std::all_of(userIds.begin(), userIds.end(), [&](const QString &userId) {
        query.addBindValue(articleId);
        query.addBindValue(userId);
        return query.exec();
    });
}

// A plain INSERT, so a picture name that is already stored fails, and with it seed().
bool InformationStore::insertPicture(const QString &name, const QByteArray &png) {
    QSqlQuery query = database_.query();
    query.prepare(QStringLiteral("INSERT INTO article_pictures (name, png) VALUES (?, ?)"));
    query.addBindValue(name);
    query.addBindValue(png);
    return query.exec();
}

// Binds in placeholder order: the user twice for the isLike and isRead subqueries, then the notice
// type, then LIMIT and OFFSET. With notices false every type other than "1" is listed. Equal times
// are ordered by numeric id, newest id first.
QJsonArray InformationStore::page(const QString &userId, bool notices, const Paging &paging) const {
    QSqlQuery query = database_.query();
    query.prepare(articleColumns +
                  (notices ? QStringLiteral(" WHERE a.type = ?") : QStringLiteral(" WHERE a.type <> ?")) +
                  QStringLiteral(" ORDER BY a.create_time DESC, CAST(a.id AS INTEGER) DESC LIMIT ? OFFSET ?"));
    query.addBindValue(userId);
    query.addBindValue(userId);
    query.addBindValue(noticeType);
    query.addBindValue(paging.pageSize());
    query.addBindValue(paging.offset());
    QJsonArray articles;
    // A failing query answers an empty array, the same as a page past the end.
    if (query.exec()) {
        while (query.next()) {
            articles.append(articleOf(query));
        }
    }
    return articles;
}

// Answers nullopt both for an unknown id and for a failing query.
std::optional<QJsonObject> InformationStore::article(const QString &userId, const QString &articleId) const {
    QSqlQuery query = database_.query();
    query.prepare(articleColumns + QStringLiteral(" WHERE a.id = ?"));
    query.addBindValue(userId);
    query.addBindValue(userId);
    query.addBindValue(articleId);
    if (!query.exec() || !query.next()) {
        return std::nullopt;
    }
    return articleOf(query);
}

bool InformationStore::exists(const QString &articleId) const {
    QSqlQuery query = database_.query();
    query.prepare(QStringLiteral("SELECT 1 FROM articles WHERE id = ?"));
    query.addBindValue(articleId);
    return query.exec() && query.next();
}

// The count and the read mark are written in one transaction. An unknown id changes no row, so
// numRowsAffected is 0 and the lambda answers false. Reading twice raises reade_num by 2 but keeps
// one mark.
bool InformationStore::markRead(const QString &userId, const QString &articleId) {
    return database_.inTransaction([&] {
        QSqlQuery count = database_.query();
        count.prepare(QStringLiteral("UPDATE articles SET reade_num = reade_num + 1 WHERE id = ?"));
        count.addBindValue(articleId);
        return count.exec() && count.numRowsAffected() == 1 &&
               insertMarks(QStringLiteral("article_reads"), articleId, {userId});
    });
}

// The existence check keeps likes of unknown ids out. Liking an already liked article is ignored,
// and taking back a like that was never given still answers true, since a DELETE of no rows
// succeeds.
bool InformationStore::setLike(const QString &userId, const QString &articleId, bool like) {
    if (!exists(articleId)) {
        return false;
    }
    if (like) {
        return insertMarks(QStringLiteral("article_likes"), articleId, {userId});
    }
    QSqlQuery query = database_.query();
    query.prepare(QStringLiteral("DELETE FROM article_likes WHERE article_id = ? AND user_id = ?"));
    query.addBindValue(articleId);
    query.addBindValue(userId);
    return query.exec();
}

// Answers nullopt for an unknown name or a failing query; the bytes are returned as stored.
std::optional<QByteArray> InformationStore::picture(const QString &name) const {
    QSqlQuery query = database_.query();
    query.prepare(QStringLiteral("SELECT png FROM article_pictures WHERE name = ?"));
    query.addBindValue(name);
    if (!query.exec() || !query.next()) {
        return std::nullopt;
    }
    return query.value(0).toByteArray();
}
