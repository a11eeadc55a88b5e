#pragma once

#include "model/entity/file/k_file.h"

#include <QList>
#include <QStringList>

#include <functional>

class QWidget;

// The extensions the pickers offer, with their leading dots.
inline const QStringList kImageExtensions{QStringLiteral(".jpg"), QStringLiteral(".png"), QStringLiteral(".jpeg")};
inline const QStringList kFileExtensions{QStringLiteral(".jpg"), QStringLiteral(".png"), QStringLiteral(".jpeg"),
                                         QStringLiteral(".pdf")};

// Local files chosen in the platform's file dialog, under one filter group "files".
class KFilePicker {
public:
    using Dialog = std::function<QList<KFile>(QWidget *parent, bool multiple, const QStringList &extensions)>;

    // An empty list when the dialog is cancelled.
    static QList<KFile> pickFiles(QWidget *parent, bool multiple, const QStringList &extensions);
    static QList<KFile> pickPhotos(QWidget *parent);

    // The dialog's filter text, e.g. "files (*.jpg *.png)".
    static QString filter(const QStringList &extensions);

    // Answers in place of the dialog (tests and screenshots); an empty function restores the dialog.
    static void setDialogReplacement(Dialog replacement);

private:
    static QList<KFile> runDialog(QWidget *parent, bool multiple, const QStringList &extensions);
    static Dialog &replacement();
};
