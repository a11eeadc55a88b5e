#pragma once

#include "model/entity/area/address_info.h"
#include "model/entity/case/case_search_condition.h"
#include "model/entity/case/case_status.h"
#include "view_model/area/area_list_model.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class AppBottomButtons;
class AreaWheelChooser;
class LabelledTextField;
class OverlayDialog;
class QStackedWidget;

// The filter of one case list: debtor name, mediator name (not for the groups that have no
// mediator yet or any more) and a jurisdiction chosen on the three area wheels. "完成" closes its
// window with the new condition, "重置" empties the fields.
class CaseFilterDialog : public QWidget {
    Q_OBJECT
public:
    CaseFilterDialog(CaseStatus group, const CaseSearchCondition &condition, std::shared_ptr<AreaListModel> areas,
                     QWidget *parent = nullptr);

    LabelledTextField *debtorField() const { return debtor_; }
    // Null for the groups without a mediator field.
    LabelledTextField *mediatorField() const { return mediator_; }
    LabelledTextField *addressField() const { return address_; }
    AreaWheelChooser *chooser() const { return chooser_; }
    AppBottomButtons *buttons() const { return buttons_; }

    // The fields as a condition; an empty text, or a field the group does not show, is none.
    CaseSearchCondition condition() const;
    void reset();

    static bool hasMediatorField(CaseStatus group);

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    LabelledTextField *makeField(const QString &title, const QString &hint, const std::optional<QString> &text);
    QWidget *buildWheelArea();
    void showAreas();
    void writeAddress(const QList<AddressInfo> &chain);
    void finish();

    std::shared_ptr<AreaListModel> areas_;
    LabelledTextField *debtor_;
    LabelledTextField *mediator_ = nullptr;
    LabelledTextField *address_;
    AreaWheelChooser *chooser_ = nullptr;
    QStackedWidget *wheelStack_ = nullptr;
    QWidget *noAreasView_ = nullptr;
    AppBottomButtons *buttons_;
};

// Opens the filter of a case group in the right-hand side window "案件筛选", starting from
// `condition`; `answer` gets the new condition, or none when the window closes otherwise.
// The wheels show the areas of `areaLoader` (usually `AreaListModel::fullTreeOf`).
OverlayDialog *showCaseFilterDialog(QWidget *context, CaseStatus group, const CaseSearchCondition &condition,
                                    AreaListModel::Loader areaLoader,
                                    std::function<void(std::optional<CaseSearchCondition>)> answer);
