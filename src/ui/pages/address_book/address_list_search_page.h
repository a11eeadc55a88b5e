#pragma once

#include <QWidget>

#include <memory>

class AddressListSearchModel;
class AddressListMemberGrid;
class AddressService;
class CommonSearchView;
class QVBoxLayout;
class UserModel;
struct Emp;

// "查询" (route "addressListSelect"): the members of the user's organizations whose names match the
// search text, under the name of each organization in a card grid. A member opens "成员主页" in
// the side window; a membership ended there searches again. Submitting the text (or F5) searches again.
class AddressListSearchPage : public QWidget {
    Q_OBJECT
public:
    // `userModel` says who is signed in (his own page offers "退出").
    AddressListSearchPage(AddressService &service, std::shared_ptr<UserModel> userModel, QWidget *parent = nullptr);

    std::shared_ptr<AddressListSearchModel> model() const { return model_; }
    CommonSearchView *searchView() const { return searchView_; }
    QList<AddressListMemberGrid *> grids() const;

    void search();

private:
    QWidget *buildResults();
    void showResults();
    QWidget *buildSection(const QString &organization, const QList<Emp> &members);
    void openMember(const Emp &member);

    AddressService &service_;
    std::shared_ptr<UserModel> userModel_;
    std::shared_ptr<AddressListSearchModel> model_;
    CommonSearchView *searchView_;
    QVBoxLayout *sections_ = nullptr;
};
