/*
 * Shows three clickable rows, one per case group (doing, completed, reclaimed), each with a
 * coloured dot, the group's label, its count and an arrow. buildRow stores each row's count label
 * in counts_, keyed by group, and connects the row's click to the openGroup callback with that
 * group. showFigures writes the three counts from a MediationPerformanceInfo. row finds a row
 * again through the object name buildRow gave it. The constructor builds all three rows before its
 * first showFigures call, because showFigures looks the labels up with at().
 */
#include "ui/pages/home/case_statistics_panel.h"

#include "ui/components/clickable_widget.h"
#include "ui/components/h_divider.h"
#include "ui/style/app_images.h"
#include "ui/style/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// countText(3) gives "3件".
QString countText(int count) { return QString::number(count) + QStringLiteral("件"); }

// A 10×10 label with a 5px radius, half its side, draws as a filled circle in the given colour.
QLabel *marker(const QColor &color) {
    auto *dot = new QLabel();
    dot->setFixedSize(10, 10);
    dot->setStyleSheet(QStringLiteral("background: %1; border-radius: 5px;").arg(Theme::css(color)));
    return dot;
}

}  // namespace

CaseStatisticsPanel::CaseStatisticsPanel(std::function<void(CaseStatus)> openGroup, QWidget *parent)
    : QWidget(parent), openGroup_(std::move(openGroup)) {
    setObjectName(QStringLiteral("caseStatisticsPanel"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#caseStatisticsPanel { background: white; border-radius: 8px; }"));
    auto *title = new QLabel(QStringLiteral("我的案件"), this);
    Theme::styleText(title, 16, Theme::black(), true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 8);
    layout->setSpacing(0);
    layout->addWidget(title);
    layout->addSpacing(8);
    layout->addWidget(buildRow(CaseStatus::doing, QColor(0xFA, 0x8C, 0x16)));
    layout->addWidget(new HDivider(this));
    layout->addWidget(buildRow(CaseStatus::completed, QColor(0x52, 0xC4, 0x1A)));
    layout->addWidget(new HDivider(this));
    layout->addWidget(buildRow(CaseStatus::reclaimed, QColor(0x18, 0x90, 0xFF)));
    // Starts at zeros; by now counts_ holds all three labels, so each at() lookup finds its key.
    showFigures(std::nullopt);
}

QWidget *CaseStatisticsPanel::buildRow(CaseStatus group, const QColor &markerColor) {
    auto *row = new ClickableWidget(this);
    // The group's code in the object name tells the rows apart; row() looks them up by this exact
    // prefix.
    row->setObjectName(QStringLiteral("caseGroupRow") + caseStatusCode(group));
    row->setAccessibleName(caseStatusLabel(group));
    row->setCursor(Qt::PointingHandCursor);
    row->setFixedHeight(52);
    auto *label = new QLabel(caseStatusLabel(group), row);
    Theme::styleText(label, 15, Theme::black());
    auto *count = new QLabel(row);
    count->setObjectName(QStringLiteral("caseGroupCount") + caseStatusCode(group));
    Theme::styleText(count, 15, Theme::black(), true);
    auto *arrow = new QLabel(row);
    arrow->setPixmap(AppImages::pixmap(QStringLiteral("assets/images/icon_arrow_right.svg"), QSize(14, 14),
                                       Theme::mutedText(), devicePixelRatioF()));
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    layout->addWidget(marker(markerColor));
    layout->addWidget(label);
    layout->addStretch();
    layout->addWidget(count);
    layout->addWidget(arrow);
    // Each group is built once, so each key is written once.
    counts_[group] = count;
    // The group is captured by value, so each row reports its own group to openGroup_.
    connect(row, &ClickableWidget::clicked, this, [this, group] { openGroup_(group); });
    return row;
}

void CaseStatisticsPanel::showFigures(const std::optional<MediationPerformanceInfo> &figures) {
    const MediationPerformanceInfo shown = figures.value_or(MediationPerformanceInfo());
    // mediation, complete and recycle feed the doing, completed and reclaimed rows; at() throws
    // std::out_of_range for a group whose row was never built.
    counts_.at(CaseStatus::doing)->setText(countText(shown.mediation));
    counts_.at(CaseStatus::completed)->setText(countText(shown.complete));
    counts_.at(CaseStatus::reclaimed)->setText(countText(shown.recycle));
}

QWidget *CaseStatisticsPanel::row(CaseStatus group) const {
    // Looks the row up by name instead of keeping a pointer; the result is null for a group
    // without a row.
    return findChild<QWidget *>(QStringLiteral("caseGroupRow") + caseStatusCode(group));
}
