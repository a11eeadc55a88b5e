#pragma once

#include "view_model/base/base_model.h"

// A model that holds a list and says how it changed, so that a row model can tell its views
// exactly that: the whole list was replaced, or rows were appended from a given row on.
// The signals come after the list changed and before the model's `changed()`.
class ListChangeModel : public BaseModel {
    Q_OBJECT
public:
    using BaseModel::BaseModel;

    // Whether a load of the list (a refresh or a further page) is running.
    bool isLoading() const { return loadsRunning_ > 0; }

Q_SIGNALS:
    void listReplaced();
    void rowsAppended(int firstRow);
    // A load started, or the last one running ended.
    void loadingChanged();

protected:
    // Counts a load as running for as long as it lives.
    class RunningLoad {
    public:
        explicit RunningLoad(ListChangeModel &model) : model_(model) { model_.loadStarted(); }
        ~RunningLoad() { model_.loadEnded(); }
        RunningLoad(const RunningLoad &) = delete;
        RunningLoad &operator=(const RunningLoad &) = delete;

    private:
        ListChangeModel &model_;
    };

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

private:
    void loadStarted() {
        if (++loadsRunning_ == 1 && !disposed()) {
            Q_EMIT loadingChanged();
        }
    }
    void loadEnded() {
        if (--loadsRunning_ == 0 && !disposed()) {
            Q_EMIT loadingChanged();
        }
    }

    int loadsRunning_ = 0;
};
