#pragma once

#include <QWidget>

#include <functional>
#include <memory>

class AnimatedNumber;
class MineModel;
class QLabel;
class QPushButton;

// The right half of the mine page's top band, "我的账单": the amount that can be withdrawn (counting up
// from 0 each time it is shown anew) with "立即提现", and the tiles "审核中" and "累计提现".
class BillCard : public QWidget {
    Q_OBJECT
public:
    // Which page of the cash-out area a part of the card opens.
    enum class Target { apply, inReview, withdrawn };

    BillCard(std::shared_ptr<MineModel> model, std::function<void(Target)> onOpen, QWidget *parent = nullptr);

    AnimatedNumber *withdrawable() const { return withdrawable_; }
    QPushButton *withdrawButton() const { return withdraw_; }
    QString inReviewText() const;
    QString withdrawnText() const;
    QWidget *inReviewTile() const { return inReviewTile_; }
    QWidget *withdrawnTile() const { return withdrawnTile_; }

private:
    QWidget *buildPanel();
    QWidget *buildTile(const QString &title, const QString &objectName, QLabel **amount, Target target);
    void showFigures();

    std::shared_ptr<MineModel> model_;
    std::function<void(Target)> onOpen_;
    AnimatedNumber *withdrawable_ = nullptr;
    QPushButton *withdraw_ = nullptr;
    QLabel *inReview_ = nullptr;
    QLabel *withdrawn_ = nullptr;
    QWidget *inReviewTile_ = nullptr;
    QWidget *withdrawnTile_ = nullptr;
};
