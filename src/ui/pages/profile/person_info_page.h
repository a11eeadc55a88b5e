#pragma once

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

class CompanySelectModel;
class InfoModel;
class ListCellTitle;
class MyImageView;
class QVBoxLayout;
class UserModel;

// The profile: the avatar, the mobile number, the name, the order-taking status, the organizations and
// the description. The avatar, name, status and description are edited here; each edit runs under the
// loading overlay and, once stored, refreshes the signed-in user and says "修改成功".
class PersonInfoPage : public QWidget {
    Q_OBJECT
public:
    PersonInfoPage(std::shared_ptr<InfoModel> model, std::shared_ptr<CompanySelectModel> companies,
                   std::shared_ptr<UserModel> userModel, QWidget *parent = nullptr);
    ~PersonInfoPage() override;

    InfoModel &model() const { return *model_; }
    // The rows in order: "修改头像", "手机号", "姓名", "接单状态", "所在机构", "个人简介".
    QWidget *row(int index) const;
    // The value a row shows.
    QString value(int index) const;
    MyImageView *avatar() const { return avatar_; }

    enum Row { avatarRow = 0, mobileRow, nameRow, statusRow, organizationRow, descriptionRow };

private:
    void showRows();
    QWidget *avatarRowWidget();
    ListCellTitle *valueRow(const QString &title, const QString &value, std::function<void()> onTap);
    void pickAvatar();
    void editName();
    void chooseStatus();
    void editDescription();
    // Runs one edit under the loading overlay; once stored, the user is refreshed and "修改成功" shown.
    QCoro::Task<> runEdit(QCoro::Task<bool> edit);

    std::shared_ptr<InfoModel> model_;
    std::shared_ptr<CompanySelectModel> companies_;
    std::shared_ptr<UserModel> userModel_;
    QVBoxLayout *cardHolder_;
    QWidget *card_ = nullptr;
    QList<QWidget *> rows_;
    MyImageView *avatar_ = nullptr;
};
