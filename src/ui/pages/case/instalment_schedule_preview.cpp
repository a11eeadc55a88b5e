/*
 * Builds the schedule preview as a grey estimate note, a three-column read-only table and an
 * orange-text warning, stacked top to bottom. setSchedule() is the only way rows arrive: it hides
 * the whole widget when there is no schedule or it has no instalments, and otherwise fills one row
 * per instalment, shows the warning only when the instalments run past the deadline, and makes the
 * widget visible. fitHeight() then sizes the table so that at most mostVisibleRows rows show
 * before it scrolls. The constructor ends with an empty schedule, so the widget starts hidden.
 */
#include "ui/pages/case/instalment_schedule_preview.h"

#include "ui/style/theme.h"
#include "util/money.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Text colour of the warning label; the contact delegate uses the same value for the unknown
// reachability tag.
const QColor warningColor(0xFA, 0x8C, 0x16);

// Flags are only ItemIsEnabled, so a cell can be neither selected nor edited; vertical centring is
// always added to the horizontal alignment the caller passes.
QTableWidgetItem *cell(const QString &text, Qt::Alignment alignment) {
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    item->setFlags(Qt::ItemIsEnabled);
    return item;
}

QTableWidget *scheduleTable(QWidget *parent) {
    auto *table = new QTableWidget(0, 3, parent);
    table->setObjectName(QStringLiteral("instalmentTable"));
    // The accessible name carries the estimate text, so screen readers also hear that the amounts
    // are only an estimate.
    table->setAccessibleName(QStringLiteral("分期还款计划（") + InstalmentSchedulePreview::estimateText() +
                             QStringLiteral("）"));
    table->setHorizontalHeaderLabels({QStringLiteral("期数"), QStringLiteral("还款日期"), QStringLiteral("金额(元)")});
    table->verticalHeader()->hide();
    // Rows and header share rowHeight, which the height arithmetic in fitHeight() relies on.
    table->verticalHeader()->setDefaultSectionSize(InstalmentSchedulePreview::rowHeight);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->horizontalHeader()->setFixedHeight(InstalmentSchedulePreview::rowHeight);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setFocusPolicy(Qt::NoFocus);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Columns stretch to the width and the horizontal bar is off, so only vertical scrolling is
    // possible, and it moves by pixels.
    table->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    table->setFont(Theme::font(13));
    table->horizontalHeader()->setFont(Theme::font(13, true));
    table->setStyleSheet(
        QStringLiteral("QTableWidget#instalmentTable { border: 1px solid %1; gridline-color: %1; }"
                       " QHeaderView::section { background: %2; color: %3; border: none;"
                       " border-bottom: 1px solid %1; }")
            .arg(Theme::css(Theme::outline()), Theme::css(Theme::selectedEntry()), Theme::css(Theme::black())));
    return table;
}

}  // namespace

InstalmentSchedulePreview::InstalmentSchedulePreview(QWidget *parent)
    : QWidget(parent), note_(new QLabel(QStringLiteral("还款计划（") + estimateText() + QStringLiteral("）"), this)),
      table_(scheduleTable(this)),
      warning_(new QLabel(QStringLiteral("按月还款日期超出协议结清期限，超出的期数按结清期限计"), this)) {
    setObjectName(QStringLiteral("instalmentSchedulePreview"));
    note_->setObjectName(QStringLiteral("instalmentEstimateNote"));
    Theme::styleText(note_, 12, Theme::tertiaryText());
    warning_->setObjectName(QStringLiteral("instalmentWarning"));
    warning_->setWordWrap(true);
    Theme::styleText(warning_, 12, warningColor);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 8, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(note_);
    layout->addWidget(table_);
    layout->addWidget(warning_);
    // Starts hidden and empty until a schedule with instalments arrives.
    setSchedule(std::nullopt);
}

void InstalmentSchedulePreview::setSchedule(const std::optional<InstalmentSchedule> &schedule) {
    const bool shown = schedule && !schedule->instalments.isEmpty();
    if (!shown) {
        // Rows are cleared so a hidden preview holds no items from an earlier schedule.
        table_->setRowCount(0);
        setVisible(false);
        return;
    }
    fillRows(*schedule);
    warning_->setVisible(!schedule->fitsBeforeDeadline);
    setVisible(true);
}

void InstalmentSchedulePreview::fillRows(const InstalmentSchedule &schedule) {
    // The rows must exist before setItem() fills them.
    table_->setRowCount(int(schedule.instalments.size()));
    int row = 0;
    for (const InstalmentSchedule::Instalment &instalment : schedule.instalments) {
        table_->setItem(row, 0, cell(QString::number(instalment.number), Qt::AlignHCenter));
        table_->setItem(row, 1, cell(instalment.dueDate.toString(QStringLiteral("yyyy-MM-dd")), Qt::AlignHCenter));
        // Amounts are held in fen and shown in yuan, matching the column header.
        table_->setItem(row, 2, cell(Money::plainYuan(instalment.amountFen), Qt::AlignRight));
        ++row;
    }
    fitHeight(row);
}

// Up to a dozen rows show at once; longer schedules scroll inside the table.
void InstalmentSchedulePreview::fitHeight(int rows) {
    // Example: 20 instalments give visible = 12, so the height is 26 (header) + 12 × 26 + twice
    // the frame width; 5 instalments give 26 + 130 + the frame.
    const int visible = std::min(rows, mostVisibleRows);
    const int frame = 2 * table_->frameWidth();
    table_->setFixedHeight(table_->horizontalHeader()->height() + visible * rowHeight + frame);
    // A scroll bar appears only when some rows lie beyond the visible twelve.
    table_->setVerticalScrollBarPolicy(rows > mostVisibleRows ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}
