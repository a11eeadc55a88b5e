/*
 * Tests the app's shared widgets on their own, without a server. It checks how click-like widgets
 * respond to mouse, keyboard and the accessibility press action, and how fields, the filter
 * toolbar and small display widgets keep their text and state. It also checks how ViewModelHost
 * swaps its content for busy, error and empty views as a BaseModel changes state. Each test builds
 * its widgets on the stack or in a unique_ptr, drives them with QTest events, and counts callbacks
 * or QSignalSpy emissions. Data-driven tests take their rows from a matching _data slot.
 */
#include "ui/components/animated_number.h"
#include "ui/components/clickable_widget.h"
#include "ui/components/counted_filter_toolbar.h"
#include "ui/components/labelled_text_field.h"
#include "ui/components/link_text.h"
#include "ui/components/list_cell_title.h"
#include "ui/components/my_app_bar.h"
#include "ui/components/my_expansion_tile.h"
#include "ui/components/my_step.h"
#include "ui/components/sms_input_text_field.h"
#include "ui/components/timer_text.h"
#include "ui/view_state/view_model_host.h"
#include "ui/view_state/view_state_busy_view.h"
#include "ui/view_state/view_state_view.h"
#include "view_model/base/base_model.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <stdexcept>

namespace {

// The ways clickableWidgetFires acts on the widget. pressLeavingBefore presses inside the widget
// and releases outside it.
enum class Gesture { leftClick, pressLeavingBefore, releaseWithoutPress, rightClick, key };

// Runs the press action that screen readers and UI automation use; false when the widget offers none.
bool runPressAction(QWidget *widget) {
    // Either the accessibility interface or its action interface can be missing, and both cases
    // give false.
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    QAccessibleActionInterface *actions = accessible ? accessible->actionInterface() : nullptr;
    // A widget that does not list the press action gives false.
    // clickableWidgetIsAnAccessibleButton relies on this for a disabled widget.
    if (!actions || !actions->actionNames().contains(QAccessibleActionInterface::pressAction())) {
        return false;
    }
    actions->doAction(QAccessibleActionInterface::pressAction());
    return true;
}

}  // namespace

// Registers Gesture as a metatype so it can be a data-row column.
Q_DECLARE_METATYPE(Gesture)

class TestComponents : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void clickableWidgetFires_data() {
        QTest::addColumn<Gesture>("gesture");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("clicks");
        // key is used only by the key rows; clicks is how many clicked signals must be emitted.
        QTest::newRow("left release inside") << Gesture::leftClick << 0 << true << 1;
        QTest::newRow("press inside, release outside") << Gesture::pressLeavingBefore << 0 << true << 0;
        QTest::newRow("release without a press") << Gesture::releaseWithoutPress << 0 << true << 0;
        QTest::newRow("right button") << Gesture::rightClick << 0 << true << 0;
        QTest::newRow("Return") << Gesture::key << int(Qt::Key_Return) << true << 1;
        QTest::newRow("Enter") << Gesture::key << int(Qt::Key_Enter) << true << 1;
        QTest::newRow("Space") << Gesture::key << int(Qt::Key_Space) << true << 1;
        QTest::newRow("another key") << Gesture::key << int(Qt::Key_A) << true << 0;
        // A disabled widget ignores both the mouse and the keys.
        QTest::newRow("disabled, left release inside") << Gesture::leftClick << 0 << false << 0;
        QTest::newRow("disabled, Return") << Gesture::key << int(Qt::Key_Return) << false << 0;
    }
    void clickableWidgetFires() {
        QFETCH(Gesture, gesture);
        QFETCH(int, key);
        QFETCH(bool, enabled);
        QFETCH(int, clicks);
        ClickableWidget widget;
        widget.resize(120, 40);
        widget.show();
        // Focus is given before the widget is disabled, since a disabled widget cannot take focus.
        widget.setFocus();
        widget.setEnabled(enabled);
        QSignalSpy clicked(&widget, &ClickableWidget::clicked);
        const QPoint inside(60, 20);
        switch (gesture) {
        case Gesture::leftClick:
            QTest::mouseClick(&widget, Qt::LeftButton, {}, inside);
            break;
        case Gesture::pressLeavingBefore:
            QTest::mousePress(&widget, Qt::LeftButton, {}, inside);
            // The release at x = 200 lies outside the 120-pixel-wide widget, so a press that
            // leaves the widget does not count as a click.
            QTest::mouseRelease(&widget, Qt::LeftButton, {}, QPoint(200, 20));
            break;
        case Gesture::releaseWithoutPress:
            QTest::mouseRelease(&widget, Qt::LeftButton, {}, inside);
            break;
        case Gesture::rightClick:
            QTest::mouseClick(&widget, Qt::RightButton, {}, inside);
            break;
        case Gesture::key:
            QTest::keyClick(&widget, Qt::Key(key));
            break;
        }
        QCOMPARE(clicked.size(), clicks);
        // After every gesture the pressed state is cleared, including after a press that was
        // released outside.
        QVERIFY(!widget.isPressed());
    }

    void clickableWidgetIsAnAccessibleButton() {
        ClickableWidget widget;
        widget.setAccessibleName(QStringLiteral("打开案件"));
        // StrongFocus lets the widget take focus from both Tab and a click.
        QCOMPARE(widget.focusPolicy(), Qt::StrongFocus);
        QSignalSpy clicked(&widget, &ClickableWidget::clicked);
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&widget);
        QVERIFY(accessible);
        QCOMPARE(accessible->role(), QAccessible::Button);
        QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("打开案件"));
        // The press action emits clicked once, just like a mouse click.
        QVERIFY(runPressAction(&widget));
        QCOMPARE(clicked.size(), 1);
        widget.setEnabled(false);
        // Once disabled, the widget offers no press action and emits nothing more.
        QVERIFY(!runPressAction(&widget));
        QCOMPARE(clicked.size(), 1);
    }

    // The custom widgets that act on a click: each one a named accessible button, each one
    // usable with the mouse, the keyboard and the press action alike.
    void clickableComponents_data() {
        QTest::addColumn<QString>("component");
        QTest::addColumn<QString>("name");
        QTest::newRow("list row") << "listCellTitle" << "成员管理";
        QTest::newRow("link") << "linkText" << "结清证明";
        QTest::newRow("back control of the page header") << "appBarBack" << "返回";
        QTest::newRow("expansion tile header") << "expansionHeader" << "西湖区人民调解委员会";
    }
    void clickableComponents() {
        QFETCH(QString, component);
        QFETCH(QString, name);
        // One counter is shared by all four kinds of component, so every row checks the same
        // sequence of counts.
        int taps = 0;
        const auto tap = [&taps] { ++taps; };
        std::unique_ptr<QWidget> holder;
        if (component == QLatin1String("listCellTitle")) {
            ListCellTitle::Settings settings;
            settings.title = name;
            settings.onTap = tap;
            holder = std::make_unique<ListCellTitle>(settings);
        } else if (component == QLatin1String("linkText")) {
            holder = std::make_unique<LinkText>(tap);
        } else if (component == QLatin1String("appBarBack")) {
            holder = std::make_unique<MyAppBar>(QStringLiteral("案件详情"), tap);
        } else {
            // The tile's callback receives the new expanded state; every toggle counts as one tap
            // here.
            holder = std::make_unique<MyExpansionTile>(new QLabel(name), false, [&taps](bool) { ++taps; });
        }
        holder->resize(400, holder->sizeHint().height());
        holder->show();
        // The target is the holder itself when its objectName equals the component name, otherwise
        // the child carrying that object name.
        QWidget *target = holder->objectName() == component ? holder.get() : holder->findChild<QWidget *>(component);
        QVERIFY(target);

        // Expected sequence: a left click counts (1), a right click does not (1), Return counts
        // (2), and the press action counts (3).
        QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
        QCOMPARE(taps, 1);
        QTest::mouseClick(target, Qt::RightButton, {}, target->rect().center());
        QCOMPARE(taps, 1);
        QTest::keyClick(target, Qt::Key_Return);
        QCOMPARE(taps, 2);
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(target);
        QCOMPARE(accessible->role(), QAccessible::Button);
        QCOMPARE(accessible->text(QAccessible::Name), name);
        QVERIFY(runPressAction(target));
        QCOMPARE(taps, 3);
    }

    // A field with a tap action cannot be typed into; a tap, Return, Enter or Space opens its chooser.
    void fieldWithTapActionIsAChooser() {
        // Declared before the settings because onTap must reach the widget. The lambda captures
        // the pointer by reference, so the assignment below takes effect.
        LabelledTextField *field = nullptr;
        int taps = 0;
        LabelledTextField::Settings settings;
        settings.title = QStringLiteral("还款日期");
        settings.onTap = [&field, &taps] {
            ++taps;
            field->setText(QStringLiteral("2024-05-05"));
        };
        LabelledTextField widget(LabelledTextField::Form::vertical, settings);
        field = &widget;
        widget.show();
        // Typed characters are dropped: the text stays empty and no tap is counted.
        QTest::keyClicks(widget.field(), QStringLiteral("abc"));
        QCOMPARE(widget.text(), QString());
        QCOMPARE(taps, 0);
        QTest::mouseClick(widget.field(), Qt::LeftButton);
        QCOMPARE(widget.text(), QStringLiteral("2024-05-05"));
        // Each of the three keys opens the chooser, which brings the taps from 1 to 4.
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
            QTest::keyClick(widget.field(), key);
        }
        QCOMPARE(taps, 4);
        QVERIFY(!widget.field()->accessibleDescription().isEmpty());
    }

    void fieldHintDefaultsToTheTitle() {
        LabelledTextField::Settings settings;
        settings.title = QStringLiteral("债务人姓名");
        LabelledTextField vertical(LabelledTextField::Form::vertical, settings);
        // Without a hint, the placeholder is the title with a request-to-enter prefix. An explicit
        // hint replaces it, whichever form the field has.
        QCOMPARE(vertical.field()->placeholderText(), QStringLiteral("请输入债务人姓名"));
        settings.hint = QStringLiteral("请填写");
        LabelledTextField horizontal(LabelledTextField::Form::horizontal, settings);
        QCOMPARE(horizontal.field()->placeholderText(), QStringLiteral("请填写"));
    }

    void rowWithoutActionIgnoresTaps() {
        ListCellTitle::Settings settings;
        settings.title = QStringLiteral("成员");
        ListCellTitle inert(settings);
        // A row without onTap shows the arrow cursor; a row with one shows the pointing hand and
        // reacts to a click.
        QCOMPARE(inert.cursor().shape(), Qt::ArrowCursor);
        int taps = 0;
        settings.onTap = [&taps] { ++taps; };
        ListCellTitle active(settings);
        active.resize(300, 56);
        QCOMPARE(active.cursor().shape(), Qt::PointingHandCursor);
        QTest::mouseClick(&active, Qt::LeftButton);
        QCOMPARE(taps, 1);
    }

    // The chosen filter follows its key when the counts come back in another order or without it,
    // so the red filter is always the one the list is filtered by.
    void countedFilterKeepsTheChosenKey() {
        CountedFilterToolbar toolbar;
        using Item = CountedFilterToolbar::Item;
        toolbar.setItems({Item{-1, QStringLiteral("全部"), 130}, Item{0, QStringLiteral("审核中"), 100},
                          Item{1, QStringLiteral("审核通过"), 30}});
        // Counts above 99 are shown as "99+", as for 130 and 100, while 30 is shown as it is.
        QCOMPARE(toolbar.itemTexts(), (QStringList{"全部(99+)", "审核中(99+)", "审核通过(30)"}));
        QCOMPARE(toolbar.selectedIndex(), 0);
        QSignalSpy chosen(&toolbar, &CountedFilterToolbar::chosen);
        // Clicking the third item emits its key, 1, not its index, 2.
        QTest::mouseClick(toolbar.item(2), Qt::LeftButton);
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen.at(0).at(0).toInt(), 1);

        // Key 0 has gone, so key 1 now sits at index 1, and the selection follows the key rather
        // than the old index.
        toolbar.setItems({Item{-1, QStringLiteral("全部"), 31}, Item{1, QStringLiteral("审核通过"), 31}});
        QCOMPARE(toolbar.selectedIndex(), 1);
        QCOMPARE(toolbar.item(1)->accessibleDescription(), QStringLiteral("已选中"));
        QCOMPARE(toolbar.item(0)->accessibleDescription(), QString());

        // Key 1 is missing, so no item is selected (index -1) and none is described as selected,
        // yet selectedKey still holds 1.
        toolbar.setItems({Item{-1, QStringLiteral("全部"), 0}});
        QCOMPARE(toolbar.selectedIndex(), -1);
        QCOMPARE(toolbar.item(0)->accessibleDescription(), QString());
        QCOMPARE(toolbar.selectedKey(), std::optional(1));
        // setItems never emits chosen; only the earlier click did.
        QCOMPARE(chosen.size(), 1);
    }

    void stepConnectors_data() {
        QTest::addColumn<bool>("first");
        QTest::addColumn<bool>("last");
        QTest::newRow("only step") << true << true;
        QTest::newRow("first") << true << false;
        QTest::newRow("middle") << false << false;
        QTest::newRow("last") << false << true;
    }
    void stepConnectors() {
        QFETCH(bool, first);
        QFETCH(bool, last);
        // A step has a connector only on each side where there is a neighbour, so the only step
        // has none.
        MyStep step(1, QStringLiteral("完成"), first, last, true);
        QCOMPARE(step.hasLeftConnector(), !first);
        QCOMPARE(step.hasRightConnector(), !last);
    }

    void animatedNumberStartsAgainWhenShown() {
        QStringList frames;
        // frames records every value the formatter is asked for, rounded to whole numbers.
        AnimatedNumber number(100.0, [&frames](double value) {
            frames << QString::number(value, 'f', 0);
            return QString::number(value, 'f', 2);
        });
        number.show();
        // Polls because the number reaches its target over time, not at once.
        QTRY_COMPARE(number.text(), QStringLiteral("100.00"));
        number.hide();
        frames.clear();
        number.show();
        // Showing the widget again restarts the count from zero instead of showing the final value
        // straight away.
        QCOMPARE(frames.first(), QStringLiteral("0"));
        QTRY_COMPARE(number.text(), QStringLiteral("100.00"));
    }

    void expansionTileReportsEveryChange() {
        QList<bool> changes;
        MyExpansionTile tile(new QLabel(QStringLiteral("西湖区人民调解委员会")), false,
                             [&changes](bool expanded) { changes << expanded; });
        auto *child = new QLabel(QStringLiteral("林清岚"));
        tile.addChild(child);
        tile.show();
        // The tile starts collapsed, so its child stays hidden until the header is clicked.
        QVERIFY(!child->isVisible());
        QTest::mouseClick(tile.findChild<QWidget *>(QStringLiteral("expansionHeader")), Qt::LeftButton);
        QVERIFY(child->isVisible());
        tile.setExpanded(false);
        // The collapse made through setExpanded is reported just like the expand made by the
        // click.
        QCOMPARE(changes, (QList<bool>{true, false}));
    }

    void elapsedTime_data() {
        QTest::addColumn<qint64>("minutes");
        QTest::addColumn<QString>("text");
        // elapsedText splits minutes into days, hours and minutes; for example 3*24*60+5*60+7 =
        // 4627 minutes gives 3 days, 5 hours and 7 minutes.
        QTest::newRow("minutes only") << qint64(59) << "已等待0天0小时59分钟";
        QTest::newRow("hours") << qint64(61) << "已等待0天1小时1分钟";
        QTest::newRow("days") << qint64(3 * 24 * 60 + 5 * 60 + 7) << "已等待3天5小时7分钟";
        // A negative value, as when the start lies slightly ahead of the local clock, is shown as
        // zero everywhere.
        QTest::newRow("a moment ahead of the local clock") << qint64(-65) << "已等待0天0小时0分钟";
    }
    void elapsedTime() {
        QFETCH(qint64, minutes);
        QFETCH(QString, text);
        QCOMPARE(TimerText::elapsedText(QStringLiteral("已等待"), minutes), text);
        // With no start time the text is only the prefix, with no counter.
        TimerText none(QStringLiteral("已等待"), std::nullopt);
        QCOMPARE(none.text(), QStringLiteral("已等待"));
    }

    void codeBoxesKeepSixDigits() {
        QStringList changes;
        SmsInputTextField boxes([&changes](const QString &text) { changes << text; });
        // The letter is dropped and digits beyond the sixth are ignored, leaving 123456, which is
        // also the last value reported.
        QTest::keyClicks(boxes.field(), QStringLiteral("12a34567"));
        QCOMPARE(boxes.text(), QStringLiteral("123456"));
        QCOMPARE(changes.last(), QStringLiteral("123456"));
    }

    void hostFollowsTheModelState() {
        auto model = std::make_shared<BaseModel>();
        int retries = 0;
        auto *content = new QLabel(QStringLiteral("内容"));
        ViewModelHost::Settings settings;
        settings.onRetry = [&retries] { ++retries; };
        auto host = std::make_unique<ViewModelHost>(model, content, settings);
        host->show();
        // While the model is idle the host shows its content.
        QCOMPARE(host->currentWidget(), content);
        model->setBusy();
        QVERIFY(qobject_cast<ViewStateBusyView *>(host->currentWidget()));
        // An error shows the failed-load view, whose button calls onRetry.
        model->setError(std::make_exception_ptr(std::runtime_error("boom")));
        auto *error = qobject_cast<ViewStateView *>(host->currentWidget());
        QVERIFY(error);
        QCOMPARE(error->title(), QStringLiteral("加载失败"));
        QTest::mouseClick(error->button(), Qt::LeftButton);
        QCOMPARE(retries, 1);
        // By default the empty view has no button.
        model->setEmpty();
        QCOMPARE(qobject_cast<ViewStateView *>(host->currentWidget())->title(), QStringLiteral("暂无数据"));
        QVERIFY(!qobject_cast<ViewStateView *>(host->currentWidget())->button());  // no reload unless asked
        model->setIdle();
        QCOMPARE(host->currentWidget(), content);
        // Destroying the host disposes the model even though the test still holds a shared_ptr to
        // it.
        host.reset();
        QVERIFY(model->disposed());
    }

    void emptyViewReloadsWhereThePageAsks() {
        auto model = std::make_shared<BaseModel>();
        int retries = 0;
        ViewModelHost::Settings settings;
        settings.onRetry = [&retries] { ++retries; };
        settings.emptyMessage = QStringLiteral("暂无通知");
        // With emptyRetries, the empty view gets a refresh button wired to onRetry, and
        // emptyMessage replaces the default title.
        settings.emptyRetries = true;
        ViewModelHost host(model, new QLabel(), settings);
        host.show();
        model->setEmpty();
        auto *empty = qobject_cast<ViewStateView *>(host.currentWidget());
        QVERIFY(empty && empty->button());
        QCOMPARE(empty->title(), QStringLiteral("暂无通知"));
        QCOMPARE(empty->button()->text(), QStringLiteral("刷新"));
        QTest::mouseClick(empty->button(), Qt::LeftButton);
        QCOMPARE(retries, 1);
    }

    void errorViewWithoutErrorIsTheGenericOne() {
        // Without an error, the view falls back to the generic failed-load title and a retry
        // button. An unauthorized error instead gets the sign-in title and button.
        std::unique_ptr<ViewStateView> view(ViewStateView::error(std::nullopt, [] {}));
        QCOMPARE(view->title(), QStringLiteral("加载失败"));
        QCOMPARE(view->button()->text(), QStringLiteral("重试"));
        std::unique_ptr<ViewStateView> unauthorized(ViewStateView::error(
            ViewStateError{ViewStateErrorType::unauthorizedError, QString(), QString()}, [] {}));
        QCOMPARE(unauthorized->title(), QStringLiteral("未登录"));
        QCOMPARE(unauthorized->button()->text(), QStringLiteral("登录"));
    }
};

// QTEST_MAIN builds main() to run every private slot as a test; the moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestComponents)
#include "tst_components.moc"
