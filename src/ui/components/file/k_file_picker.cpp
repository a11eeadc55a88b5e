/*
 * Opens the platform file dialog, or a function installed in its place, and returns the chosen
 * paths with their file names. Extensions are turned into a single filter entry by `filter`.
 */
#include "ui/components/file/k_file_picker.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

QList<KFile> KFilePicker::pickFiles(QWidget *parent, bool multiple, const QStringList &extensions) {
    // Once a replacement is installed, the dialog never opens.
    if (replacement()) {
        return replacement()(parent, multiple, extensions);
    }
    return runDialog(parent, multiple, extensions);
}

QList<KFile> KFilePicker::pickPhotos(QWidget *parent) { return pickFiles(parent, false, kImageExtensions); }

QString KFilePicker::filter(const QStringList &extensions) {
    QStringList patterns;
    // For example, {".jpg", "png"} gives "files (*.jpg *.png)", and an empty list gives "files
    // ()".
    for (QString extension : extensions) {
        if (extension.startsWith(QLatin1Char('.'))) {
            extension.remove(0, 1);
        }
        patterns.append(QStringLiteral("*.") + extension);
    }
    return QStringLiteral("files (%1)").arg(patterns.join(QLatin1Char(' ')));
}

void KFilePicker::setDialogReplacement(Dialog dialog) { replacement() = std::move(dialog); }

KFilePicker::Dialog &KFilePicker::replacement() {
    // A function-local static, created on first use and shared by every call.
    static Dialog dialog;
    return dialog;
}

// The files are not read here: uploads stream them from the disk when they start.
QList<KFile> KFilePicker::runDialog(QWidget *parent, bool multiple, const QStringList &extensions) {
    // The dialog starts in the user's pictures folder.
    const QString start = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    QStringList paths;
    if (multiple) {
        paths = QFileDialog::getOpenFileNames(parent, QString(), start, filter(extensions));
    } else {
        const QString path = QFileDialog::getOpenFileName(parent, QString(), start, filter(extensions));
        // A cancelled single-file dialog returns an empty path, which adds nothing.
        if (!path.isEmpty()) {
            paths.append(path);
        }
    }
    QList<KFile> files;
    for (const QString &path : paths) {
        files.append(KFile{path, QFileInfo(path).fileName()});
    }
    return files;
}
