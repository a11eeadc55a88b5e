#pragma once

#include "model/entity/home/mediation_performance_info.h"

#include <QWidget>

#include <optional>

class AcceptanceRing;
class QLabel;

// The mediator's achievements: the ring of the acceptance share with the two case counts, then the
// mediated and fulfilled amounts and the success rate.
class AchievementsPanel : public QWidget {
    Q_OBJECT
public:
    explicit AchievementsPanel(QWidget *parent = nullptr);

    // Zeros while there are no figures.
    void showFigures(const std::optional<MediationPerformanceInfo> &figures);

    AcceptanceRing *ring() const { return ring_; }
    // "调解成功率"'s value: the rate to two decimals and "%".
    static QString rateText(double rate);

private:
    QWidget *buildUpperPart();
    QWidget *buildLowerPart();
    QWidget *figureColumn(const QString &caption, QLabel *value);

    AcceptanceRing *ring_;
    QLabel *accepted_;
    QLabel *received_;
    QLabel *mediationAmount_;
    QLabel *repaymentAmount_;
    QLabel *successRate_;
};
