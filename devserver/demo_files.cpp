/*
 * Renders the demo attachments into in-memory byte arrays through QBuffer. Pictures are painted on
 * a QImage and encoded by pngOf, and documents are written as PDF by pdfOf. drawLines is shared by
 * both and places each line by its baseline.
 */
#include "demo_files.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QStringList>

namespace {

// `top` is the baseline of each line, not its top edge. An empty string still takes up a line,
// which the documents use for blank lines.
void drawLines(QPainter &painter, const QStringList &lines, int left, int top, int lineHeight) {
    for (const QString &line : lines) {
        painter.drawText(left, top, line);
        top += lineHeight;
    }
}

QByteArray pdfOf(const QString &title, const QStringList &lines) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setTitle(title);
    // At 72 dpi one device unit is one point, so the A4 page is about 595 units wide and the
    // coordinates below are in points.
    writer.setResolution(72);
    writer.setPageSize(QPageSize(QPageSize::A4));
    QPainter painter(&writer);
    QFont font = painter.font();
    font.setPointSize(20);
    painter.setFont(font);
    // The title is centred across the full page width. Body lines start 40 from the left at
    // baseline 110 and step down by 24.
    painter.drawText(QRect(0, 30, writer.width(), 40), Qt::AlignHCenter, title);
    font.setPointSize(11);
    painter.setFont(font);
    drawLines(painter, lines, 40, 110, 24);
    // Ending the painter finishes the PDF into the buffer before the bytes are returned.
    painter.end();
    return bytes;
}

}  // namespace

QByteArray DemoFiles::pngOf(const QImage &image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray DemoFiles::repaymentReceiptPng() {
    QImage image(480, 320, QImage::Format_RGB32);
    image.fill(QColor(0xFFFFFF));
    QPainter painter(&image);
    // A 56 px red band across the top holds the centred title.
    painter.fillRect(0, 0, 480, 56, QColor(0xC8102E));
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPixelSize(22);
    painter.setFont(font);
    painter.drawText(QRect(0, 0, 480, 56), Qt::AlignCenter, QStringLiteral("转账回单"));
    painter.setPen(QColor(0x333333));
    font.setPixelSize(16);
    painter.setFont(font);
    // Five lines with baselines from 96 to 240, 36 apart.
    drawLines(painter,
              {QStringLiteral("付款人：张伟"), QStringLiteral("收款人：杭州澄岚融资担保有限公司"),
               QStringLiteral("金额：3,000.00 元"), QStringLiteral("附言：案件 AJ202611020001 还款"),
               QStringLiteral("时间：2026-11-20 10:32:15")},
              32, 96, 36);
    // The stamp is drawn as an outline only, because the painter's default brush is empty. The
    // same red pen colours the text inside, whose box is centred on the circle's centre (390,
    // 240).
    painter.setPen(QPen(QColor(0xC8102E), 3));
    painter.drawEllipse(QPoint(390, 240), 50, 50);
    painter.drawText(QRect(340, 225, 100, 30), Qt::AlignCenter, QStringLiteral("业务专用"));
    painter.end();
    return pngOf(image);
}

QByteArray DemoFiles::idCardFrontPng() {
    QImage image(428, 270, QImage::Format_RGB32);
    image.fill(QColor(0xEAF2F8));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x7FA7C9), 2));
    // The border is inset 4 px, so the 2 px rounded border is not clipped at the image edge.
    painter.drawRoundedRect(QRectF(4, 4, 420, 262), 16, 16);
    // The photo box spans x 300 to 400 and y 40 to 164. The head and the shoulders drawn next sit
    // inside it.
    painter.fillRect(300, 40, 100, 124, QColor(0xC9D6E3));
    painter.setBrush(QColor(0x9DB3C8));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPoint(350, 86), 26, 30);
    painter.drawRoundedRect(QRectF(314, 122, 72, 42), 20, 20);
    painter.setPen(QColor(0x2C3E50));
    QFont font = painter.font();
    font.setPixelSize(15);
    painter.setFont(font);
    drawLines(painter,
              {QStringLiteral("姓名  示例"), QStringLiteral("性别  男    民族  汉"),
               QStringLiteral("出生  1990 年 1 月 1 日"), QStringLiteral("住址  浙江省杭州市示例路 1 号")},
              28, 56, 34);
    // The number line is drawn on its own at baseline 236, well below the four lines above it,
    // whose last baseline is 158.
    painter.drawText(28, 236, QStringLiteral("公民身份号码  样例，仅供演示"));
    painter.end();
    return pngOf(image);
}

QByteArray DemoFiles::repaymentAgreementPdf() {
    return pdfOf(
        QStringLiteral("还款协议"),
        {QStringLiteral("甲方（债权人）：杭州澄岚融资担保有限公司"), QStringLiteral("乙方（债务人）：张伟"),
         QStringLiteral("经人民调解委员会主持调解，双方自愿达成如下还款协议："),
         QStringLiteral("一、乙方确认尚欠甲方借款本息共计人民币 36,000.00 元。"),
         QStringLiteral("二、乙方自 2026 年 12 月起每月 20 日前还款 3,000.00 元，共十二期。"),
         QStringLiteral("三、乙方按期还款的，甲方免除剩余违约金。"), QStringLiteral("四、本协议自双方签字之日起生效。"),
         QString(), QStringLiteral("甲方：（盖章）                乙方：（签字）"),
         QStringLiteral("2026 年 11 月 20 日")});
}

QByteArray DemoFiles::mediationNoticePdf() {
    return pdfOf(QStringLiteral("调解结果告知书"),
                 {QStringLiteral("张伟："), QStringLiteral("您与杭州澄岚融资担保有限公司的借款纠纷已调解成功，"),
                  QStringLiteral("请按照还款协议按期履行。如有疑问，请联系调解员林清岚。"), QString(),
                  QStringLiteral("西湖区人民调解委员会"), QStringLiteral("2026 年 11 月 20 日")});
}
