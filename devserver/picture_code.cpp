/*
 * Makes picture verification codes. randomCode draws four characters from an alphabet of easily
 * told apart characters. svgFor draws any code into a 100×40 SVG: four random noise lines, then
 * each character rotated by a random angle.
 */
#include "picture_code.h"

#include <QRandomGenerator>

namespace PictureCode {

// Letters and digits that cannot be mistaken for one another.
static const QString alphabet = QStringLiteral("ABCDEFGHJKLMNPQRSTUVWXYZabcdefghjkmnpqrstuvwxyz23456789");

QString randomCode() {
    QString code;
    for (int i = 0; i < 4; ++i) {
        // bounded(n) yields 0…n-1, so every alphabet index can be picked.
        code.append(alphabet.at(QRandomGenerator::global()->bounded(int(alphabet.size()))));
    }
    return code;
}

QByteArray svgFor(const QString &code) {
    auto *random = QRandomGenerator::global();
    QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"40\" viewBox=\"0 0 100 40\">"
                     "<rect width=\"100\" height=\"40\" fill=\"#F4F6FA\"/>";
    static const char *colours[] = {"#C0392B", "#2C3E50", "#8E44AD", "#16A085", "#D35400"};
    for (int i = 0; i < 4; ++i) {
        svg += QStringLiteral("<line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%4\" stroke=\"%5\" stroke-width=\"1\" opacity=\"0.5\"/>")
                   .arg(random->bounded(100)).arg(random->bounded(40)).arg(random->bounded(100)).arg(random->bounded(40))
                   .arg(QLatin1String(colours[random->bounded(5)]))
                   .toUtf8();
    }
    for (qsizetype i = 0; i < code.size(); ++i) {
        // bounded(-20, 21) excludes its upper end: the angle lies in -20…20 degrees.
        const int rotation = random->bounded(-20, 21);
        // Characters sit 22 units apart: x is 12, 34, 56 and 78 for a four-character code, each
        // rotated around (x, 22).
        const int x = 12 + int(i) * 22;
        svg += QStringLiteral("<text x=\"%1\" y=\"29\" font-family=\"sans-serif\" font-size=\"24\" font-weight=\"bold\""
                              " fill=\"%2\" transform=\"rotate(%3 %1 22)\">%4</text>")
                   .arg(x).arg(QLatin1String(colours[i % 5])).arg(rotation).arg(code.at(i))
                   .toUtf8();
    }
    return svg + "</svg>";
}

}  // namespace PictureCode
