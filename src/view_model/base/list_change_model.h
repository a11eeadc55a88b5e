#pragma once

#include "view_model/base/base_model.h"

// A model that holds a list and says how it changed, so that a row model can tell its views
// exactly that: the whole list was replaced, or rows were appended from a given row on.
// The signals come after the list changed and before the model's `changed()`.
class ListChangeModel : public BaseModel {
    Q_OBJECT
public:
    using BaseModel::BaseModel;

Q_SIGNALS:
    void listReplaced();
    void rowsAppended(int firstRow);

protected:
    void notifyListReplaced() {
        if (!disposed()) {
            Q_EMIT listReplaced();
        }
    }
    void notifyRowsAppended(int firstRow) {
        if (!disposed()) {
            Q_EMIT rowsAppended(firstRow);
        }
    }
};
