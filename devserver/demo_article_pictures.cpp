/*
 * Draws the demo article pictures with QPainter into RGB32 images and hands each one to
 * DemoFiles::pngOf for PNG bytes. Covers share one layout in cover(): a diagonal two-colour
 * gradient, then an emblem function drawing in the left half, then a caption and a subtitle on the
 * right. The four emblem functions only paint and never end the painter. The two body pictures, a
 * flow chart and a bar chart, each own their canvas. The public lists pair every picture with its
 * fixed id or name and a file name, and draw every picture anew on each call.
 */
#include "demo_article_pictures.h"

#include "demo_files.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>

#include <functional>

namespace {

// The emblem and caption coordinates below are pixels of this 640 by 360 canvas.
constexpr int coverWidth = 640;
constexpr int coverHeight = 360;
const QColor brandRed(0xF5, 0x1B, 0x1B);

// Starts from the painter's current font, so the family is kept, and sets a pixel size, so glyph
// size does not depend on the device resolution.
void setPixelFont(QPainter &painter, int pixels, bool bold = false) {
    QFont font = painter.font();
    font.setPixelSize(pixels);
    font.setBold(bold);
    painter.setFont(font);
}

// A cover: a gradient in the theme's colours, an emblem drawn by `emblem` at the left, the caption at
// the right.
QByteArray cover(QColor from, QColor to, const QString &caption, const std::function<void(QPainter &)> &emblem) {
    QImage image(coverWidth, coverHeight, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The gradient runs along the diagonal from the top-left to the bottom-right corner, so `from`
    // shows at the top-left and `to` at the bottom-right.
    QLinearGradient gradient(0, 0, coverWidth, coverHeight);
    gradient.setColorAt(0, from);
    gradient.setColorAt(1, to);
    painter.fillRect(image.rect(), gradient);
    // The emblem is painted before the text, so the caption lies on top of it. The emblems keep
    // left of about x 300, and the caption boxes start at 330.
    emblem(painter);
    painter.setPen(Qt::white);
    setPixelFont(painter, 44, true);
    painter.drawText(QRect(330, 120, 290, 70), Qt::AlignLeft | Qt::AlignVCenter, caption);
    setPixelFont(painter, 20);
    painter.drawText(QRect(332, 190, 290, 40), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("澄岚调解 · 资讯"));
    // Ends painting before the image is encoded, so every stroke is in the PNG.
    painter.end();
    return DemoFiles::pngOf(image);
}

// A page with lines of text and a red seal.
void drawDocument(QPainter &painter) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    // The page spans x 70 to 270 and y 50 to 310.
    painter.drawRoundedRect(QRectF(70, 50, 200, 260), 12, 12);
    painter.setBrush(QColor(0xC9, 0xD3, 0xE0));
    for (int line = 0; line < 7; ++line) {
        painter.drawRoundedRect(QRectF(95, 85 + line * 26, line % 3 == 2 ? 100 : 150, 10), 5, 5);
    }
    // The seal ring gets a white fill, so it hides the ends of the last text lines beneath it.
    painter.setBrush(Qt::white);
    painter.setPen(QPen(brandRed, 5));
    painter.drawEllipse(QPointF(220, 260), 38, 38);
    painter.setBrush(brandRed);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPointF(220, 260), 9, 9);
}

// A board with three listeners in front of it.
void drawClassroom(QPainter &painter) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x1F, 0x4E, 0x3D));
    painter.drawRoundedRect(QRectF(60, 50, 230, 140), 10, 10);
    painter.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(90, 90), QPointF(230, 90));
    painter.drawLine(QPointF(90, 125), QPointF(200, 125));
    painter.drawLine(QPointF(90, 160), QPointF(250, 160));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 230));
    // Listeners stand 80 px apart at x 95, 175 and 255. Each is a head of radius 20 above a
    // rounded body whose 24 px corners form the shoulders.
    for (int person = 0; person < 3; ++person) {
        const qreal x = 95 + person * 80;
        painter.drawEllipse(QPointF(x, 240), 20, 20);
        painter.drawRoundedRect(QRectF(x - 32, 266, 64, 50), 24, 24);
    }
}

// A megaphone with sound waves.
void drawMegaphone(QPainter &painter) {
    // The horn widens from 60 px at its narrow end, x 90, to 200 px at its mouth, x 210. The
    // mouthpiece and the handle drawn next overlap it.
    QPainterPath horn;
    horn.moveTo(90, 150);
    horn.lineTo(210, 80);
    horn.lineTo(210, 280);
    horn.lineTo(90, 210);
    horn.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawPath(horn);
    painter.drawRoundedRect(QRectF(60, 145, 40, 70), 8, 8);
    painter.drawRoundedRect(QRectF(105, 205, 30, 70), 8, 8);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::white, 8, Qt::SolidLine, Qt::RoundCap));
    for (int wave = 0; wave < 2; ++wave) {
        const qreal radius = 40 + wave * 35;
        // Angles are in sixteenths of a degree. A start of -40° and a span of 80° give an arc
        // around the right-pointing axis, centred on the middle of the mouth at (210, 180), with
        // radii 40 and 75.
        painter.drawArc(QRectF(210 - radius, 180 - radius, radius * 2, radius * 2), -40 * 16, 80 * 16);
    }
}

// Rising bars and a coin.
void drawBarsAndCoin(QPainter &painter) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 220));
    const int heights[] = {70, 120, 95, 170};
    for (int bar = 0; bar < 4; ++bar) {
        // Bars stand on y 300, 50 px apart. The fourth, 170 high, reaches from y 130 to 300.
        painter.drawRoundedRect(QRectF(60 + bar * 50, 300 - heights[bar], 34, heights[bar]), 6, 6);
    }
    painter.setBrush(QColor(0xFF, 0xC8, 0x3D));
    painter.drawEllipse(QPointF(250, 110), 50, 50);
    painter.setPen(QColor(0x8A, 0x5A, 0x00));
    setPixelFont(painter, 52, true);
    // The glyph box (200, 60, 100, 100) is the coin's bounding square, so AlignCenter puts the
    // sign in the middle of the coin.
    painter.drawText(QRectF(200, 60, 100, 100), Qt::AlignCenter, QStringLiteral("¥"));
}

// The four steps of a mediation, boxes joined by arrows.
QByteArray flowChart() {
    const QStringList steps{QStringLiteral("申请受理"), QStringLiteral("组织调解"), QStringLiteral("达成协议"),
                            QStringLiteral("履行回访")};
    QImage image(720, 200, QImage::Format_RGB32);
    image.fill(QColor(0xF7, 0xF8, 0xFA));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    setPixelFont(painter, 22, true);
    for (int step = 0; step < steps.size(); ++step) {
        // Boxes are 130 wide and 175 apart, so the four run from x 30 to 685 with 45 px gaps for
        // the arrows.
        const QRectF box(30 + step * 175, 60, 130, 80);
        painter.setPen(Qt::NoPen);
        // The last step is filled with the brand red and the others with blue.
        painter.setBrush(step == steps.size() - 1 ? brandRed : QColor(0x3A, 0x6E, 0xA5));
        painter.drawRoundedRect(box, 14, 14);
        painter.setPen(Qt::white);
        painter.drawText(box, Qt::AlignCenter, steps[step]);
        // Only the gaps between boxes get an arrow, so the last box has none.
        if (step + 1 < steps.size()) {
            painter.setPen(QPen(QColor(0x88, 0x88, 0x88), 4, Qt::SolidLine, Qt::RoundCap));
            const qreal y = box.center().y();
            // The shaft runs from 8 to 38 px past the box and ends 7 px before the next box. The
            // two strokes that follow meet at its tip to form the head.
            painter.drawLine(QPointF(box.right() + 8, y), QPointF(box.right() + 38, y));
            painter.drawLine(QPointF(box.right() + 30, y - 8), QPointF(box.right() + 38, y));
            painter.drawLine(QPointF(box.right() + 30, y + 8), QPointF(box.right() + 38, y));
        }
    }
    painter.end();
    return DemoFiles::pngOf(image);
}

// Successful mediations per month, as bars with their numbers.
QByteArray monthlyChart() {
    const QStringList months{QStringLiteral("7月"), QStringLiteral("8月"), QStringLiteral("9月"),
                             QStringLiteral("10月"), QStringLiteral("11月")};
    const int counts[] = {86, 104, 97, 131, 158};
    QImage image(640, 320, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(0x33, 0x33, 0x33));
    setPixelFont(painter, 20, true);
    painter.drawText(QRect(0, 12, 640, 30), Qt::AlignCenter, QStringLiteral("2026 年各月调解成功案件数"));
    setPixelFont(painter, 16);
    painter.drawLine(60, 270, 600, 270);
    for (int month = 0; month < months.size(); ++month) {
        // Bars are 1.3 px per case. A count of 158 gives a bar 205.4 px tall with its top at y
        // 64.6, and its number box starts 26 px above that.
        const qreal height = counts[month] * 1.3;
        const QRectF bar(90 + month * 105, 270 - height, 56, height);
        painter.fillRect(bar, month == months.size() - 1 ? brandRed : QColor(0x3A, 0x6E, 0xA5));
        // The number box is 96 wide and starts 20 px left of the 56-wide bar, so its centre lies
        // on the bar's centre.
        painter.drawText(QRectF(bar.left() - 20, bar.top() - 26, 96, 22), Qt::AlignCenter,
                         QString::number(counts[month]));
        // Month names sit just below the axis line at y 270.
        painter.drawText(QRectF(bar.left() - 20, 276, 96, 24), Qt::AlignCenter, months[month]);
    }
    painter.end();
    return DemoFiles::pngOf(image);
}

}  // namespace

// Each cover is keyed by its fixed id. The caption drawn on it is the same text as its file name
// without the extension.
QList<DemoArticlePictures::Picture> DemoArticlePictures::covers() {
    return {
        {policyCoverId, QStringLiteral("政策解读.png"),
         cover(QColor(0xB7, 0x12, 0x1F), QColor(0xF5, 0x1B, 0x1B), QStringLiteral("政策解读"), drawDocument)},
        {trainingCoverId, QStringLiteral("培训通知.png"),
         cover(QColor(0x1E, 0x6B, 0x52), QColor(0x3F, 0xA3, 0x7C), QStringLiteral("培训通知"), drawClassroom)},
        {announcementCoverId, QStringLiteral("平台公告.png"),
         cover(QColor(0xD9, 0x6A, 0x12), QColor(0xF5, 0xA6, 0x23), QStringLiteral("平台公告"), drawMegaphone)},
        {financeCoverId, QStringLiteral("金融纠纷.png"),
         cover(QColor(0x1D, 0x3F, 0x72), QColor(0x3A, 0x6E, 0xA5), QStringLiteral("金融纠纷"), drawBarsAndCoin)},
    };
}

// Body pictures are keyed by the name they are served under rather than by a file id.
QList<DemoArticlePictures::Picture> DemoArticlePictures::bodyPictures() {
    return {
        {flowChartName, QStringLiteral("调解流程.png"), flowChart()},
        {monthlyChartName, QStringLiteral("月度调解成果.png"), monthlyChart()},
    };
}
