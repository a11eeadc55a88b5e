/*
 * Builds one pending-application row: a white card holding the applicant's head image, the name
 * and mobile stacked and centred vertically, and two outlined buttons whose clicks are re-emitted
 * as the row's own refuse and approve signals. The card has a fixed height, and the outer layout
 * adds the gap below it as a bottom margin, so each row takes rowHeight plus rowGap in all.
 */
#include "ui/pages/organization/emp_apply_row.h"

#include "ui/components/file/my_image_view.h"
#include "ui/style/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int headSide = 36;
constexpr QSize buttonSize(55, 25);

// Gives both buttons the same fixed 55×25 size, 12-point font and pointing cursor; only the text
// and the colour differ between them.
QPushButton *outlinedButton(const QString &text, const QColor &colour, QWidget *parent) {
    auto *button = new QPushButton(text, parent);
    button->setFixedSize(buttonSize);
    button->setFont(Theme::font(12));
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(Theme::outlinedButtonStyle(colour, colour, 4));
    return button;
}

QLabel *line(const QString &text, const QColor &colour, QWidget *parent) {
    auto *label = new QLabel(text, parent);
    Theme::styleText(label, 13, colour);
    return label;
}

}  // namespace

EmpApplyRow::EmpApplyRow(const EmpApplyItem &application, QWidget *parent)
    : QWidget(parent), refuse_(nullptr), approve_(nullptr) {
    setObjectName(QStringLiteral("empApplyRow"));
    auto *card = new QWidget(this);
    card->setObjectName(QStringLiteral("empApplyCard"));
    Theme::fillBackground(card, Qt::white);

    auto *head = new MyImageView(QSize(headSide, headSide), headSide / 2, card);
    head->setFailureLook(MyImageView::FailureLook::defaultPortrait);
    // An absent head image is passed as an empty path; the failure look set just above decides
    // what shows then.
    head->setPath(application.headImg.value_or(QString()));
    head->setFocusPolicy(Qt::NoFocus);
    QLabel *name = line(application.employeeName.value_or(QString()), Theme::black(), card);
    name->setObjectName(QStringLiteral("applicantName"));
    QLabel *mobile = line(application.mobile.value_or(QString()), Theme::secondaryText(), card);
    mobile->setObjectName(QStringLiteral("applicantMobile"));
    refuse_ = outlinedButton(QStringLiteral("拒绝"), QColor(0xF2, 0x9C, 0x47), card);
    refuse_->setObjectName(QStringLiteral("refuseButton"));
    approve_ = outlinedButton(QStringLiteral("同意"), QColor(0xF5, 0x1B, 0x1B), card);
    approve_->setObjectName(QStringLiteral("approveButton"));
    // The accessible names join the action with the applicant's name, for example 拒绝 followed by
    // the name, so assistive tools can tell rows apart; with no name they are just the action.
    const QString who = name->text();
    refuse_->setAccessibleName(QStringLiteral("拒绝") + who);
    approve_->setAccessibleName(QStringLiteral("同意") + who);
    connect(refuse_, &QPushButton::clicked, this, &EmpApplyRow::refuseClicked);
    connect(approve_, &QPushButton::clicked, this, &EmpApplyRow::approveClicked);

    auto *texts = new QVBoxLayout();
    texts->setSpacing(4);
    // The stretches above and below keep the two text lines centred vertically in the fixed-height
    // card.
    texts->addStretch(1);
    texts->addWidget(name);
    texts->addWidget(mobile);
    texts->addStretch(1);
    auto *cardLayout = new QHBoxLayout(card);
    cardLayout->setContentsMargins(16, 0, 16, 0);
    cardLayout->setSpacing(12);
    cardLayout->addWidget(head, 0, Qt::AlignVCenter);
    cardLayout->addLayout(texts, 1);
    cardLayout->addWidget(refuse_, 0, Qt::AlignVCenter);
    cardLayout->addWidget(approve_, 0, Qt::AlignVCenter);
    card->setFixedHeight(rowHeight);

    auto *layout = new QVBoxLayout(this);
    // The gap is a bottom margin of the outer widget rather than space inside the card, so it
    // stays outside the white background.
    layout->setContentsMargins(0, 0, 0, rowGap);
    layout->addWidget(card);
}
