/*
 * Keeps one process-wide StorageManager behind a file-local pointer that init sets only after its
 * SecretStore has loaded the token. Every static accessor goes through that pointer and answers a
 * default, nullopt or false while none is open. Objects are stored as compact JSON texts, and
 * object lists as lists of such texts. For the user key, the token member is moved into the
 * SecretStore on write and put back on read, so the user's record in the file never carries it.
 */
#include "manager/storage_manager.h"

#include "manager/keychain_credential_store.h"
#include "manager/storage_keys.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QPointer>

#include <qcoro/qcorosignal.h>

namespace {

// openStore is set only once loading has ended; opening marks that an init is between its start
// and that point.
StorageManager *openStore = nullptr;
bool opening = false;

// Lets a second caller of init() wait for the first one to finish opening.
class OpenedNotifier : public QObject {
    Q_OBJECT
Q_SIGNALS:
    void opened();
};

OpenedNotifier &openedNotifier() {
    static OpenedNotifier notifier;
    return notifier;
}

std::optional<QJsonObject> decodeObject(const QString &text) {
    if (text.isEmpty()) {
        return std::nullopt;
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        return std::nullopt;  // a corrupt value reads as no value
    }
    return document.object();
}

QString encodeObject(const QJsonObject &object) {
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

}  // namespace

// The token is filed under the account "kUser.accessToken". Without given credentials, the
// operating system's store is used, with the application's name as the service.
StorageManager::StorageManager(const Options &options)
    : file_(options.settingsPath.isEmpty() ? SettingsFile::defaultPath() : options.settingsPath),
      token_(std::make_shared<SecretStore>(
          file_,
          options.credentials ? options.credentials
                              : std::make_shared<KeychainCredentialStore>(QCoreApplication::applicationName()),
          StorageKeys::user + QLatin1Char('.') + StorageKeys::userTokenMember)) {}

QCoro::Task<StorageManager *> StorageManager::init(Options options) {
    if (openStore) {
        co_return openStore;
    }
    if (opening) {
        // A concurrent caller waits for the signal that the first caller emits once openStore is
        // set.
        co_await qCoro(&openedNotifier(), &OpenedNotifier::opened);
        co_return openStore;
    }
    opening = true;
    auto *store = new StorageManager(options);
    // load gives up on a silent credential store after its answer limit, so start-up waits at most
    // that long here.
    co_await store->token_->load();
    openStore = store;
    opening = false;
    Q_EMIT openedNotifier().opened();
    co_return openStore;
}

void StorageManager::closeForTesting() {
    delete openStore;
    openStore = nullptr;
}

QString StorageManager::getString(const QString &key) {
    return openStore ? openStore->file_.settings().value(key).toString() : QString();
}

bool StorageManager::write(const QString &key, const QVariant &value) {
    if (!openStore) {
        return false;
    }
    openStore->file_.settings().setValue(key, value);
    return openStore->file_.sync();
}

bool StorageManager::putString(const QString &key, const QString &value) { return write(key, value); }

bool StorageManager::getBool(const QString &key, bool defValue) {
    if (!openStore) {
        return defValue;
    }
    const QVariant value = openStore->file_.settings().value(key);
    // An unset key answers defValue rather than false; a stored value converts through
    // QVariant::toBool.
    return value.isValid() ? value.toBool() : defValue;
}

bool StorageManager::putBool(const QString &key, bool value) { return write(key, value); }

std::optional<QJsonObject> StorageManager::getObject(const QString &key) {
    // openStore is known to be non-null below, because getString answers empty text without it and
    // an empty text decodes to nothing.
    auto object = decodeObject(getString(key));
    if (object && key == StorageKeys::user) {
        object->insert(StorageKeys::userTokenMember, openStore->token_->value());
    }
    return object;
}

bool StorageManager::putObject(const QString &key, const QJsonObject &object) {
    if (!openStore) {
        return false;
    }
    if (key != StorageKeys::user) {
        return putString(key, encodeObject(object));
    }
    QJsonObject withoutSecret = object;
    // take removes the token from the copy, so an object without one sets an empty token, and that
    // removes the stored one.
    openStore->token_->set(withoutSecret.take(StorageKeys::userTokenMember).toString());
    return putString(key, encodeObject(withoutSecret));
}

std::optional<QList<QJsonObject>> StorageManager::getObjectList(const QString &key) {
    if (!openStore || !openStore->file_.settings().contains(key)) {
        return std::nullopt;
    }
    QList<QJsonObject> list;
    const QStringList texts = openStore->file_.settings().value(key).toStringList();
    for (const QString &text : texts) {
        list.append(decodeObject(text).value_or(QJsonObject()));
    }
    return list;
}

bool StorageManager::putObjectList(const QString &key, const QList<QJsonObject> &list) {
    QStringList texts;
    for (const QJsonObject &object : list) {
        texts.append(encodeObject(object));
    }
    return write(key, texts);
}

bool StorageManager::remove(const QString &key) {
    if (!openStore) {
        return false;
    }
    if (key == StorageKeys::user) {
        // Removing the user also clears its token in the background.
        openStore->token_->set(QString());
    }
    openStore->file_.settings().remove(key);
    return openStore->file_.sync();
}

#include "storage_manager.moc"
