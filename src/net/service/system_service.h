#pragma once

#include "model/entity/home/cooperation_scroll_panel.h"

#include <QList>

#include <qcoro/qcorotask.h>

class BaseHttp;

// "/admin-service": what the platform publishes for every user.
class SystemService {
public:
    explicit SystemService(BaseHttp &client);
    static SystemService &instance();

    // The running banner's entries in effect.
    QCoro::Task<QList<CooperationScrollPanel>> cooperationScrollPanel();

private:
    BaseHttp &client_;
};
