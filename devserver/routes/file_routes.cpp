/*
 * Stores and serves files by id. Uploads parse the multipart body, keep the parts of the expected
 * name, store them for the caller through FileStore and add a preview address to each record.
 * Preview and conversion take the file id from the rest of the path, read the stored file and send
 * its bytes raw, with a content type and disposition. OCR reads labelled values out of the first
 * uploaded part's text and stores nothing.
 */
#include "routes/file_routes.h"

#include "dev_router.h"
#include "document_converter.h"
#include "multipart_parser.h"
#include "storage/file_store.h"

#include <QFile>
#include <QJsonArray>
#include <QRegularExpression>
#include <QStringDecoder>

namespace FileRoutes {

namespace {

// The file id is taken as everything after these prefixes, so each prefix must equal the path its
// route is registered under.
const QString previewPath = QStringLiteral("/file-service/file/preview/");
const QString convertPath = QStringLiteral("/file-service/fileConverter/word2PdfPreview/");
const QString deletePath = QStringLiteral("/file-service/file/delete/");

// The HTTP status and the envelope's code are both 404.
DevResponse missingFile() { return DevResponse::envelope(404, 404, QStringLiteral("文件不存在"), QJsonValue()); }

DevResponse badForm() { return DevResponse::envelope(400, 400, QStringLiteral("上传内容格式不正确"), QJsonValue()); }

DevResponse noFile() { return DevResponse::envelope(400, 400, QStringLiteral("请选择要上传的文件"), QJsonValue()); }

// The uploads in the parts of this name; nothing when the body does not parse.
std::optional<QList<FileStore::Upload>> uploadsOf(const DevRequest &request, const QByteArray &partName) {
    const auto parts = MultipartParser::parse(request.contentType, request.body);
    if (!parts) {
        return std::nullopt;
    }
    QList<FileStore::Upload> uploads;
    for (const MultipartPart &part : *parts) {
        if (part.name == partName) {
            uploads.append(FileStore::Upload{part.fileName, part.content});
        }
    }
    return uploads;
}

// The address is the request origin, then "/api", then the preview prefix, then the file id, for
// example origin + "/api/file-service/file/preview/" + fileId.
QJsonObject withAddress(QJsonObject record, const DevRequest &request) {
    record.insert(QStringLiteral("fileUrl"), request.origin + QStringLiteral("/api") + previewPath +
                                                 record.value(QStringLiteral("fileId")).toString());
    return record;
}

DevResponse upload(FileStore &files, const DevRequest &request, const QByteArray &partName, bool several) {
    const auto uploads = uploadsOf(request, partName);
    if (!uploads) {
        return badForm();
    }
    if (uploads->isEmpty()) {
        return noFile();
    }
    // A single upload stores only the first matching part; later parts of the same name are
    // dropped. nullopt from store means nothing is answered as saved.
    const auto records = files.store(request.userId, several ? *uploads : uploads->mid(0, 1));
    if (!records) {
        return DevResponse::fail(QStringLiteral("文件保存失败"));
    }
    if (!several) {
        return DevResponse::ok(withAddress(records->first(), request));
    }
    QJsonArray answer;
    for (const QJsonObject &record : *records) {
        answer.append(withAddress(record, request));
    }
    return DevResponse::ok(answer);
}

// The suffix must match exactly and in lowercase; "PNG" falls back to application/octet-stream.
QByteArray contentTypeFor(const QString &suffix) {
    static const QHash<QString, QByteArray> types = {
        {QStringLiteral("png"), "image/png"},
        {QStringLiteral("jpg"), "image/jpeg"},
        {QStringLiteral("jpeg"), "image/jpeg"},
        {QStringLiteral("pdf"), "application/pdf"},
        {QStringLiteral("txt"), "text/plain; charset=utf-8"},
        {QStringLiteral("doc"), "application/msword"},
        {QStringLiteral("docx"), "application/vnd.openxmlformats-officedocument.wordprocessingml.document"},
    };
    return types.value(suffix, "application/octet-stream");
}

// `inline` with an ASCII stand-in name and the real name encoded, so that no name breaks the header.
QByteArray dispositionFor(const QString &fileName) {
    // toLatin1 yields one byte per UTF-16 unit, so plain[i] lines up with fileName[i]. Any
    // non-ASCII unit, quote, backslash or control byte becomes '_'. The name "报告.pdf" gives
    // filename="__.pdf", and filename* carries the percent-encoded UTF-8.
    QByteArray plain = fileName.toLatin1();
    for (qsizetype i = 0; i < plain.size(); ++i) {
        const uchar c = uchar(plain[i]);
        if (c < 0x20 || c >= 0x7F || c == '"' || c == '\\' || fileName[i].unicode() > 0x7F) {
            plain[i] = '_';
        }
    }
    return "inline; filename=\"" + plain + "\"; filename*=UTF-8''" + fileName.toUtf8().toPercentEncoding();
}

DevResponse fileAnswer(const QString &fileName, const QString &suffix, const QByteArray &content) {
    DevResponse response = DevResponse::raw(200, contentTypeFor(suffix), content);
    // Content-Disposition is appended to whatever headers raw set.
    response.headers.append(qMakePair(QByteArray("Content-Disposition"), dispositionFor(fileName)));
    return response;
}

// A stored record whose file cannot be opened gives nullopt, which the preview answers as a
// missing file.
std::optional<QByteArray> contentOf(const FileStore::StoredFile &stored) {
    QFile file(stored.path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return file.readAll();
}

DevResponse preview(FileStore &files, const DevRequest &request) {
    const auto stored = files.find(request.path.mid(previewPath.size()));
    const auto content = stored ? contentOf(*stored) : std::nullopt;
    if (!content) {
        return missingFile();
    }
    return fileAnswer(stored->record.value(QStringLiteral("fileName")).toString(),
                      stored->record.value(QStringLiteral("fileSuffix")).toString(), *content);
}

DevResponse convert(FileStore &files, const DocumentConverter &converter, const DevRequest &request) {
    const auto stored = files.find(request.path.mid(convertPath.size()));
    // The file must exist on disk before the suffix, the converter and the conversion are tried,
    // in that order.
    if (!stored || !QFile::exists(stored->path)) {
        return missingFile();
    }
    const QString suffix = stored->record.value(QStringLiteral("fileSuffix")).toString();
    // Only lowercase "doc" and "docx" are converted.
    if (suffix != QLatin1String("doc") && suffix != QLatin1String("docx")) {
        return DevResponse::fail(QStringLiteral("仅支持 Word 文档转换"));
    }
    if (!converter.isAvailable()) {
        return DevResponse::fail(QStringLiteral("文档转换服务不可用"));
    }
    const auto pdf = converter.toPdf(stored->path, suffix);
    if (!pdf) {
        return DevResponse::fail(QStringLiteral("文档转换失败"));
    }
    QString baseName = stored->record.value(QStringLiteral("fileName")).toString();
    // As many characters as the suffix has are chopped before "pdf" is appended: "合同.docx" loses
    // four characters and becomes "合同.pdf".
    baseName.chop(suffix.size());
    return fileAnswer(baseName + QStringLiteral("pdf"), QStringLiteral("pdf"), *pdf);
}

// The document as text when it is text: valid UTF-8 without NUL bytes.
std::optional<QString> textOf(const QByteArray &content) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(content);
    // Content that is not valid UTF-8 or that holds a NUL byte is treated as not text.
    if (decoder.hasError() || content.contains('\0')) {
        return std::nullopt;
    }
    return text;
}

// Label and value pattern are regex fragments put in unescaped. The label must start a line,
// possibly after whitespace, and be followed by an ASCII or full-width colon. Only the first match
// counts, and no match gives an empty string.
QString valueAfter(const QString &text, const QString &label, const QString &valuePattern) {
    const QRegularExpression pattern(QStringLiteral("^\\s*%1\\s*[:：]\\s*(%2)").arg(label, valuePattern),
                                     QRegularExpression::MultilineOption);
    return pattern.match(text).captured(1).trimmed();
}

QJsonObject recognize(const QByteArray &content) {
    // Non-text content becomes empty text, so every field comes back empty and the amount comes
    // back 0. The line "金额：1,234.50" gives "1,234.50", then 1234.5 once the commas are removed.
    const QString text = textOf(content).value_or(QString());
    const QString amount = valueAfter(text, QStringLiteral("金额"), QStringLiteral("[0-9][0-9,]*(?:\\.[0-9]+)?"));
    return QJsonObject{
        {QStringLiteral("caseNo"), valueAfter(text, QStringLiteral("案件编号"), QStringLiteral("\\S+"))},
        {QStringLiteral("amount"), QString(amount).remove(QLatin1Char(',')).toDouble()},
        {QStringLiteral("arriveTime"), valueAfter(text, QStringLiteral("到账时间"), QStringLiteral("[^\\r\\n]+"))},
    };
}

// Only the first part named "file" is read; the upload is not stored.
DevResponse ocr(const DevRequest &request) {
    const auto uploads = uploadsOf(request, "file");
    if (!uploads) {
        return badForm();
    }
    if (uploads->isEmpty()) {
        return noFile();
    }
    return DevResponse::ok(recognize(uploads->first().content));
}

}  // namespace

void install(DevRouter &router, FileStore &files, const DocumentConverter &converter) {
    using Access = DevRouter::Access;
    router.add("POST", QStringLiteral("/file-service/file/upload"), Access::signedIn,
               [&files](const DevRequest &request) { return upload(files, request, "file", false); });
    router.add("POST", QStringLiteral("/file-service/file/multiUpload"), Access::signedIn,
               [&files](const DevRequest &request) { return upload(files, request, "files", true); });
    // Deletion passes the caller's user id, so FileStore can refuse another user's file. A false
    // result is answered as a missing file.
    router.add("GET", deletePath, Access::signedIn, [&files](const DevRequest &request) {
        return files.remove(request.userId, request.path.mid(deletePath.size()))
                   ? DevResponse::ok()
                   : DevResponse::fail(QStringLiteral("文件不存在"));
    });
    router.add("GET", previewPath, Access::signedIn,
               [&files](const DevRequest &request) { return preview(files, request); });
    router.add("GET", convertPath, Access::signedIn,
               [&files, &converter](const DevRequest &request) { return convert(files, converter, request); });
    router.add("POST", QStringLiteral("/msg-service/ocr/pdfIdentify"), Access::signedIn, &ocr);
}

}  // namespace FileRoutes
