#pragma once

#include <QWidget>

#include <functional>
#include <memory>

class CompanySelectModel;
class ElidedLabel;
class LineClampedLabel;
class MyImageView;
class QLabel;
class UserModel;

// The left half of the mine page's top band: "个人信息" with "编辑", the avatar, name and account, and
// the organizations, order-taking status and description. It follows the signed-in user and the
// organizations as they change.
class PersonalInfoCard : public QWidget {
    Q_OBJECT
public:
    PersonalInfoCard(std::shared_ptr<UserModel> userModel, std::shared_ptr<CompanySelectModel> companies,
                     std::function<void()> onEdit, QWidget *parent = nullptr);
    ~PersonalInfoCard() override;

    MyImageView *avatar() const { return avatar_; }
    QString name() const;
    QString account() const;
    QString organizations() const;
    QString orderStatus() const;
    QString description() const;

private:
    QWidget *buildHeader(std::function<void()> onEdit);
    QWidget *buildIdentity();
    QWidget *buildDetails();
    void showUser();

    std::shared_ptr<UserModel> userModel_;
    std::shared_ptr<CompanySelectModel> companies_;
    MyImageView *avatar_ = nullptr;
    ElidedLabel *name_ = nullptr;
    ElidedLabel *account_ = nullptr;
    LineClampedLabel *organizations_ = nullptr;
    LineClampedLabel *orderStatus_ = nullptr;
    LineClampedLabel *description_ = nullptr;
};
