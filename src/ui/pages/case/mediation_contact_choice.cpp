/*
 * Builds a fixed-height row holding the starred title, a stretch, and one ChoiceBox per option
 * text. chosen_ indexes both texts_ and options_, which stay in the same order because
 * buildOption() appends each box while the constructor walks the same list. Clicks and choose()
 * both set chosen_, refresh the marks through showChoice() and emit changed(). setLocked() stops
 * clicks, but choose() still works on a locked choice.
 */
#include "ui/pages/case/mediation_contact_choice.h"

#include "ui/components/choice_box.h"
#include "ui/components/star_text.h"

#include <QHBoxLayout>

MediationContactChoice::MediationContactChoice(const QString &title, const QStringList &options, QWidget *parent)
    : QWidget(parent), texts_(options) {
    setObjectName(QStringLiteral("contactChoice"));
    setAccessibleName(title);
    setFixedHeight(44);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(20);
    layout->addWidget(new StarText(title, true, this));
    layout->addStretch(1);
    for (const QString &text : options) {
        layout->addWidget(buildOption(text));
    }
    showChoice();
}

ChoiceBox *MediationContactChoice::buildOption(const QString &text) {
    auto *option = new ChoiceBox(text, this);
    option->setObjectName(QStringLiteral("choiceOption"));
    // The index is taken before the append, so it equals the option's position in texts_.
    const int index = int(options_.size());
    connect(option, &ClickableWidget::clicked, this, [this, index] {
        // Clicks while locked, or on the option already chosen, change nothing and emit no
        // changed().
        if (locked_ || chosen_ == index) {
            return;
        }
        chosen_ = index;
        showChoice();
        Q_EMIT changed();
    });
    options_.append(option);
    return option;
}

QString MediationContactChoice::chosen() const { return chosen_ >= 0 ? texts_.at(chosen_) : QString(); }

void MediationContactChoice::choose(const QString &option) {
    // Unknown text gives -1, which clears the choice; the same option twice emits changed() only
    // once.
    const int index = int(texts_.indexOf(option));
    if (index == chosen_) {
        return;
    }
    chosen_ = index;
    showChoice();
    Q_EMIT changed();
}

void MediationContactChoice::setLocked(bool locked) {
    locked_ = locked;
    for (ChoiceBox *option : options_) {
        option->setEnabled(!locked);
        option->setCursor(locked ? Qt::ArrowCursor : Qt::PointingHandCursor);
    }
}

ClickableWidget *MediationContactChoice::option(const QString &text) const {
    const qsizetype index = texts_.indexOf(text);
    return index >= 0 ? options_.at(index) : nullptr;
}

// Only the chosen box is checked and described as "已选" to screen readers; with chosen_ at -1 every
// box is cleared.
void MediationContactChoice::showChoice() {
    for (int index = 0; index < options_.size(); ++index) {
        const bool ticked = index == chosen_;
        options_[index]->setChecked(ticked);
        options_[index]->setAccessibleDescription(ticked ? QStringLiteral("已选") : QString());
    }
}
