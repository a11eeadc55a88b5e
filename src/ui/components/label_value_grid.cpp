/*
 * Lays label-value cells out in a grid whose column count follows the widget's width. Each addCell
 * builds one cell and then reflows all of them. resizeEvent reflows only when the new width gives
 * a different column count. Cells fill rows left to right, so the fifth cell (index 4) in three
 * columns lands at row 1, column 1.
 */
#include "ui/components/label_value_grid.h"

#include "ui/components/elided_label.h"
#include "ui/style/theme.h"
#include "util/string_utils.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>

#include <algorithm>

LabelValueGrid::LabelValueGrid(int unitWidth, QWidget *parent)
    : QWidget(parent), unitWidth_(std::max(1, unitWidth)), grid_(new QGridLayout(this)) {
    grid_->setContentsMargins(0, 0, 0, 0);
    grid_->setHorizontalSpacing(16);
    grid_->setVerticalSpacing(10);
}

// Only whole units count, and never fewer than one column: a width of 500 with a unit of 160 gives
// 3, and a width of 100 gives 1.
int LabelValueGrid::columnsFor(int width, int unitWidth) { return std::max(1, width / std::max(1, unitWidth)); }

void LabelValueGrid::addCell(const QString &label, const QString &value, bool breakAnywhere) {
    auto *cell = new QWidget(this);
    auto *name = new QLabel(label, cell);
    name->setObjectName(QStringLiteral("cellLabel"));
    Theme::styleText(name, 14, Theme::mutedText());
    name->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QLabel *text = nullptr;
    if (breakAnywhere) {
        text = new QLabel(StringUtils::getOverflow(value), cell);
        text->setWordWrap(true);
        // The ignored horizontal policy keeps a long value from widening its column, and the label
        // wraps within the width the grid gives it.
        text->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    } else {
        text = new ElidedLabel(value, cell);
    }
    text->setObjectName(QStringLiteral("cellValue"));
    text->setAccessibleName(label);
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Theme::styleText(text, 14, Theme::black());
    auto *layout = new QHBoxLayout(cell);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setAlignment(Qt::AlignTop);
    layout->addWidget(name, 0, Qt::AlignTop);
    layout->addWidget(text, 1, Qt::AlignTop);
    cells_.append(cell);
    // Reflows with the current column count, which stays 1 until the first resize.
    reflow(columns_);
}

QLabel *LabelValueGrid::valueAt(int index) const {
    if (index < 0 || index >= cells_.size()) {
        return nullptr;
    }
    // Finds the value by the object name set in addCell, which works for both the wrapping label
    // and the elided one.
    return cells_[index]->findChild<QLabel *>(QStringLiteral("cellValue"));
}

void LabelValueGrid::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    const int columns = columnsFor(event->size().width(), unitWidth_);
    if (columns != columns_) {
        reflow(columns);
    }
}

void LabelValueGrid::reflow(int columns) {
    for (QWidget *cell : cells_) {
        grid_->removeWidget(cell);
    }
    // QGridLayout keeps columns it once had, so stretch is reset on all of them. Without this,
    // going from 3 to 2 columns would leave an empty third column still stretching.
    for (int column = 0; column < grid_->columnCount(); ++column) {
        grid_->setColumnStretch(column, 0);
    }
    columns_ = columns;
    for (int index = 0; index < cells_.size(); ++index) {
        grid_->addWidget(cells_[index], index / columns_, index % columns_);
    }
    for (int column = 0; column < columns_; ++column) {
        grid_->setColumnStretch(column, 1);
    }
}
