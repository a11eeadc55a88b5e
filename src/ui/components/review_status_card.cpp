/*
 * Builds a review's status card as a white rounded panel, with the state label and a time line
 * stacked on the left and the kind's picture on the right. The static helpers waitingSince and at
 * only fill a TimeLine value, which the constructor passes to buildTimeLine to choose the widget
 * for the second line. Look decides the label's size, weight and colour, the picture's side, the
 * object name and the outer margins, so one class serves each card layout.
 */
#include "ui/components/review_status_card.h"

#include "ui/components/status_button.h"
#include "ui/components/timer_text.h"
#include "ui/style/app_images.h"
#include "ui/style/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int timeLineSize = 13;

}  // namespace

ReviewStatusCard::TimeLine ReviewStatusCard::waitingSince(const std::optional<QString> &since) {
    return TimeLine{QStringLiteral("等待时间："), since, true};
}

ReviewStatusCard::TimeLine ReviewStatusCard::at(const QString &prefix, const std::optional<QString> &time) {
    return TimeLine{prefix, time, false};
}

// timeLine_ is built in the initializer list by a member call that parents the new label to this;
// the QWidget base is already constructed at that point, and the header's member order matches the
// order used here.
ReviewStatusCard::ReviewStatusCard(const QString &label, StatusKind kind, const TimeLine &timeLine, const Look &look,
                                   QWidget *parent)
    : QWidget(parent), stateLabel_(new QLabel(label, this)), timeLine_(buildTimeLine(timeLine)),
      picture_(new QLabel(this)) {
    setObjectName(look.objectName);
    Theme::fillBackground(this, Qt::white, QStringLiteral("border-radius: 8px;"));
    stateLabel_->setObjectName(QStringLiteral("reviewStateText"));
    Theme::styleText(stateLabel_, look.labelSize,
                     look.labelInKindColour ? StatusButton::textColor(kind) : Theme::black(), look.labelBold);
    stateLabel_->setWordWrap(true);

    picture_->setObjectName(QStringLiteral("reviewIllustration"));
    picture_->setFixedSize(look.pictureSide, look.pictureSide);
    // The pixmap is rendered for the label's size and the screen's pixel ratio, so the fixed size
    // must be set first; swapping these lines would render at the label's default size.
    picture_->setPixmap(AppImages::pixmap(pictureOf(kind), picture_->size(), QColor(), devicePixelRatioF()));
    picture_->setAccessibleName(label);

    auto *texts = new QVBoxLayout();
    texts->setSpacing(10);
    // Equal stretches above and below centre the two texts vertically against the taller picture.
    texts->addStretch(1);
    texts->addWidget(stateLabel_);
    texts->addWidget(timeLine_);
    texts->addStretch(1);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(look.margins);
    layout->setSpacing(12);
    // Stretch 1 gives the text column all spare width, while the picture keeps its fixed side.
    layout->addLayout(texts, 1);
    layout->addWidget(picture_, 0, Qt::AlignVCenter);
}

QString ReviewStatusCard::pictureOf(StatusKind kind) {
    switch (kind) {
    case StatusKind::warning:
        return QStringLiteral("assets/images/审核中.svg");
    case StatusKind::success:
        return QStringLiteral("assets/images/审核通过.svg");
    case StatusKind::fail:
        return QStringLiteral("assets/images/审核驳回.svg");
    case StatusKind::cancel:
        // cancel breaks out so that it shares the final return with any value outside the four
        // cases.
        break;
    }
    return QStringLiteral("assets/images/已取消.svg");
}

QLabel *ReviewStatusCard::buildTimeLine(const TimeLine &timeLine) {
    // A running line is a TimerText given the optional time unchanged; a fixed line appends the
    // time, or nothing when it is absent, so a missing time shows just the prefix.
    QLabel *line = timeLine.running ? new TimerText(timeLine.prefix, timeLine.time, this)
                                    : new QLabel(timeLine.prefix + timeLine.time.value_or(QString()), this);
    line->setObjectName(QStringLiteral("reviewTimeLine"));
    Theme::styleText(line, timeLineSize, Theme::tertiaryText());
    line->setWordWrap(true);
    return line;
}
