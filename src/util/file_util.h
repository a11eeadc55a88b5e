#pragma once

#include <QString>

// File names, size texts and the application's own cache folder.
class FileUtil {
public:
    // The text after the last "."; "pdf" for an empty name or one whose last "." is its first character.
    static QString fileExtension(const QString &name);
    // Divided by 1024 while above 1024, at most three times, with two decimals and "B", "K", "M" or "G".
    static QString renderSize(qint64 bytes);

    // A document kind the previews show as a document ("doc", "docx", "pdf", "txt"), not as a picture.
    static bool isDocumentExtension(const QString &extension);

    // The application's cache folder (never the system's shared temporary folder).
    static QString cacheDirectory();
    // Everything under the cache folder, as renderSize text.
    static QString loadCacheFormatSize();
    // Removes what the cache folder holds and keeps the folder itself; answers true.
    static bool clearCache();

    // A name from the server made fit to be one local path component: no separators, no "." or
    // ".." of its own, no control characters; `fallback` when nothing usable remains.
    static QString safeFileName(const QString &serverName, const QString &fallback = QStringLiteral("file"));

private:
    static qint64 directorySize(const QString &path);
};
