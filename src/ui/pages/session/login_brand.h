#pragma once

#include <QWidget>

class QBoxLayout;
class QLabel;

// The brand block of the sign-in pages: the logo at 72 × 72 above the display name in 20-point
// brand colour.
class LoginBrand : public QWidget {
    Q_OBJECT
public:
    explicit LoginBrand(int spacing, QWidget *parent = nullptr);

    void setName(const QString &name);
    QString name() const;

    // Empties `layout` (the widgets stay) and lays the brand and the form out again: in portrait the
    // brand `top` below the top edge and `gap` above the form; in landscape both centred side by side.
    void arrangeWith(QWidget *form, QBoxLayout *layout, bool portrait, int top, int gap);

private:
    QLabel *name_;
};
