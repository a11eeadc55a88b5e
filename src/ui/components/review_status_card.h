#pragma once

#include "ui/components/status_kind.h"

#include <QMargins>
#include <QString>
#include <QWidget>

#include <optional>

class QLabel;

// The status card of every review: the state's label with its time line below, and the state's
// picture at the right. While the review waits, the time line counts the waiting time.
class ReviewStatusCard : public QWidget {
    Q_OBJECT
public:
    // The line under the label: a fixed time after its prefix, or the running waiting time.
    struct TimeLine {
        QString prefix;
        std::optional<QString> time;
        bool running = false;
    };
    // "等待时间：" and the days, hours and minutes since the moment, refreshed every 10 seconds.
    static TimeLine waitingSince(const std::optional<QString> &since);
    // The prefix and the time as received (nothing after the prefix when there is none).
    static TimeLine at(const QString &prefix, const std::optional<QString> &time);

    // The label's size, weight and colour (black, or the kind's chip colour), the picture's side.
    struct Look {
        QString objectName = QStringLiteral("reviewStatusCard");
        int labelSize = 16;
        bool labelBold = false;
        bool labelInKindColour = false;
        int pictureSide = 92;
        QMargins margins = QMargins(20, 16, 20, 16);
    };

    ReviewStatusCard(const QString &label, StatusKind kind, const TimeLine &timeLine, const Look &look,
                     QWidget *parent = nullptr);

    // Our picture of each kind: "assets/images/审核中.svg", "审核通过.svg", "审核驳回.svg", "已取消.svg".
    static QString pictureOf(StatusKind kind);

    QLabel *stateLabel() const { return stateLabel_; }
    QLabel *timeLine() const { return timeLine_; }
    QLabel *picture() const { return picture_; }

private:
    QLabel *buildTimeLine(const TimeLine &timeLine);

    QLabel *stateLabel_;
    QLabel *timeLine_;
    QLabel *picture_;
};
