/*
 * Keeps a stack of page widgets, each with an optional result handler, all filling the stack's
 * rect with the top one raised. Every push goes through show, which animates the new page in (a
 * slide from the right, or a rise from the bottom for other transitions). Only after that does it
 * hide or delete the pages it covers or replaces. pop re-shows the page below, deletes the top one
 * and hands the result to its handler.
 */
#include "ui/navigation/page_stack.h"

#include <QEasingCurve>
#include <QVariantAnimation>

PageStack::PageStack(QWidget *parent) : QWidget(parent) { setObjectName(QStringLiteral("pageStack")); }

QList<QWidget *> PageStack::pages() const {
    QList<QWidget *> list;
    for (const Entry &entry : pages_) {
        if (entry.page) {
            list.append(entry.page);
        }
    }
    return list;
}

PageStack *PageStack::of(QWidget *widget) {
    // The search starts at the parent, so a stack passed in finds the stack around it, not itself.
    for (QWidget *current = widget ? widget->parentWidget() : nullptr; current; current = current->parentWidget()) {
        if (auto *stack = qobject_cast<PageStack *>(current)) {
            return stack;
        }
    }
    return nullptr;
}

void PageStack::push(QWidget *page, Transition transition, ResultHandler onResult) {
    QWidget *covered = top();
    pages_.append(Entry{page, std::move(onResult)});
    // The covered page is hidden only after the transition, so it shows beneath the incoming one.
    show(page, transition, [covered] {
        if (covered) {
            covered->hide();  // kept alive, only hidden
        }
    });
}

void PageStack::pushReplacement(QWidget *page, Transition transition) {
    QWidget *replaced = top();
    // The replaced page's result handler is dropped and never called.
    if (!pages_.isEmpty()) {
        pages_.removeLast();
    }
    pages_.append(Entry{page, {}});
    show(page, transition, [replaced] {
        if (replaced) {
            replaced->deleteLater();
        }
    });
}

void PageStack::pushAndRemoveAll(QWidget *page, Transition transition) {
    QList<QWidget *> removed = pages();
    pages_.clear();
    pages_.append(Entry{page, {}});
    show(page, transition, [removed] {
        for (QWidget *old : removed) {
            old->deleteLater();
        }
    });
}

void PageStack::pop(const QVariant &result) {
    if (!canPop()) {
        return;
    }
    Entry leaving = pages_.takeLast();
    // The page below takes the current size. Then the leaving page is deleted later and its
    // handler runs with the result.
    if (QWidget *below = top()) {
        below->setGeometry(rect());
        below->show();
    }
    if (leaving.page) {
        leaving.page->deleteLater();
    }
    if (leaving.onResult) {
        leaving.onResult(result);
    }
}

void PageStack::popToFirst() {
    while (canPop()) {
        pop();
    }
}

void PageStack::show(QWidget *page, Transition transition, const std::function<void()> &whenShown) {
    if (animation_) {
        animation_->setCurrentTime(animation_->duration());  // finish the previous push at once
    }
    page->setParent(this);
    page->setGeometry(rect());
    page->show();
    page->raise();
    // With no transition, or while the stack is not on screen, the covered pages are handled at
    // once.
    if (transition == Transition::none || !isVisible()) {
        if (whenShown) {
            whenShown();
        }
        return;
    }
    auto *animation = new QVariantAnimation(this);
    animation_ = animation;
    animation->setDuration(transition == Transition::slide ? 300 : 350);
    animation->setEasingCurve(QEasingCurve::OutCubic);
    animation->setStartValue(1.0);
    animation->setEndValue(0.0);
    QPointer<QWidget> guarded(page);
    connect(animation, &QVariantAnimation::valueChanged, this, [this, guarded, transition](const QVariant &value) {
        if (!guarded) {
            return;
        }
        // Slides use 300 ms and offset x; other transitions use 350 ms and offset y. At 0.5 on an
        // 800-wide stack, a sliding page sits at x 400.
        const double remaining = value.toDouble();
        const QPoint offset = transition == Transition::slide ? QPoint(int(remaining * width()), 0)
                                                              : QPoint(0, int(remaining * height()));
        guarded->move(offset);
    });
    connect(animation, &QVariantAnimation::finished, this, [guarded, whenShown] {
        if (guarded) {
            guarded->move(0, 0);
        }
        if (whenShown) {
            whenShown();
        }
    });
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

// Hidden pages are resized too, so a page shown again by pop already fits.
void PageStack::resizeEvent(QResizeEvent *) {
    for (QWidget *page : pages()) {
        page->setGeometry(rect());
    }
}
