/*
 * Builds the achievements card from two stacked parts: a gradient upper part with the acceptance
 * ring beside the accepted and received counts, and a lower row of three captioned figures split
 * by dividers. The constructor creates every value label first, so the build helpers only place
 * existing members in their layouts. It then calls showFigures with no figures, so the labels
 * never show their bare initial text. showFigures is the one place that turns a
 * MediationPerformanceInfo into text: it sets the ring's share, writes both count lines, formats
 * the two amounts and prints the rate, rewriting the member labels on each call.
 */
#include "ui/pages/home/achievements_panel.h"

#include "ui/components/v_divider.h"
#include "ui/pages/home/acceptance_ring.h"
#include "ui/style/theme.h"
#include "util/string_utils.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Every value label starts as "0" and carries an object name that findChild and style sheets can
// address; its font and colour come from Theme.
QLabel *valueLabel(const QString &objectName, int pixelSize, const QColor &color, bool bold) {
    auto *label = new QLabel(QStringLiteral("0"));
    label->setObjectName(objectName);
    Theme::styleText(label, pixelSize, color, bold);
    return label;
}

// Joins the lead, the count and "件": countLine("累计收取平台案件", 12) gives "累计收取平台案件12件".
QString countLine(const QString &lead, int count) { return lead + QString::number(count) + QStringLiteral("件"); }

}  // namespace

// The labels are built in the initializer list so they already exist when buildUpperPart and
// buildLowerPart add them to their layouts.
AchievementsPanel::AchievementsPanel(QWidget *parent)
    : QWidget(parent), ring_(new AcceptanceRing()),
      accepted_(valueLabel(QStringLiteral("acceptedCases"), 15, Theme::black(), true)),
      received_(valueLabel(QStringLiteral("receivedCases"), 13, Theme::tertiaryText(), false)),
      mediationAmount_(valueLabel(QStringLiteral("mediationAmount"), 18, Theme::brand(), true)),
      repaymentAmount_(valueLabel(QStringLiteral("repaymentAmount"), 18, Theme::brand(), true)),
      successRate_(valueLabel(QStringLiteral("successRate"), 18, Theme::brand(), true)) {
    setObjectName(QStringLiteral("achievementsPanel"));
    // Without WA_StyledBackground a plain QWidget would not paint the style sheet's white, rounded
    // background.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#achievementsPanel { background: white; border-radius: 8px; }"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(buildUpperPart());
    layout->addWidget(buildLowerPart());
    // Shows the values of a default MediationPerformanceInfo, with both amounts as a plain "0",
    // until real figures arrive.
    showFigures(std::nullopt);
}

QWidget *AchievementsPanel::buildUpperPart() {
    auto *upper = new QWidget();
    upper->setObjectName(QStringLiteral("achievementsUpper"));
    upper->setAttribute(Qt::WA_StyledBackground);
    // Only the top corners are rounded, so the upper part follows the panel's rounded top while
    // its bottom edge meets the lower part squarely.
    upper->setStyleSheet(
        QStringLiteral("#achievementsUpper { border-top-left-radius: 8px; border-top-right-radius: 8px;"
                       " background: qlineargradient(x1:0, y1:0, x2:1, y2:1,"
                       " stop:0 #FFF1F0, stop:1 #FFFFFF); }"));
    auto *texts = new QVBoxLayout();
    texts->setSpacing(10);
    // The stretches above and below centre the two count lines vertically beside the ring.
    texts->addStretch();
    texts->addWidget(accepted_);
    texts->addWidget(received_);
    texts->addStretch();
    auto *layout = new QHBoxLayout(upper);
    layout->setContentsMargins(24, 20, 24, 20);
    layout->setSpacing(24);
    layout->addWidget(ring_);
    // Stretch factor 1 gives the texts all the spare width, while the ring keeps its own size.
    layout->addLayout(texts, 1);
    return upper;
}

QWidget *AchievementsPanel::buildLowerPart() {
    auto *lower = new QWidget();
    auto *layout = new QHBoxLayout(lower);
    layout->setContentsMargins(12, 16, 12, 16);
    // Each column gets stretch 1, so the three figures share the width equally and the dividers
    // take only their own width.
    layout->addWidget(figureColumn(QStringLiteral("调解金额"), mediationAmount_), 1);
    layout->addWidget(new VDivider(lower, Theme::divider(), 1, 32));
    layout->addWidget(figureColumn(QStringLiteral("履约金额"), repaymentAmount_), 1);
    layout->addWidget(new VDivider(lower, Theme::divider(), 1, 32));
    layout->addWidget(figureColumn(QStringLiteral("调解成功率"), successRate_), 1);
    return lower;
}

// The alignment is set on the shared member label, which addWidget then moves into this column.
QWidget *AchievementsPanel::figureColumn(const QString &caption, QLabel *value) {
    auto *column = new QWidget();
    auto *captionLabel = new QLabel(caption, column);
    Theme::styleText(captionLabel, 13, Theme::tertiaryText());
    captionLabel->setAlignment(Qt::AlignCenter);
    value->setAlignment(Qt::AlignCenter);
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(captionLabel);
    layout->addWidget(value);
    return column;
}

void AchievementsPanel::showFigures(const std::optional<MediationPerformanceInfo> &figures) {
    // With no figures, a default-constructed info supplies the ring, the counts and the rate. The
    // two amounts instead test figures and show "0" rather than formatYuan's output.
    const MediationPerformanceInfo shown = figures.value_or(MediationPerformanceInfo());
    // The share may exceed 1; the ring then fills completely and still prints the true percentage.
    ring_->setShare(shown.acceptanceShare());
    accepted_->setText(countLine(QStringLiteral("您已受理平台案件"), shown.mediationCaseNum));
    received_->setText(countLine(QStringLiteral("累计收取平台案件"), shown.totalCaseNum));
    mediationAmount_->setText(figures ? StringUtils::formatYuan(shown.mediationAmount) : QStringLiteral("0"));
    repaymentAmount_->setText(figures ? StringUtils::formatYuan(shown.repaymentAmount) : QStringLiteral("0"));
    successRate_->setText(rateText(shown.mediationSuccessRate()));
}

QString AchievementsPanel::rateText(double rate) { return QString::number(rate, 'f', 2) + QLatin1Char('%'); }
