/*
 * Shows one case's repayment bill: a ViewModelHost wraps a column holding the print and PDF
 * buttons above a scroll view, and it calls reload when the model is ready or on retry. Each
 * change signal of the model runs rebuild, which empties the scroll content and refills it from
 * the model's info: the bill card, a separator, then one card per repayment record. Printing and
 * saving as PDF both render bill(), the scroll content itself, so whatever rebuild last produced
 * is what gets printed. A record's proof link opens the picture viewer through openProofs.
 */
#include "ui/pages/case/repayment_note_page.h"

#include "manager/feedback.h"
#include "net/service/case_service.h"
#include "ui/components/file/save_file_picker.h"
#include "ui/components/link_text.h"
#include "ui/components/my_button.h"
#include "ui/components/my_scroll_view.h"
#include "ui/components/print_helper.h"
#include "ui/dialog/overlay_dialog.h"
#include "ui/navigation/app_router.h"
#include "ui/navigation/page_stack.h"
#include "ui/pages/case/repayment_tag.h"
#include "ui/style/theme.h"
#include "ui/view_state/view_model_host.h"
#include "util/date_util.h"
#include "util/file_util.h"
#include "util/money.h"
#include "view_model/case/repayment_note_model.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The amount is turned into whole fen first and formatted by Money from that integer, then
// prefixed with "¥".
QString yuan(double amount) { return QStringLiteral("¥") + Money::yuanText(Money::fenOfYuan(amount)); }

// The background is transparent so the white card shows through the label; the colour goes into a
// stylesheet, so the label's own text colour wins over the card's style.
QLabel *text(const QString &value, int size, const QColor &colour, QWidget *parent, bool bold = false) {
    auto *label = new QLabel(value, parent);
    label->setFont(Theme::font(size, bold));
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(colour.name()));
    return label;
}

// WA_StyledBackground is needed for a plain QWidget to paint its stylesheet background, and the
// "#repaymentBillCard" selector keeps the white, rounded style off the labels inside. The card
// builders later static_cast this layout back to QVBoxLayout, so it must stay a vertical box.
QWidget *card(QWidget *parent) {
    auto *widget = new QWidget(parent);
    widget->setObjectName(QStringLiteral("repaymentBillCard"));
    widget->setAttribute(Qt::WA_StyledBackground);
    widget->setStyleSheet(QStringLiteral("#repaymentBillCard { background: white; border-radius: 6px; }"));
    auto *layout = new QVBoxLayout(widget);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->setSpacing(10);
    return widget;
}

// A title with an optional tag at the right.
QWidget *titleRow(const QString &title, QLabel *tag, QWidget *parent) {
    // The tag may be null, because createFaint returns none for an empty status text; the row then
    // holds only the title and the stretch.
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(text(title, 15, Qt::black, row, true));
    layout->addStretch(1);
    if (tag) {
        tag->setParent(row);
        layout->addWidget(tag);
    }
    return row;
}

// A line of the bill: the label at the left, the value at the right.
QWidget *line(const QString &label, QWidget *value, QWidget *parent) {
    auto *row = new QWidget(parent);
    row->setObjectName(QStringLiteral("repaymentBillLine"));
    // The accessible name carries the line's label, so each line can be found by its label.
    row->setAccessibleName(label);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(text(label, 13, Theme::secondaryText(), row));
    layout->addStretch(1);
    // The value may be created without a parent; reparenting it here makes the row own it.
    value->setParent(row);
    layout->addWidget(value);
    return row;
}

// The outlined buttons above the bill, as the repayment list's "导出".
MyButton *billButton(const QString &text, std::function<void()> onPressed) {
    MyButton::Settings settings;
    settings.text = text;
    settings.outlined = true;
    settings.backgroundColor = Qt::white;
    settings.height = 32;
    settings.minWidth = 88;
    settings.onPressed = std::move(onPressed);
    // The button has no parent yet; adding it to the button layout in the constructor reparents
    // it.
    return new MyButton(settings);
}

QWidget *line(const QString &label, const QString &value, QWidget *parent, const QColor &colour = Qt::black) {
    // The label is created without a parent; the other line overload reparents it into the row.
    auto *valueLabel = text(value, 13, colour, nullptr);
    valueLabel->setObjectName(QStringLiteral("repaymentBillValue"));
    return line(label, valueLabel, parent);
}

}  // namespace

// The members are initialised in declaration order, so print_ and pdf_ come after model_ and
// scroll_. The print lambda calls bill() only when pressed, so it always prints the current
// content.
RepaymentNotePage::RepaymentNotePage(QString caseId, CaseService &service, QWidget *parent)
    : QWidget(parent), caseId_(std::move(caseId)),
      model_(std::make_shared<RepaymentNoteModel>(service)),
      scroll_(new MyScrollView(nullptr, QMargins(16, 16, 16, 16))),
      print_(billButton(QStringLiteral("打印"), [this] { PrintHelper::print(bill()); })),
      pdf_(billButton(QStringLiteral("保存为PDF"), [this] { saveAsPdf(); })) {
    setObjectName(QStringLiteral("repaymentNotePage"));
    Theme::fillBackground(this, Theme::backdrop());
    scroll_->content()->setObjectName(QStringLiteral("repaymentBill"));
    print_->setObjectName(QStringLiteral("repaymentPrint"));
    pdf_->setObjectName(QStringLiteral("repaymentPdf"));
    // Every change of the model rebuilds the whole bill; there is no partial update.
    connect(model_.get(), &BaseModel::changed, this, &RepaymentNotePage::rebuild);

    // The content column is handed to ViewModelHost, which owns it from then on. The constructor
    // never fetches: the first request comes from onModelReady.
    auto *content = new QWidget();
    auto *contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->setSpacing(0);
    auto *buttons = new QHBoxLayout();
    buttons->setContentsMargins(16, 8, 16, 0);
    buttons->setSpacing(12);
    buttons->addStretch(1);
    buttons->addWidget(print_);
    buttons->addWidget(pdf_);
    contentLayout->addLayout(buttons);
    contentLayout->addWidget(scroll_, 1);

    ViewModelHost::Settings settings;
    settings.onRetry = [this] { reload(); };
    settings.emptyRetries = true;
    settings.onModelReady = [this] { reload(); };
    auto *host = new ViewModelHost(model_, content, settings, this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(host);
}

RepaymentNotePage::~RepaymentNotePage() = default;

QWidget *RepaymentNotePage::bill() const { return scroll_->content(); }

void RepaymentNotePage::reload() { model_->getRepaymentBill(caseId_); }

// A single payment always reads "1期" whatever instalmentCount holds; an instalment plan with a
// count of 3 reads "分期还款/3期".
QString RepaymentNotePage::repaymentMode(const RepaymentInfo &info) {
    if (!info.instalment) {
        return QStringLiteral("一次性还款/1期");
    }
    return QStringLiteral("分期还款/") + QString::number(info.instalmentCount) + QStringLiteral("期");
}

void RepaymentNotePage::rebuild() {
    // Clearing first keeps repeated change signals from stacking cards; with no info the bill
    // stays empty.
    scroll_->clear();
    const std::optional<RepaymentInfo> &info = model_->info();
    if (!info) {
        return;
    }
    scroll_->addChild(createBillCard(*info));
    // The separator is added even when there are no records, so the "还款记录" heading then stands
    // alone.
    scroll_->addChild(createSeparator());
    for (const RepaymentRecord &record : info->repaymentRecordList) {
        scroll_->addChild(createRecordCard(record));
    }
}

QWidget *RepaymentNotePage::createBillCard(const RepaymentInfo &info) {
    QWidget *widget = card(nullptr);
    auto *layout = static_cast<QVBoxLayout *>(widget->layout());
    // An empty status label makes createFaint return null, and the title row then shows no tag.
    const QString status = repaymentStatusLabel(info.repaymentStatus);
    layout->addWidget(titleRow(QStringLiteral("还款单"),
                               RepaymentTag::createFaint(status, RepaymentTag::statusColour(info.repaymentStatus)),
                               widget));
    layout->addWidget(line(QStringLiteral("调解金额"), yuan(info.disposalAmount), widget));
    layout->addWidget(line(QStringLiteral("还款方式"), repaymentMode(info), widget));
    layout->addWidget(line(QStringLiteral("协议结清额"), yuan(info.agreedRepaymentAmount), widget));
    // A missing agreed date is passed to the formatter as an empty string.
    layout->addWidget(line(QStringLiteral("协议结清期限"),
                           DateUtil::formatDateStr(info.agreedRepaymentDate.value_or(QString()),
                                                   QStringLiteral("yyyy-MM-dd")),
                           widget));
    layout->addWidget(line(QStringLiteral("已还金额"), yuan(info.repaymentAmount), widget));
    // Only the remaining amount uses the brand colour; every other value is black.
    layout->addWidget(line(QStringLiteral("剩余未还金额"), yuan(info.remainingAmount), widget, Theme::brand()));
    return widget;
}

QWidget *RepaymentNotePage::createSeparator() {
    auto *row = new QWidget();
    row->setObjectName(QStringLiteral("repaymentRecordSeparator"));
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 8, 0, 8);
    // Each call makes a new 1px grey rule. The two rules share the stretch equally, which keeps
    // the text centred between them.
    const auto rule = [row] {
        auto *divider = new QWidget(row);
        divider->setFixedHeight(1);
        divider->setAttribute(Qt::WA_StyledBackground);
        divider->setStyleSheet(QStringLiteral("background: #DDDDDD;"));
        return divider;
    };
    layout->addWidget(rule(), 1);
    layout->addWidget(text(QStringLiteral("还款记录"), 13, Theme::mutedText(), row));
    layout->addWidget(rule(), 1);
    return row;
}

QWidget *RepaymentNotePage::createRecordCard(const RepaymentRecord &record) {
    QWidget *widget = card(nullptr);
    // The dynamic property tells record cards apart from the bill card, which is built by the same
    // card helper.
    widget->setProperty("repaymentRecord", true);
    auto *layout = static_cast<QVBoxLayout *>(widget->layout());
    layout->addWidget(titleRow(QStringLiteral("还款记录"),
                               RepaymentTag::createFaint(repaymentReviewStatusLabel(record.reviewStatus),
                                                         RepaymentTag::reviewColour(record.reviewStatus)),
                               widget));
    // The value reads "¥" + amount + "元", with both the sign and the unit.
    layout->addWidget(line(QStringLiteral("还款金额"), yuan(record.repaymentAmount) + QStringLiteral("元"), widget));
    layout->addWidget(line(QStringLiteral("还款时间"), record.repaymentDate.value_or(QString()), widget));
    if (record.certificateUrl) {
        // The record is captured by value because rebuild may replace the model's info, and the
        // loop's reference points into it.
        auto *link = new LinkText([this, record] { openProofs(record); });
        link->setObjectName(QStringLiteral("repaymentProofLink"));
        layout->addWidget(line(QStringLiteral("收款（结清）证明"), link, widget));
    } else {
        layout->addWidget(line(QStringLiteral("收款（结清）证明"), QStringLiteral("无"), widget));
    }
    return widget;
}

void RepaymentNotePage::openProofs(const RepaymentRecord &record) {
    // If the record yields no proofs, or proofs without URLs, nothing opens. Otherwise the viewer
    // starts at the first proof and gets the extensions along with the URLs.
    const std::optional<RepaymentNoteModel::Proofs> proofs = RepaymentNoteModel::proofsOf(record);
    if (!proofs || proofs->urls.isEmpty()) {
        return;
    }
    Navigator::startBigImagePage(this, proofs->urls, 0, proofs->extensions);
}

void RepaymentNotePage::saveAsPdf() {
    const std::optional<RepaymentInfo> &info = model_->info();
    // A case number may hold "/" (as in "(2026)浙0106/民调字第1号"), which must not become a folder.
    const QString name = FileUtil::safeFileName(QStringLiteral("还款单_%1.pdf").arg(info ? info->caseNo : caseId_),
                                                QStringLiteral("还款单.pdf"));
    const QString path = SaveFilePicker::pickSavePath(this, name, QStringLiteral("PDF (*.pdf)"));
    // An empty path means the picker was cancelled, so nothing is written and no feedback is
    // shown.
    if (path.isEmpty()) {
        return;
    }
    if (PrintHelper::saveAsPdf(bill(), path)) {
        Feedback::showSuccess(QStringLiteral("保存成功"));
    } else {
        Feedback::showError(QStringLiteral("保存失败"));
    }
}
