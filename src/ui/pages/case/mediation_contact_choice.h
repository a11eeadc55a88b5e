#pragma once

#include <QList>
#include <QStringList>
#include <QWidget>

class ChoiceBox;
class ClickableWidget;

// A required one-of choice of the contact form: the starred label at the left and the options
// at the right, each a round mark and its text. Nothing is chosen until a click or choose().
class MediationContactChoice : public QWidget {
    Q_OBJECT
public:
    MediationContactChoice(const QString &title, const QStringList &options, QWidget *parent = nullptr);

    // The chosen option's text; empty when none is chosen.
    QString chosen() const;
    // Chooses the option with this text; any other text chooses none.
    void choose(const QString &option);
    // A locked choice shows its option but cannot be changed.
    void setLocked(bool locked);
    bool isLocked() const { return locked_; }
    ClickableWidget *option(const QString &text) const;

Q_SIGNALS:
    void changed();

private:
    ChoiceBox *buildOption(const QString &text);
    void showChoice();

    QStringList texts_;
    QList<ChoiceBox *> options_;
    int chosen_ = -1;
    bool locked_ = false;
};
