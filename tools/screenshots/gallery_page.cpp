/*
 * Places the shared buttons, bottom bars and view state views in a three by three grid, each in a
 * white frame with a small caption naming it. The bottom bars span two columns of the first row,
 * and every other cell holds one component.
 */
#include "gallery_page.h"

#include "ui/components/app_bottom_buttons.h"
#include "ui/components/my_button.h"
#include "ui/style/theme.h"
#include "ui/view_state/view_state_busy_view.h"
#include "ui/view_state/view_state_view.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// The caption sits on top, and stretch 1 lets the component take the rest of the frame's height.
QWidget *framed(QWidget *child, const QString &caption) {
    auto *box = new QWidget();
    box->setAttribute(Qt::WA_StyledBackground, true);
    box->setStyleSheet(QStringLiteral("background: white;"));
    auto *layout = new QVBoxLayout(box);
    auto *label = new QLabel(caption);
    label->setStyleSheet(QStringLiteral("color: %1; font-size: 11px;").arg(Theme::css(Theme::mutedText())));
    layout->addWidget(label);
    layout->addWidget(child, 1);
    return box;
}

}  // namespace

GalleryPage::GalleryPage(QWidget *parent) : QWidget(parent) {
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("GalleryPage { background: %1; }").arg(Theme::css(Theme::backdrop())));
    auto *grid = new QGridLayout(this);
    grid->setSpacing(8);

    auto *buttons = new QWidget();
    auto *buttonsLayout = new QVBoxLayout(buttons);
    MyButton::Settings outlined;
    outlined.text = QStringLiteral("查看");
    outlined.outlined = true;
    outlined.onPressed = [] {};
    buttonsLayout->addWidget(new MyButton(outlined));
    MyButton::Settings filled;
    filled.text = QStringLiteral("接单");
    filled.textColor = Qt::white;
    filled.backgroundColor = Theme::brand();
    filled.onPressed = [] {};
    buttonsLayout->addWidget(new MyButton(filled));
    // The third button sets only its text: no colours and no handler.
    MyButton::Settings disabled;
    disabled.text = QStringLiteral("已接单");
    buttonsLayout->addWidget(new MyButton(disabled));
    buttonsLayout->addStretch();
    grid->addWidget(framed(buttons, QStringLiteral("MyButton")), 0, 0);

    auto *bars = new QWidget();
    auto *barsLayout = new QVBoxLayout(bars);
    // The stretch comes first and pushes both bars to the bottom of their frame.
    barsLayout->addStretch();
    barsLayout->addWidget(new AppBottomButtons(AppBottomButtons::Settings{}));
    barsLayout->addWidget(new AppBottomButton(QStringLiteral("提交"), [] {}));
    // Row 0, column 1, spanning one row and two columns.
    grid->addWidget(framed(bars, QStringLiteral("AppBottomButtons / AppBottomButton")), 0, 1, 1, 2);

    grid->addWidget(framed(new ViewStateBusyView(), QStringLiteral("ViewStateBusyView")), 1, 0);
    // A network timeout error with a message and an empty third field; the next cell shows the
    // error view given no error at all.
    ViewStateError timeout{ViewStateErrorType::networkTimeOutError, QStringLiteral("连接超时"), QString()};
    grid->addWidget(framed(ViewStateView::error(timeout, [] {}), QStringLiteral("ViewStateErrorView")), 1, 1);
    grid->addWidget(framed(ViewStateView::error(std::nullopt, [] {}), QStringLiteral("ViewStateErrorView (none)")), 1, 2);
    grid->addWidget(framed(ViewStateView::empty(), QStringLiteral("ViewStateEmptyView")), 2, 0);
    grid->addWidget(framed(ViewStateView::noSearch(), QStringLiteral("ViewStateNoSearchView")), 2, 1);
    grid->addWidget(framed(ViewStateView::unAuth([] {}), QStringLiteral("ViewStateUnAuthView")), 2, 2);
}
