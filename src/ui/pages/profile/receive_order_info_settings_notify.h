#pragma once

#include <QPointer>
#include <QWidget>

#include <memory>

class CompanySelectModel;
class QPushButton;
class ReceiveOrderInfoSettingsModel;
class TabModel;
class UserModel;

// Laid over the case area while the user's qualification is not certified: a dimmed layer with the card
// "完善个人信息" and "前往认证". It loads when made, whenever the case area becomes current and when the
// qualification window closes; before the first load, or without an organization, it shows nothing.
class ReceiveOrderInfoSettingsNotify : public QWidget {
    Q_OBJECT
public:
    // Covers `area` (and follows its size).
    ReceiveOrderInfoSettingsNotify(std::shared_ptr<ReceiveOrderInfoSettingsModel> model,
                                   std::shared_ptr<CompanySelectModel> companies, std::shared_ptr<UserModel> userModel,
                                   TabModel *tabModel, QWidget *area);
    ~ReceiveOrderInfoSettingsNotify() override;

    ReceiveOrderInfoSettingsModel &model() const { return *model_; }
    QPushButton *certifyButton() const { return certify_; }

    static constexpr int cardWidth = 296;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *buildCard();
    void showState();
    void certify();

    std::shared_ptr<ReceiveOrderInfoSettingsModel> model_;
    std::shared_ptr<CompanySelectModel> companies_;
    std::shared_ptr<UserModel> userModel_;
    QPointer<TabModel> tabModel_;
    int tabListener_ = 0;
    QPushButton *certify_ = nullptr;
};
