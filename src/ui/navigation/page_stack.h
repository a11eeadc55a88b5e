#pragma once

#include <QList>
#include <QPointer>
#include <QVariant>
#include <QWidget>

#include <functional>

class QVariantAnimation;

// A stack of pages: the top one shows, the ones below stay alive while covered. Pushes
// slide in from the right ("page slide"), up from the bottom ("full-screen dialog") or
// appear at once. A page can answer its opener when it is popped.
class PageStack : public QWidget {
    Q_OBJECT
public:
    enum class Transition { none, slide, dialog };
    using ResultHandler = std::function<void(const QVariant &result)>;

    explicit PageStack(QWidget *parent = nullptr);

    void push(QWidget *page, Transition transition = Transition::slide, ResultHandler onResult = {});
    // Replaces the top page.
    void pushReplacement(QWidget *page, Transition transition = Transition::none);
    // Removes every page, then shows this one.
    void pushAndRemoveAll(QWidget *page, Transition transition = Transition::none);
    bool canPop() const { return pages_.size() > 1; }
    void pop(const QVariant &result = QVariant());
    // Pops every page above the first one, which shows again.
    void popToFirst();

    int depth() const { return int(pages_.size()); }
    QWidget *top() const { return pages_.isEmpty() ? nullptr : pages_.last().page.data(); }
    QList<QWidget *> pages() const;

    // The nearest stack enclosing `widget`.
    static PageStack *of(QWidget *widget);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Entry {
        QPointer<QWidget> page;
        ResultHandler onResult;
    };

    void show(QWidget *page, Transition transition, const std::function<void()> &whenShown = {});

    QList<Entry> pages_;
    QPointer<QVariantAnimation> animation_;
};
