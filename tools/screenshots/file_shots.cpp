/*
 * Shoots the file widgets and the file viewer, each in a window sized for its picture. Four fixed
 * ids name stored demo files and are reused across shots. Pictures are written into one temporary
 * directory that shootAll keeps for the whole run. Upload states come from real uploads, and the
 * third upload is made to fail by a devserver fault rule posted just before it.
 */
#include "file_shots.h"

#include "shot_support.h"

#include "manager/storage_keys.h"
#include "manager/storage_manager.h"
#include "net/service/file_service.h"
#include "ui/components/file/file_preview.h"
#include "ui/components/file/file_thumbnail_list.h"
#include "ui/components/file/multi_file_upload_view.h"
#include "ui/components/file/my_image_view.h"
#include "ui/components/file/single_file_upload_view.h"
#include "ui/components/file/upload_item_view.h"
#include "ui/navigation/app_router.h"
#include "ui/style/theme.h"
#include "view_model/file/file_bulk_upload_controller.h"
#include "view_model/file/file_single_upload_controller.h"
#include "view_model/file/file_upload_progress_item_controller.h"

#include <QFile>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <qcoro/qcorotask.h>

using namespace ShotSupport;

namespace FileShots {

namespace {

const QString receipt = QStringLiteral("demo-repayment-receipt");
const QString idCard = QStringLiteral("demo-id-card-front");
const QString agreement = QStringLiteral("demo-repayment-agreement");
const QString notice = QStringLiteral("demo-mediation-notice");

// Only the id and suffix are set; the widgets get nothing else about the stored file.
FileUploadInfo storedFile(const QString &id, const QString &suffix) {
    FileUploadInfo info;
    info.fileId = id;
    info.fileSuffix = suffix;
    return info;
}

// Writes a 240 by 180 picture of one colour; QImage::save picks the format from the name's suffix,
// here PNG.
QString writePicture(const QTemporaryDir &dir, const QString &name, const QColor &colour) {
    QImage picture(QSize(240, 180), QImage::Format_RGB32);
    picture.fill(colour);
    const QString path = dir.filePath(name);
    picture.save(path);
    return path;
}

// Posts a rule asking the devserver to answer the upload path with status 500 for a count of 1.
void failNextUpload() {
    devPost(QStringLiteral("/dev/faults"), QJsonObject{{QStringLiteral("path"), QStringLiteral("/file-service/file/upload")},
                                                        {QStringLiteral("status"), 500},
                                                        {QStringLiteral("count"), 1}});
}

QLabel *caption(const QString &text) {
    auto *label = new QLabel(text);
    Theme::styleText(label, 12, Theme::mutedText());
    return label;
}

// Pictures by id, by asset and none; the multi-file control with finished, failed and waiting items.
void shootUploads(const QTemporaryDir &files) {
    const QString photo = writePicture(files, QStringLiteral("回单.png"), QColor(0x6A, 0x9F, 0xD8));
    const QString pdf = files.filePath(QStringLiteral("协议.pdf"));
    // The pdf path gets the bytes of a resource icon, so a file of that name exists to upload; the
    // directory is fresh, so no file is in the copy's way.
    QFile(QStringLiteral(":/images/icon_pdf.svg")).copy(pdf);

    QWidget window;
    window.resize(700, 360);
    Theme::fillBackground(&window, Qt::white);
    auto *column = new QVBoxLayout(&window);
    auto *pictures = new QHBoxLayout();
    // Five views: two stored ids, a bundled asset path, an empty path and an id that does not
    // exist.
    for (const QString &path : {receipt, idCard, QStringLiteral("assets/images/logo.png"), QString(),
                                QStringLiteral("no-such-file")}) {
        auto *view = new MyImageView(QSize(96, 72), 6);
        view->setPath(path);
        pictures->addWidget(view);
    }
    pictures->addStretch();
    column->addLayout(pictures);
    auto *bulk = new FileBulkUploadController(&window);
    column->addWidget(new MultiFileUploadView(QStringLiteral("还款凭证"), bulk));
    // The first two uploads get 1.5 s to finish before the fault is set, so only the third addFile
    // meets the 500.
    bulk->addFile(photo);
    bulk->addFile(pdf);
    wait(1500);
    failNextUpload();
    bulk->addFile(photo);
    wait(1500);
    // An item whose upload has not started yet shows the empty progress track.
    auto *waiting = new FileUploadProgressItemController(photo, &window);
    auto *row = new QHBoxLayout();
    // The lone item view sits beside a plain caption in its own row, outside the multi-file
    // control.
    row->addWidget(new UploadItemView(waiting));
    row->addWidget(caption(QStringLiteral("等待上传")));
    row->addStretch();
    column->addLayout(row);
    column->addStretch();
    window.show();
    // window is a stack object that owns every widget its layouts added, so all of them are freed
    // when the function returns, before the next shot.
    save(&window, QStringLiteral("component_file_widgets"));
}

// Single-file controls: empty, with the record's attachment, and with a new upload.
void shootSingleControls(const QTemporaryDir &files) {
    QWidget window;
    window.resize(520, 150);
    Theme::fillBackground(&window, Qt::white);
    auto *row = new QHBoxLayout(&window);
    auto *empty = new FileSingleUploadController(&window);
    row->addWidget(new SingleFileUploadView(QStringLiteral("营业执照"), true, empty));
    auto *existing = new FileSingleUploadController(&window);
    // The second control shows a stored picture; the third is given a stored pdf and then a new
    // local file through setFile.
    existing->setExistingFile(storedFile(idCard, QStringLiteral("png")));
    row->addWidget(new SingleFileUploadView(QStringLiteral("身份证人像面"), true, existing));
    auto *replaced = new FileSingleUploadController(&window);
    replaced->setExistingFile(storedFile(agreement, QStringLiteral("pdf")));
    row->addWidget(new SingleFileUploadView(QStringLiteral("身份证国徽面"), false, replaced));
    replaced->setFile(writePicture(files, QStringLiteral("国徽面.png"), QColor(0xE0, 0x9A, 0x5B)));
    row->addStretch();
    window.show();
    wait(1500);
    save(&window, QStringLiteral("component_single_file_upload"));
}

void shootThumbnails() {
    QWidget window;
    window.resize(420, 90);
    Theme::fillBackground(&window, Qt::white);
    auto *column = new QVBoxLayout(&window);
    column->addWidget(caption(QStringLiteral("还款凭证")));
    auto *list = new FileThumbnailList();
    // Five files, four stored ids and one that does not exist, with png, pdf and jpg suffixes.
    list->setFiles({storedFile(receipt, QStringLiteral("png")), storedFile(idCard, QStringLiteral("png")),
                    storedFile(agreement, QStringLiteral("pdf")), storedFile(notice, QStringLiteral("pdf")),
                    storedFile(QStringLiteral("no-such-file"), QStringLiteral("jpg"))});
    column->addWidget(list);
    column->addStretch();
    window.show();
    wait(1500);
    save(&window, QStringLiteral("component_file_thumbnails"));
}

// The previews that are not a picture or a PDF: no id, a file that is not a readable PDF, a text file.
void shootPreviewStates(const QTemporaryDir &files) {
    const QString textPath = files.filePath(QStringLiteral("说明.txt"));
    QFile text(textPath);
    if (text.open(QIODevice::WriteOnly)) {
        // Written as UTF-8; if the file cannot be opened, the upload below is still tried with the
        // path.
        text.write(QStringLiteral("调解记录\n2026-11-20 电话联系债务人张伟，同意分期还款。\n").toUtf8());
        text.close();
    }
    // The upload gives a real stored id for the text preview, and the call blocks until the
    // devserver answers.
    const FileUploadInfo stored = QCoro::waitFor(FileService::instance().upload(textPath));
    QWidget window;
    window.resize(900, 260);
    Theme::fillBackground(&window, Theme::backdrop());
    auto *row = new QHBoxLayout(&window);
    const auto add = [row](const std::optional<QString> &id, const std::optional<QString> &suffix) {
        auto *preview = new FilePreview();
        preview->setFile(id, suffix);
        row->addWidget(preview);
    };
    add(std::nullopt, std::nullopt);
    // receipt is paired with png in the thumbnails, so giving it pdf here makes a preview of a
    // file that is not a readable PDF.
    add(receipt, QStringLiteral("pdf"));
    add(stored.fileId, QStringLiteral("txt"));
    add(receipt, QStringLiteral("png"));
    window.show();
    wait(1500);
    save(&window, QStringLiteral("component_file_previews"));
}

// ids and suffixes pair by position, and initialPage indexes into them.
void shootViewer(const QString &name, const QStringList &ids, int initialPage, const QStringList &suffixes) {
    AppWindow app(QSize(900, 640));
    Navigator::startBigImagePage(app.stack, ids, initialPage, suffixes);
    wait(2000);
    save(&app.window, name);
}

}  // namespace

void shootAll() {
    // The demo user is stored before any shot is built.
    StorageManager::putObject(StorageKeys::user, signInDemoUser());
    // The directory lives until shootAll returns and is then removed together with the files
    // written into it.
    QTemporaryDir files;
    shootUploads(files);
    shootSingleControls(files);
    shootThumbnails();
    shootPreviewStates(files);
    shootViewer(QStringLiteral("page_pdf_preview"), {agreement}, 0, {QStringLiteral("pdf")});
    // initialPage 1 opens on receipt, the second entry, whose suffix is png.
    shootViewer(QStringLiteral("page_picture_viewer"), {agreement, receipt, idCard, notice}, 1,
                {QStringLiteral("pdf"), QStringLiteral("png"), QStringLiteral("png"), QStringLiteral("pdf")});
}

}  // namespace FileShots
