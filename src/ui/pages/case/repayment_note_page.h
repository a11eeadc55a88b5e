#pragma once

#include <QString>
#include <QWidget>

#include <memory>

class CaseService;
class MyScrollView;
class QPushButton;
class RepaymentNoteModel;
struct RepaymentInfo;
struct RepaymentRecord;

// The repayment bill of one case, shown in the side window "还款单": the agreement's figures, then
// one card per repayment with its review tag and its proof link, which opens the picture viewer.
// The bill can be printed or saved as PDF.
class RepaymentNotePage : public QWidget {
    Q_OBJECT
public:
    RepaymentNotePage(QString caseId, CaseService &service, QWidget *parent = nullptr);
    ~RepaymentNotePage() override;

    std::shared_ptr<RepaymentNoteModel> model() const { return model_; }
    // The bill's column, which is also what gets printed.
    QWidget *bill() const;
    QPushButton *printButton() const { return print_; }
    QPushButton *pdfButton() const { return pdf_; }

    void reload();
    // Opens the proofs of a repayment; a repayment without names does nothing.
    void openProofs(const RepaymentRecord &record);
    void saveAsPdf();

    // "一次性还款/1期" or "分期还款/" + count + "期".
    static QString repaymentMode(const RepaymentInfo &info);

private:
    void rebuild();
    QWidget *createBillCard(const RepaymentInfo &info);
    QWidget *createRecordCard(const RepaymentRecord &record);
    QWidget *createSeparator();

    QString caseId_;
    std::shared_ptr<RepaymentNoteModel> model_;
    MyScrollView *scroll_;
    QPushButton *print_;
    QPushButton *pdf_;
};
