/*
 * One tab of the external mediation case list for a single CaseStatus: a header with the total and
 * a filter button, a card holding a paged, refreshable case table, and a floating bar of batch
 * buttons. The ExternalMediationListModel owns the cases and their ticks. CaseTableModel and
 * CaseTableView show them and raise row actions and tick toggles, which this page turns into model
 * calls, dialogs and navigation. Each action that can change cases ends in reload, and taking
 * cases also switches tabs through goToNextTab_. The bar floats over the page instead of sitting
 * in a layout, so placeBar positions it on every refresh and resize.
 */
#include "ui/pages/case/external_mediate_list_page.h"

#include "manager/feedback.h"
#include "ui/components/refresh_list_view.h"
#include "ui/dialog/center_alert.h"
#include "ui/dialog/dialog_helper.h"
#include "ui/dialog/progress_dialog.h"
#include "ui/navigation/app_router.h"
#include "ui/pages/case/case_filter_dialog.h"
#include "ui/pages/case/case_table_model.h"
#include "ui/pages/case/case_table_view.h"
#include "ui/pages/case/distribute_case_page.h"
#include "ui/pages/case/external_mediate_update_page.h"
#include "ui/style/app_images.h"
#include "ui/style/theme.h"
#include "ui/view_state/paged_list_scaffold.h"
#include "view_model/case/external_mediation_list_model.h"
#include "view_model/organization/company_provider.h"
#include "view_model/organization/company_select_model.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The gap between the bar's bottom edge and the page's bottom edge.
constexpr int barBottom = 24;
constexpr int barButtonHeight = 40;
constexpr int pageMargin = 16;

QPushButton *barButtonOf(const QString &text, QWidget *parent) {
    auto *button = new QPushButton(text, parent);
    // The text doubles as the object name, which is how barButton finds the button later.
    button->setObjectName(text);
    button->setFixedSize(128, barButtonHeight);
    button->setCursor(Qt::PointingHandCursor);
    button->setFont(Theme::font(15));
    button->setStyleSheet(Theme::filledButtonStyle(barButtonHeight / 2));
    return button;
}

}  // namespace

ExternalMediateListPage::ExternalMediateListPage(CaseStatus status, std::function<void()> goToNextTab,
                                                 std::shared_ptr<CompanySelectModel> companies,
                                                 CaseServices services, QWidget *parent)
    : QWidget(parent), status_(status), goToNextTab_(std::move(goToNextTab)), companies_(std::move(companies)),
      services_(services) {
    // The model starts from whatever organization is selected at construction time.
    model_ = std::make_shared<ExternalMediationListModel>(status, selectedCompanyOf(companies_), services.mediate);
    rows_ = new CaseTableModel(model_, this);
    table_ = new CaseTableView(rows_);
    list_ = new RefreshListView(nullptr, table_);
    setObjectName(QStringLiteral("caseList") + caseStatusCode(status));
    Theme::fillBackground(this, Theme::areaBackground());

    connect(table_, &CaseTableView::actionTriggered, this, &ExternalMediateListPage::onAction);
    connect(table_, &CaseTableView::selectToggled, this, [this](int row) {
        // The row comes from the table and may lie past the end of the list if the list shrank;
        // such a toggle is dropped.
        if (row < model_->list.size()) {
            const ExternalMediationInfo &info = model_->list[row];
            model_->setSelectState(info, !model_->isSelected(info));
        }
    });
    connect(table_, &CaseTableView::selectAllToggled, this,
            [this] { model_->setAllSelectState(!model_->hasSelectedAll()); });
    // Ticks change whether the bar shows, and a change of organization changes whether hand-on may
    // be offered.
    connect(model_.get(), &ExternalMediationListModel::selectionChanged, this, &ExternalMediateListPage::refreshBar);
    connect(model_.get(), &BaseModel::changed, this, &ExternalMediateListPage::refreshTotal);
    connect(companies_.get(), &BaseModel::changed, this, &ExternalMediateListPage::refreshBar);

    PagedListSettings settings;
    settings.reload = [this] { reload(); };
    settings.companies = companies_;
    settings.host.emptyRetries = true;
    auto *card = new QWidget(this);
    card->setObjectName(QStringLiteral("caseCard"));
    card->setAttribute(Qt::WA_StyledBackground, true);
    card->setStyleSheet(QStringLiteral("#caseCard { background: white; border-radius: 8px; }"));
    auto *cardLayout = new QVBoxLayout(card);
    cardLayout->setContentsMargins(0, 0, 0, 8);
    cardLayout->addWidget(scaffoldPagedList(this, model_, list_, std::move(settings)));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(pageMargin, 0, pageMargin, pageMargin);
    layout->setSpacing(0);
    layout->addWidget(createHeader());
    layout->addWidget(card, 1);
    // The bar is created after the layout and kept out of it, so it floats over the card.
    // refreshBar ignores calls until bar_ is set, so it is run here once.
    bar_ = createBar();
    refreshBar();
}

QWidget *ExternalMediateListPage::createHeader() {
    auto *header = new QWidget(this);
    header->setFixedHeight(48);
    total_ = new QLabel(header);
    total_->setObjectName(QStringLiteral("caseTotal"));
    Theme::styleText(total_, 14, Theme::brand());
    filter_ = new QPushButton(QStringLiteral("筛选"), header);
    filter_->setObjectName(QStringLiteral("caseFilter"));
    filter_->setIcon(QIcon(AppImages::pixmap(QStringLiteral("assets/images/icon_filter.svg"), QSize(16, 16),
                                             Theme::black(), devicePixelRatioF())));
    filter_->setCursor(Qt::PointingHandCursor);
    filter_->setFont(Theme::font(14));
    filter_->setStyleSheet(Theme::flatButtonStyle(Theme::black()));
    connect(filter_, &QPushButton::clicked, this, &ExternalMediateListPage::openFilter);
    auto *layout = new QHBoxLayout(header);
    layout->setContentsMargins(4, 0, 0, 0);
    layout->addWidget(total_);
    layout->addStretch();
    layout->addWidget(filter_);
    // total_ exists only from this point, so the total is filled in now.
    refreshTotal();
    return header;
}

QWidget *ExternalMediateListPage::createBar() {
    auto *bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("caseBar"));
    barLayout_ = new QHBoxLayout(bar);
    barLayout_->setContentsMargins(0, 0, 0, 0);
    barLayout_->setSpacing(16);
    // Pending cases get a batch take button; doing cases get batch give-back and hand-on buttons;
    // other statuses get an empty bar.
    if (status_ == CaseStatus::pending) {
        connect(barButtonOf(QStringLiteral("批量接单"), bar), &QPushButton::clicked, this,
                &ExternalMediateListPage::takeSelection);
    } else if (status_ == CaseStatus::doing) {
        connect(barButtonOf(QStringLiteral("批量退单"), bar), &QPushButton::clicked, this,
                &ExternalMediateListPage::giveBack);
        connect(barButtonOf(QStringLiteral("批量转派"), bar), &QPushButton::clicked, this,
                &ExternalMediateListPage::handOn);
    }
    // The buttons are created as children of bar and then collected into its layout.
    for (QPushButton *button : bar->findChildren<QPushButton *>()) {
        barLayout_->addWidget(button);
    }
    return bar;
}

QPushButton *ExternalMediateListPage::barButton(const QString &text) const {
    // Returns null when the group has no such button.
    return bar_->findChild<QPushButton *>(text);
}

// The bar shows while cases are ticked, in the groups that have batch actions; handing on is for
// administrators only.
void ExternalMediateListPage::refreshBar() {
    if (!bar_) {
        return;
    }
    const std::optional<Company> &company = companies_->selectedCompany();
    if (QPushButton *handOnButton = barButton(QStringLiteral("批量转派"))) {
        // Hand-on shows only when an organization is selected and its isStaff is false.
        handOnButton->setVisible(company && !company->isStaff());
    }
    const bool hasButtons = CaseColumns::hasSelectBox(status_);
    // The bar shows only in groups with select boxes, and only while at least one case is ticked.
    bar_->setVisible(hasButtons && model_->hasSelectedCase());
    placeBar();
}

void ExternalMediateListPage::placeBar() {
    bar_->adjustSize();
    // The bar is centred and sits barBottom above the page's bottom edge. On an 800 x 600 page, a
    // bar of two 128 px buttons with 16 px spacing is 272 x 40, so it goes to (264, 536). raise
    // keeps it above the card.
    bar_->move((width() - bar_->width()) / 2, height() - barBottom - bar_->height());
    bar_->raise();
}

void ExternalMediateListPage::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    // The bar is positioned by hand, so it has to follow every resize of the page.
    placeBar();
}

void ExternalMediateListPage::refreshTotal() {
    if (!total_) {
        return;  // the model reports before the header exists
    }
    total_->setText(QStringLiteral("全部(") + QString::number(model_->total()) + QLatin1Char(')'));
}

void ExternalMediateListPage::reload() { tellReloadFailure(this, model_, model_->refresh()); }

void ExternalMediateListPage::openFilter() {
    // A weak pointer means a filter answer that arrives after the model is gone does nothing, and
    // a nullopt condition leaves the list as it is.
    std::weak_ptr<ExternalMediationListModel> weak = model_;
    showCaseFilterDialog(this, status_, model_->condition(), AreaListModel::fullTreeOf(services_.addresses),
                         [weak](std::optional<CaseSearchCondition> condition) {
                             if (auto model = weak.lock(); model && condition) {
                                 model->refreshByCondition(*condition);
                             }
                         });
}

void ExternalMediateListPage::onAction(int row, CaseRowAction action) {
    // Rows come from signals that may be stale, so out-of-range rows are dropped.
    if (row < 0 || row >= model_->list.size()) {
        return;
    }
    switch (action) {
    case CaseRowAction::take:
        takeOne(row);
        break;
    // What was done on the case there (given back, updated) shows in the list when it closes.
    case CaseRowAction::view: {
        QPointer<ExternalMediateListPage> self(this);
        // The case goes to the detail page in a QVariant, and self guards against the page being
        // gone when the detail page returns.
        Navigator::pushNamed(this, QStringLiteral("externalMediationDetail"), QVariant::fromValue(model_->list[row]),
                             [self](const QVariant &) {
                                 if (self) {
                                     self->reload();
                                 }
                             });
        break;
    }
    case CaseRowAction::update: {
        QPointer<ExternalMediateListPage> self(this);
        // The list reloads whatever result the update window closes with.
        DialogHelper::showRightWindow(new ExternalMediateUpdatePage(model_->list[row], companies_, services_.mediate), this,
                                      QStringLiteral("案件更新"), 2.2, [self](const QVariant &) {
                                          if (self) {
                                              self->reload();
                                          }
                                      });
        break;
    }
    }
}

void ExternalMediateListPage::takeOne(int row) {
    // The case is copied so that the one to take stays fixed, even if the list reloads while the
    // alert is open.
    const ExternalMediationInfo info = model_->list[row];
    QPointer<ExternalMediateListPage> self(this);
    CenterAlert::show(this, CenterAlert::Options{
                                QStringLiteral("确认"), QStringLiteral("调解接单"), QStringLiteral("取消"), {},
                                [self, info] {
                                    if (!self) {
                                        return;
                                    }
                                    // The take runs under a progress dialog, and only a success on
                                    // a live page goes further.
                                    showProgressDialog(self->model_->caseReceiving(info)).then([self](bool taken) {
                                        if (self && taken) {
                                            self->afterTake();
                                        }
                                    });
                                },
                                QStringLiteral("确认是否接单？")});
}

void ExternalMediateListPage::takeSelection() {
    QPointer<ExternalMediateListPage> self(this);
    CenterAlert::show(this, CenterAlert::Options{QStringLiteral("确认"), QStringLiteral("调解接单"),
                                                 QStringLiteral("取消"), {},
                                                 [self] {
                                                     if (!self) {
                                                         return;
                                                     }
                                                     // caseBatchReceiving takes whatever is ticked at the
                                                     // moment the alert's callback runs.
                                                     showProgressDialog(self->model_->caseBatchReceiving())
                                                         .then([self](bool taken) {
                                                             if (self && taken) {
                                                                 self->afterTake();
                                                             }
                                                         });
                                                 },
                                                 QStringLiteral("确认是否接单？")});
}

void ExternalMediateListPage::afterTake() {
    // Reloads first, shows the success message, then switches tabs if a callback was given.
    reload();
    Feedback::showSuccess(QStringLiteral("接单成功"));
    if (goToNextTab_) {
        goToNextTab_();
    }
}

void ExternalMediateListPage::giveBack() {
    // Giving back has no confirmation step; it needs at least one ticked case.
    if (!model_->hasSelectedCase()) {
        Feedback::showError(QStringLiteral("请先选择案件"));
        return;
    }
    QPointer<ExternalMediateListPage> self(this);
    showProgressDialog(model_->giveUpCase()).then([self](bool givenBack) {
        if (self && givenBack) {
            Feedback::showSuccess(QStringLiteral("退单成功"));
            self->reload();
        }
    });
}

void ExternalMediateListPage::handOn() {
    if (!model_->hasSelectedCase()) {
        Feedback::showError(QStringLiteral("请先选择案件"));
        return;
    }
    QPointer<ExternalMediateListPage> self(this);
    // The ticked cases' ids and numbers go to the hand-on page, and the list reloads only after a
    // successful hand-on.
    DistributeCasePage::show(
        this, model_->selectedCaseNumbers(),
        [self](bool handedOn) {
            if (self && handedOn) {
                self->reload();
            }
        },
        companies_, services_);
}
