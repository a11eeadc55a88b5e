#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// Turns a Word document into PDF with an outside command such as LibreOffice. The command is the
// devserver's own setting: its words may hold "{input}" (the document's path) and "{outdir}" (the
// folder the PDF is expected in). It runs without a shell and within a time limit.
class DocumentConverter {
public:
    DocumentConverter(QStringList command, int timeoutMs);

    // The command of `setting` split into words; for an unset setting LibreOffice's when "soffice"
    // is on the PATH. Empty (no converter) for an empty setting.
    static QStringList commandFrom(const std::optional<QString> &setting);

    bool isAvailable() const { return !command_.isEmpty(); }
    // The PDF of the document at `documentPath` (whose kind the extension `suffix` tells), or
    // nothing when the command fails, times out or writes no PDF.
    std::optional<QByteArray> toPdf(const QString &documentPath, const QString &suffix) const;

private:
    QStringList argumentsFor(const QString &input, const QString &outdir) const;
    static std::optional<QByteArray> readPdf(const QString &outdir, const QString &baseName);

    QStringList command_;
    int timeoutMs_;
};
