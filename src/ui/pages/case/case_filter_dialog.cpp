/*
 * Filter form for one case list, shown in a right-hand window. The constructor fills the debtor,
 * optional mediator and read-only address fields from the starting condition. The area wheels
 * below load from an AreaListModel under a ViewModelHost, and each chain picked on them is written
 * into the address field as names joined with '-'. "完成" reads the fields back through condition()
 * and finishes the window, and showCaseFilterDialog turns the window's result into an optional
 * condition.
 */
#include "ui/pages/case/case_filter_dialog.h"

#include "ui/components/app_bottom_buttons.h"
#include "ui/components/area/area_wheel.h"
#include "ui/components/area/area_wheel_chooser.h"
#include "ui/components/keyboard_util.h"
#include "ui/components/labelled_text_field.h"
#include "ui/dialog/dialog_helper.h"
#include "ui/dialog/right_window.h"
#include "ui/style/theme.h"
#include "ui/view_state/view_model_host.h"
#include "ui/view_state/view_state_view.h"

#include <QLineEdit>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// An empty text becomes none, so the condition carries no filter for that field.
std::optional<QString> noneWhenEmpty(const QString &text) {
    return text.isEmpty() ? std::nullopt : std::optional(text);
}

// A chain of areas named A, B and C gives "A-B-C"; an empty chain gives an empty string, which
// clears the field.
QString joinedNames(const QList<AddressInfo> &chain) {
    QStringList names;
    for (const AddressInfo &area : chain) {
        names.append(area.text);
    }
    return names.join(QLatin1Char('-'));
}

}  // namespace

CaseFilterDialog::CaseFilterDialog(CaseStatus group, const CaseSearchCondition &condition,
                                   std::shared_ptr<AreaListModel> areas, QWidget *parent)
    : QWidget(parent), areas_(std::move(areas)) {
    setObjectName(QStringLiteral("caseFilter"));
    Theme::fillBackground(this, Qt::white);

    debtor_ = makeField(QStringLiteral("债务方"), QStringLiteral("请输入债务方姓名"), condition.debtorName);
    // The mediator field exists only for groups other than pending and reclaimed; otherwise
    // mediator_ stays null, and layout, reset and condition all test for that.
    if (hasMediatorField(group)) {
        mediator_ = makeField(QStringLiteral("调解员"), QStringLiteral("请输入调解员姓名"), condition.mediatorName);
    }
    address_ = makeField(QStringLiteral("管辖地址"), QStringLiteral("请选择省、市、县"), condition.address);
    // Read-only, so the address can be set only from the wheels.
    address_->field()->setReadOnly(true);

    AppBottomButtons::Settings buttons;
    buttons.cancelText = QStringLiteral("重置");
    buttons.confirmText = QStringLiteral("完成");
    // "重置" only clears the fields through reset(); its handler does not call finish().
    buttons.onCancel = [this] { reset(); };
    buttons.onConfirm = [this] { finish(); };
    buttons_ = new AppBottomButtons(buttons, this);

    auto *form = new QVBoxLayout();
    form->setContentsMargins(16, 0, 16, 0);
    form->setSpacing(0);
    form->addWidget(debtor_);
    if (mediator_) {
        form->addWidget(mediator_);
    }
    form->addWidget(address_);
    form->addSpacing(12);
    form->addWidget(buildWheelArea());

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(form);
    layout->addStretch(1);
    layout->addWidget(buttons_);
}

bool CaseFilterDialog::hasMediatorField(CaseStatus group) {
    return group != CaseStatus::pending && group != CaseStatus::reclaimed;
}

LabelledTextField *CaseFilterDialog::makeField(const QString &title, const QString &hint,
                                               const std::optional<QString> &text) {
    LabelledTextField::Settings settings;
    settings.title = title;
    settings.hint = hint;
    settings.showStar = false;
    auto *field = new LabelledTextField(LabelledTextField::Form::vertical, settings, this);
    field->field()->setAccessibleName(title);
    field->setText(text.value_or(QString()));
    return field;
}

// The wheels under the standard loading and error views; a tree without areas shows the empty view.
QWidget *CaseFilterDialog::buildWheelArea() {
    // The chooser starts with no areas; showAreas fills it once the model has loaded.
    chooser_ = new AreaWheelChooser({}, [this](const QList<AddressInfo> &chain) { writeAddress(chain); });
    noAreasView_ = ViewStateView::empty(QStringLiteral("暂无可选的地址信息"));
    wheelStack_ = new QStackedWidget();
    wheelStack_->addWidget(chooser_);
    wheelStack_->addWidget(noAreasView_);
    connect(areas_.get(), &BaseModel::changed, this, &CaseFilterDialog::showAreas);

    ViewModelHost::Settings settings;
    std::weak_ptr<AreaListModel> weak = areas_;
    // The weak capture keeps the host's callbacks from holding the model alive, and retry reuses
    // the same load.
    settings.onModelReady = [weak] {
        if (auto alive = weak.lock()) {
            alive->getAddressInfo();
        }
    };
    settings.onRetry = settings.onModelReady;
    auto *host = new ViewModelHost(areas_, wheelStack_, settings, this);
    // The host is as tall as the wheels' visible rows, so its loading and error views take the
    // same space.
    host->setFixedHeight(AreaWheel::rowHeight * AreaWheel::visibleRows);
    return host;
}

void CaseFilterDialog::showAreas() {
    // Only the idle state updates the wheels, because the host shows its own loading and error
    // views for other states.
    if (areas_->viewState() != ViewState::idle) {
        return;
    }
    chooser_->setAreas(areas_->areas());
    // An empty tree swaps in the "暂无可选的地址信息" view instead of blank wheels.
    wheelStack_->setCurrentWidget(areas_->areas().isEmpty() ? noAreasView_ : chooser_);
}

void CaseFilterDialog::writeAddress(const QList<AddressInfo> &chain) { address_->setText(joinedNames(chain)); }

CaseSearchCondition CaseFilterDialog::condition() const {
    CaseSearchCondition condition;
    condition.debtorName = noneWhenEmpty(debtor_->text());
    // Without a mediator field the result has no mediator name, even if the starting condition had
    // one.
    condition.mediatorName = mediator_ ? noneWhenEmpty(mediator_->text()) : std::nullopt;
    condition.address = noneWhenEmpty(address_->text());
    return condition;
}

void CaseFilterDialog::reset() {
    debtor_->setText(QString());
    if (mediator_) {
        mediator_->setText(QString());
    }
    address_->setText(QString());
}

void CaseFilterDialog::finish() {
    // Outside a RightWindow nothing happens, so "完成" has no effect there.
    if (RightWindow *window = RightWindow::of(this)) {
        window->finish(QVariant::fromValue(condition()));
    }
}

void CaseFilterDialog::mousePressEvent(QMouseEvent *event) {
    // A press that reaches the form itself closes the on-screen keyboard, then runs the normal
    // press handling.
    KeyboardUtil::closeKeyboard(this);
    QWidget::mousePressEvent(event);
}

OverlayDialog *showCaseFilterDialog(QWidget *context, CaseStatus group, const CaseSearchCondition &condition,
                                    AreaListModel::Loader areaLoader,
                                    std::function<void(std::optional<CaseSearchCondition>)> answer) {
    auto *filter = new CaseFilterDialog(group, condition, std::make_shared<AreaListModel>(std::move(areaLoader)));
    return DialogHelper::showRightWindow(
        filter, context, QStringLiteral("案件筛选"), 2.6, [answer = std::move(answer)](const QVariant &result) {
            if (answer) {
                // An invalid result means the window closed without "完成", which becomes nullopt;
                // an empty answer function is skipped.
                answer(result.isValid() ? std::optional(result.value<CaseSearchCondition>()) : std::nullopt);
            }
        });
}
