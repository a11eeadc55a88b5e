/*
 * Works on file names, size texts and the cache folder. The cache helpers all start from
 * QStandardPaths' writable cache location: loadCacheFormatSize adds up every file beneath it and
 * formats the total with renderSize, and clearCache empties it. fileExtension, safeFileName and
 * isDocumentExtension work on strings only and never touch the disk.
 */
#include "util/file_util.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QStandardPaths>

#include <array>

QString FileUtil::fileExtension(const QString &name) {
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // dot is -1 with no dot and 0 for a leading dot, as in ".bashrc". "report.tar.gz" gives "gz",
    // and "name." gives "".
    if (dot <= 0) {
        return QStringLiteral("pdf");
    }
    return name.mid(dot + 1);
}

QString FileUtil::renderSize(qint64 bytes) {
    static const std::array<const char *, 4> units = {"B", "K", "M", "G"};
    double value = double(bytes);
    std::size_t divisions = 0;
    // Example: 1536 gives "1.50K". Exactly 1024 stays "1024.00B" because the test is strictly
    // greater. Units stop at G, so five tebibytes give "5120.00G".
    while (value > 1024 && divisions + 1 < units.size()) {
        value /= 1024;
        ++divisions;
    }
    return QString::number(value, 'f', 2) + QLatin1String(units[divisions]);
}

QString FileUtil::cacheDirectory() { return QStandardPaths::writableLocation(QStandardPaths::CacheLocation); }

qint64 FileUtil::directorySize(const QString &path) {
    qint64 total = 0;
    // NoSymLinks keeps links, and what they point to, out of the sum. Hidden and System include
    // those files, and Subdirectories walks the whole tree.
    QDirIterator files(path, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        files.next();
        total += files.fileInfo().size();
    }
    return total;
}

QString FileUtil::loadCacheFormatSize() { return renderSize(directorySize(cacheDirectory())); }

bool FileUtil::clearCache() {
    const QString root = cacheDirectory();
    // An empty location would mean the working directory; never clear that.
    if (root.isEmpty()) {
        return true;
    }
    const QDir directory(root);
    const QFileInfoList entries =
        directory.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        // A link is removed itself; what it points to is not ours.
        if (entry.isDir() && !entry.isSymLink()) {
            QDir(entry.filePath()).removeRecursively();
        } else {
            QFile::remove(entry.filePath());
        }
    }
    return true;
}

QString FileUtil::safeFileName(const QString &serverName, const QString &fallback) {
    QString name;
    name.reserve(serverName.size());
    for (const QChar c : serverName) {
        // Other_Control covers the control characters. The listed characters are both path
        // separators plus those Windows forbids in file names.
        const bool unsafe = c.category() == QChar::Other_Control || c == QLatin1Char('/') || c == QLatin1Char('\\') ||
                            c == QLatin1Char(':') || c == QLatin1Char('*') || c == QLatin1Char('?') ||
                            c == QLatin1Char('"') || c == QLatin1Char('<') || c == QLatin1Char('>') ||
                            c == QLatin1Char('|');
        // Each unsafe character becomes one "_", so "a/b:c" gives "a_b_c".
        name += unsafe ? QLatin1Char('_') : c;
    }
    name = name.trimmed();
    // Leading dots would hide the file or make "." and "..".
    while (name.startsWith(QLatin1Char('.'))) {
        name.remove(0, 1);
    }
    // Windows drops trailing dots and blanks, which could turn two names into one.
    while (name.endsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char(' '))) {
        name.chop(1);
    }
    // Example: "..." loses every dot and falls back, as does a name of blanks only.
    return name.isEmpty() ? fallback : name;
}

bool FileUtil::isDocumentExtension(const QString &extension) {
    static const QStringList documents{QStringLiteral("doc"), QStringLiteral("docx"), QStringLiteral("pdf"),
                                       QStringLiteral("txt")};
    // Lower-cased first, so "PDF" and "Docx" match too.
    return documents.contains(extension.toLower());
}
