#pragma once

#include <QWidget>

#include <functional>
#include <optional>

class CardDialog;
class QListWidget;

// The instalment chooser's content: the kind at the left ("一次性还款" / "分期还款"), its counts
// at the right (1 for one-time, 2 to 100 for instalments). The highlighted count keeps its
// position when the kind changes (and is dropped where the new list is shorter); the number
// chosen changes only when a count is clicked. From the keyboard the arrows move between the kinds
// and the counts, Enter on a kind goes to its counts and Enter on a count chooses it.
class InstallmentMethodPicker : public QWidget {
    Q_OBJECT
public:
    explicit InstallmentMethodPicker(QWidget *parent = nullptr);

    QListWidget *kinds() const { return kinds_; }
    QListWidget *counts() const { return counts_; }
    std::optional<int> chosenCount() const { return chosen_; }

    void selectKind(bool instalment);
    void clickCount(int position);

Q_SIGNALS:
    // A count was chosen with Enter: the chooser is done.
    void countChosen();

private:
    void fillCounts();

    QListWidget *kinds_;
    QListWidget *counts_;
    bool instalment_ = false;
    std::optional<int> highlighted_;
    std::optional<int> chosen_;
};

// Opens the chooser (400 × 300); answers the chosen count, or none when nothing was chosen or
// the dialog was closed otherwise.
CardDialog *showInstallmentMethodPicker(QWidget *context, std::function<void(std::optional<int>)> answer);
