#pragma once

#include "view_model/base/list_change_model.h"

#include <QList>

#include <qcoro/qcorotask.h>

// A model that loads its whole list at once. Loads may overlap (a pull-down while the first load
// runs): only the newest one's answer becomes the list or the error.
template <typename T>
class BaseListModel : public ListChangeModel {
public:
    using Item = T;
    QList<T> list;

    virtual QCoro::Task<QList<T>> loadData() = 0;

    // Busy first; answers whether the list loaded.
    QCoro::Task<bool> initData() {
        auto keepAlive = shared_from_this();
        setBusy();
        const bool loaded = co_await refresh(true);
        co_return loaded;
    }

    // Answers whether the list loaded; false too when a newer load took over.
    QCoro::Task<bool> refresh(bool init = false) {
        auto keepAlive = shared_from_this();
        const RunningLoad running(*this);
        const int load = ++loads_;
        try {
            QList<T> result = co_await loadData();
            if (load != loads_) {
                co_return false;
            }
            list = std::move(result);
            notifyListReplaced();
            if (list.isEmpty()) {
                setEmpty();
            } else {
                setIdle();
            }
        } catch (...) {
            if (load != loads_) {
                co_return false;
            }
            if (init) {
                list.clear();
                notifyListReplaced();
            }
            setError(std::current_exception());
            co_return false;
        }
        co_return true;
    }

private:
    int loads_ = 0;
};
