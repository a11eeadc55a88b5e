#pragma once

#include "view_model/base/list_change_model.h"

#include <QList>

#include <qcoro/qcorotask.h>

// A model that loads its whole list at once.
template <typename T>
class BaseListModel : public ListChangeModel {
public:
    QList<T> list;

    virtual QCoro::Task<QList<T>> loadData() = 0;

    QCoro::Task<> initData() {
        auto keepAlive = shared_from_this();
        setBusy();
        co_await refresh(true);
    }

    QCoro::Task<> refresh(bool init = false) {
        auto keepAlive = shared_from_this();
        try {
            QList<T> result = co_await loadData();
            if (result.isEmpty()) {
                list.clear();
                notifyListReplaced();
                setEmpty();
            } else {
                list = std::move(result);
                notifyListReplaced();
                setIdle();
            }
        } catch (...) {
            if (init) {
                list.clear();
                notifyListReplaced();
            }
            setError(std::current_exception());
        }
    }
};
