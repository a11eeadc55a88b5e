/*
 * Lists subsidy rules as cards in a scroll view. setRule clears the view, then adds a card for
 * each node the rule allows, in the order agreement, repayment, settle. Each card has a node line,
 * a rules heading, and one bracketText line per bracket.
 */
#include "ui/pages/case/subsidy_rule_section.h"

#include "ui/components/my_scroll_view.h"
#include "ui/style/theme.h"
#include "util/string_utils.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

// Strong lines are bold black; the others use the picture-code text colour. Wrapping keeps long
// bracket lines inside the card's width.
QLabel *cardLine(const QString &text, QWidget *parent, bool strong = false) {
    auto *label = new QLabel(text, parent);
    Theme::styleText(label, 14, strong ? Theme::black() : Theme::pictureCodeText(), strong);
    label->setWordWrap(true);
    return label;
}

}  // namespace

SubsidyRuleSection::SubsidyRuleSection(QWidget *parent)
    : QWidget(parent), scroll_(new MyScrollView(this, QMargins(16, 12, 16, 16))) {
    setObjectName(QStringLiteral("subsidyRuleSection"));
    // This sets the 12px gap between cards.
    scroll_->column()->setSpacing(12);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll_);
}

QString SubsidyRuleSection::bracketText(const RuleDetail &bracket) {
    // Each of the three amounts goes through StringUtils::formatYuan, so the decimals follow that
    // helper.
    return StringUtils::formatYuan(bracket.minNum) + QStringLiteral("元 < 案件调解额 < ") +
           StringUtils::formatYuan(bracket.maxNum) + QStringLiteral("元，补贴") + StringUtils::formatYuan(bracket.amount) +
           QStringLiteral("元");
}

void SubsidyRuleSection::setRule(const std::optional<ExternalMediationRule> &rule) {
    // Clearing first makes each call replace the cards; an empty rule leaves the section blank.
    scroll_->clear();
    if (rule) {
        if (rule->allowAgreeRepayment) {
            addCard(QStringLiteral("达成还款协议"), rule->agreementRuleDetailList);
        }
        if (rule->allowRepayment) {
            addCard(QStringLiteral("还款"), rule->repaymentRuleDetailList);
        }
        if (rule->allowSettle) {
            addCard(QStringLiteral("结清"), rule->settleRuleDetailList);
        }
    }
}

void SubsidyRuleSection::addCard(const QString &node, const QList<RuleDetail> &brackets) {
    // An allowed node with no brackets gets no card at all.
    if (brackets.isEmpty()) {
        return;
    }
    // The card is parented to the scroll content first, then placed into its column by addChild.
    auto *card = new QWidget(scroll_->content());
    card->setObjectName(QStringLiteral("subsidyCard"));
    card->setAccessibleName(node);
    Theme::fillBackground(card, Qt::white, QStringLiteral("border-radius: 8px;"));
    auto *layout = new QVBoxLayout(card);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->setSpacing(8);
    layout->addWidget(cardLine(QStringLiteral("补贴节点：") + node, card, true));
    layout->addWidget(cardLine(QStringLiteral("补贴规则："), card, true));
    for (const RuleDetail &bracket : brackets) {
        layout->addWidget(cardLine(bracketText(bracket), card));
    }
    scroll_->addChild(card);
}
