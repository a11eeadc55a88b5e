/*
 * Builds the conversion command from a setting or from a soffice found on the PATH. For each
 * conversion, it copies the document into a fresh temporary folder, runs the command with its
 * placeholders filled in and reads back the PDF the command wrote. toPdf checks isAvailable before
 * it touches the command's first word, so an empty command never starts a process. The temporary
 * folder and everything in it are removed when toPdf returns.
 */
#include "document_converter.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

DocumentConverter::DocumentConverter(QStringList command, int timeoutMs)
    : command_(std::move(command)), timeoutMs_(timeoutMs) {}

QStringList DocumentConverter::commandFrom(const std::optional<QString> &setting) {
    if (setting) {
        // A setting that is given but empty splits into an empty list, which isAvailable reads as
        // no converter; splitCommand honours quotes, so a quoted path with spaces stays one word.
        return QProcess::splitCommand(*setting);
    }
    const QString office = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (office.isEmpty()) {
        return {};
    }
    return {office,
            QStringLiteral("--headless"),
            QStringLiteral("--convert-to"),
            QStringLiteral("pdf"),
            QStringLiteral("--outdir"),
            QStringLiteral("{outdir}"),
            QStringLiteral("{input}")};
}

QStringList DocumentConverter::argumentsFor(const QString &input, const QString &outdir) const {
    // The first word is the program and goes to QProcess::start on its own. Only the remaining
    // words get their placeholders replaced; a word may hold both placeholders, and a word holding
    // neither passes unchanged.
    QStringList arguments = command_.mid(1);
    for (QString &argument : arguments) {
        argument.replace(QLatin1String("{input}"), input).replace(QLatin1String("{outdir}"), outdir);
    }
    return arguments;
}

std::optional<QByteArray> DocumentConverter::toPdf(const QString &documentPath, const QString &suffix) const {
    // The work folder, the copied document and the output folder all live until toPdf returns and
    // are removed with it.
    QTemporaryDir work;
    if (!isAvailable() || !work.isValid()) {
        return std::nullopt;
    }
    // The converter sees a copy under a name of ours: the extension tells it the kind of document.
    const QString input = work.filePath(QStringLiteral("document.") + suffix);
    const QString outdir = work.filePath(QStringLiteral("out"));
    if (!QFile::copy(documentPath, input) || !QDir().mkpath(outdir)) {
        return std::nullopt;
    }
    QProcess process;
    // The command's error output goes to the devserver's own, while its standard output is
    // discarded, so no unread pipe fills up.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(command_.first(), argumentsFor(input, outdir));
    // A command that cannot start also ends up here, because waitForFinished then returns false;
    // the kill and the short wait keep a hung converter from outliving the request.
    if (!process.waitForFinished(timeoutMs_)) {
        process.kill();
        process.waitForFinished(1000);
        return std::nullopt;
    }
    // A crash or a non-zero exit counts as no PDF, even if the command left a file in outdir.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        return std::nullopt;
    }
    return readPdf(outdir, QStringLiteral("document"));
}

// The PDF named after the document, else the only PDF the command wrote.
std::optional<QByteArray> DocumentConverter::readPdf(const QString &outdir, const QString &baseName) {
    // The expected name is tried first and the listing follows, so that name may be read twice;
    // the first file that opens and begins with the %PDF signature is taken, and a non-PDF file
    // with the extension is skipped.
    QStringList candidates{baseName + QStringLiteral(".pdf")};
    candidates += QDir(outdir).entryList({QStringLiteral("*.pdf")}, QDir::Files);
    for (const QString &candidate : candidates) {
        QFile file(QDir(outdir).filePath(candidate));
        if (file.open(QIODevice::ReadOnly)) {
            const QByteArray pdf = file.readAll();
            if (pdf.startsWith("%PDF")) {
                return pdf;
            }
        }
    }
    return std::nullopt;
}
