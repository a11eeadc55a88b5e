#pragma once

#include <QPoint>

class CompanySelectModel;
class QMenu;
class QWidget;

// The organization menu: one item per organization; picking one selects it.
class CompanySelectDialog {
public:
    // Starts a reload; with no organizations nothing opens. By default the menu drops down
    // 70 below the page's top edge, 20 from its right edge.
    static QMenu *show(QWidget *page, CompanySelectModel &model, const QPoint *position = nullptr);
};
