/*
 * Draws a square tile with a divider-coloured border. A document extension gets a centred mark in
 * the brand colour; any other extension gets an image view inset by the border, which loads the
 * file by id.
 */
#include "ui/components/file/file_thumbnail.h"

#include "ui/components/file/my_image_view.h"
#include "ui/style/app_images.h"
#include "ui/style/theme.h"
#include "util/file_util.h"

#include <QPainter>

namespace {

// For example, a 1-pixel border insets the picture to 42 × 42 at (1, 1).
constexpr int border = 1;
constexpr int documentMarkSide = 28;

}  // namespace

FileThumbnail::FileThumbnail(const QString &fileId, const QString &extension, QWidget *parent)
    : ClickableWidget(parent) {
    setFixedSize(side, side);
    setCursor(Qt::PointingHandCursor);
    // An empty extension falls back to a generic accessible name.
    setAccessibleName(extension.isEmpty() ? QStringLiteral("文件") : extension);
    // Only non-documents get a picture; `picture_` stays null otherwise, and `showsDocumentMark`
    // reads that null.
    if (!FileUtil::isDocumentExtension(extension)) {
        picture_ = new MyImageView(QSize(side - 2 * border, side - 2 * border), 0, this);
        picture_->setFailureLook(MyImageView::FailureLook::defaultPortrait);
        // Mouse events pass through the picture, so clicks reach the tile itself.
        picture_->setAttribute(Qt::WA_TransparentForMouseEvents);
        picture_->move(border, border);
        picture_->setPath(fileId);
    }
}

void FileThumbnail::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setPen(QPen(Theme::divider(), border));
    // The half-pixel inset centres the 1-pixel pen on the outermost pixel row and column.
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    if (showsDocumentMark()) {
        const QSize markSize(documentMarkSide, documentMarkSide);
        // The mark is centred: (44 − 28) / 2 = 8 on each axis.
        const QRect mark(QPoint((width() - markSize.width()) / 2, (height() - markSize.height()) / 2), markSize);
        painter.drawPixmap(mark, AppImages::pixmap(QStringLiteral("assets/images/icon_pdf.svg"), markSize,
                                                   Theme::brand(), devicePixelRatioF()));
    }
    if (hasVisibleFocus()) {
        painter.setPen(QPen(palette().highlight().color(), 1));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}
