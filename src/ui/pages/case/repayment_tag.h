#pragma once

#include "model/entity/case/repayment_review_status.h"
#include "model/entity/case/repayment_status.h"

#include <QColor>
#include <QSize>
#include <QString>

#include <optional>

class QLabel;
class QPainter;
class QRect;
class QWidget;

// The state tags of repayments: the colour carries the meaning. On a card a tag is white text on
// the colour; in the bill it is the colour on a faint background of it.
namespace RepaymentTag {

QColor statusColour(std::optional<RepaymentStatus> status);
// Invalid for none: such a record shows no tag.
QColor reviewColour(std::optional<RepaymentReviewStatus> status);

QSize size(const QString &text);
void paintFilled(QPainter *painter, const QRect &rect, const QString &text, const QColor &colour);
// The bill's tag; none for an empty text.
QLabel *createFaint(const QString &text, const QColor &colour, QWidget *parent = nullptr);

}  // namespace RepaymentTag
