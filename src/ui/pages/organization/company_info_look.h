#pragma once

#include <QColor>
#include <QString>

#include <optional>

struct Emp;

class MyImageView;
class QHBoxLayout;
class QLabel;
class QScrollArea;
class QWidget;

// What the organization's panel, member page and settings page draw alike.
namespace CompanyInfoLook {

// A white card with rounded corners, found by its object name.
QWidget *card(const QString &objectName);
// A wrapping text of the given size and colour, transparent over whatever card holds it.
QLabel *text(const QString &content, int pixelSize, const QColor &color, const QString &objectName = QString());
// A member's round head picture, the default portrait when he has none or it cannot be loaded.
MyImageView *head(const std::optional<QString> &headImgUrl, int side, QWidget *parent);
// The member's head picture and name (black 13) side by side, laid out in `owner`; clicks go to the owner.
QHBoxLayout *memberLine(const Emp &member, int headSide, QWidget *owner);
// A frameless vertical scroll area over `content`, letting the page's background show through.
QScrollArea *scrolling(QWidget *content, QWidget *parent = nullptr);

}  // namespace CompanyInfoLook
