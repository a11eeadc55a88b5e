/*
 * Lays out the form and display components in two equal white columns on a backdrop-coloured page,
 * for one screenshot. The left column holds input fields, text cells and a link. The right column
 * holds search, expansion tiles, step and timeline pieces, marks and an animated number. Handlers
 * are empty lambdas, so taps do nothing, and all values are fixed demo text.
 */
#include "form_gallery_page.h"

#include "ui/components/animated_number.h"
#include "ui/components/app_bar_title.h"
#include "ui/components/common_search_view.h"
#include "ui/components/h_divider.h"
#include "ui/components/labelled_text_field.h"
#include "ui/components/link_text.h"
#include "ui/components/list_cell_title.h"
#include "ui/components/my_app_bar.h"
#include "ui/components/my_expansion_tile.h"
#include "ui/components/my_step.h"
#include "ui/components/semicircle_mark.h"
#include "ui/components/step_container.h"
#include "ui/components/text_cell.h"
#include "ui/style/theme.h"
#include "util/string_utils.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Children are added in order inside 16 by 8 margins; the trailing stretch keeps them packed at
// the top when the column is taller than they need.
QWidget *column(const QList<QWidget *> &children) {
    auto *box = new QWidget();
    // Without WA_StyledBackground a plain QWidget does not paint the style sheet's background.
    box->setAttribute(Qt::WA_StyledBackground, true);
    box->setStyleSheet(QStringLiteral("background: white;"));
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(16, 8, 16, 8);
    for (QWidget *child : children) {
        layout->addWidget(child);
    }
    layout->addStretch();
    return box;
}

QWidget *stepBar() {
    auto *bar = new QWidget();
    auto *layout = new QHBoxLayout(bar);
    // Zero spacing puts the three steps edge to edge.
    layout->setSpacing(0);
    layout->addWidget(new MyStep(1, QStringLiteral("上传身份证"), true, false, true));
    layout->addWidget(new MyStep(2, QStringLiteral("上传执业资格证"), false, false, true));
    layout->addWidget(new MyStep(3, QStringLiteral("完成"), false, true, false));
    return bar;
}

QWidget *timelineEntry(const QString &text) {
    auto *label = new QLabel(text);
    // The label gets its 40 pixel height floor before StepContainer wraps it.
    label->setMinimumHeight(40);
    return new StepContainer(label);
}

}  // namespace

FormGalleryPage::FormGalleryPage(QWidget *parent) : QWidget(parent) {
    setAttribute(Qt::WA_StyledBackground, true);
    // The type selector limits the backdrop colour to the page itself, so children keep their own
    // backgrounds.
    setStyleSheet(QStringLiteral("FormGalleryPage { background: %1; }").arg(Theme::css(Theme::backdrop())));

    LabelledTextField::Settings amount;
    amount.title = QStringLiteral("还款金额");
    amount.inputType = InputType::decimal;
    LabelledTextField::Settings date;
    date.title = QStringLiteral("还款日期");
    date.hint = QStringLiteral("请选择还款日期");
    date.showCalendar = true;
    date.onTap = [] {};
    LabelledTextField::Settings phone;
    phone.title = QStringLiteral("联系电话");
    phone.inputType = InputType::phone;
    // phone is the only field built horizontal and the only one given text.
    auto *phoneField = new LabelledTextField(LabelledTextField::Form::horizontal, phone);
    phoneField->setText(QStringLiteral("13800138000"));

    TextCell::Settings cellSettings;
    cellSettings.content = QStringLiteral("(2024)浙0106民调字第0312号");
    TextCell::Settings expanded;
    // The amount goes through the same formatter as the animated number, with a unit appended.
    expanded.content = StringUtils::formatAmount(125800.5) + QStringLiteral("元");
    expanded.expand = true;

    auto *left = column({new MyAppBar(QStringLiteral("更新调解进度"), [] {}),
                         new LabelledTextField(LabelledTextField::Form::vertical, amount),
                         new LabelledTextField(LabelledTextField::Form::vertical, date), phoneField,
                         new HDivider(), new TextCell(QStringLiteral("案件编号"), cellSettings),
                         new TextCell(QStringLiteral("欠款金额"), expanded), new LinkText([] {})});

    ListCellTitle::Settings member;
    member.title = QStringLiteral("林清岚");
    member.subtitle = QStringLiteral("管理员");
    member.onTap = [] {};
    member.divider = true;
    // Copied from member, so onTap and divider carry over and only title, subtitle and selected
    // change.
    ListCellTitle::Settings selected = member;
    selected.title = QStringLiteral("周明远");
    selected.subtitle = QStringLiteral("成员");
    selected.selected = true;
    // The first tile gets true and two member rows; the second gets false and no children.
    auto *tile = new MyExpansionTile(new QLabel(QStringLiteral("西湖区人民调解委员会")), true);
    tile->addChild(new ListCellTitle(member));
    tile->addChild(new ListCellTitle(selected));
    auto *collapsed = new MyExpansionTile(new QLabel(QStringLiteral("浙江澄岚律师事务所")), false);

    auto *marks = new QWidget();
    auto *marksLayout = new QHBoxLayout(marks);
    // One mark per direction, four in all, followed by a stretch that keeps them at the left.
    for (auto direction : {SemicircleMark::Direction::top, SemicircleMark::Direction::right,
                           SemicircleMark::Direction::bottom, SemicircleMark::Direction::left}) {
        marksLayout->addWidget(new SemicircleMark(direction));
    }
    marksLayout->addStretch();
    // Each value the number shows is passed through formatAmount on its way to the 8650.0 target.
    auto *number = new AnimatedNumber(8650.0, [](double value) { return StringUtils::formatAmount(value); });
    number->setStyleSheet(QStringLiteral("font-size: 20px; color: %1;").arg(Theme::css(Theme::brand())));

    auto *right = column({new CommonSearchView(QStringLiteral("请输入机构名称"), [](const QString &) {}), tile,
                          collapsed, new AppBarTitle(QStringLiteral("调解记录")), stepBar(), marks, number,
                          timelineEntry(QStringLiteral("2024-05-05 已提交还款协议")),
                          timelineEntry(QStringLiteral("2024-05-08 审核通过"))});

    auto *layout = new QHBoxLayout(this);
    // Equal stretch factors of 1 split the width evenly between the two columns.
    layout->addWidget(left, 1);
    layout->addWidget(right, 1);
}
