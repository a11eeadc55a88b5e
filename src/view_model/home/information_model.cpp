#include "view_model/home/information_model.h"

#include "net/service/information_service.h"

InformationModel::InformationModel(InformationService &service, InformationType type)
    : service_(service), type_(type) {}

void InformationModel::setCurrent(const InformationInfo &article) {
    current_ = article;
    ++currentGeneration_;
    notifyListeners();
}

QCoro::Task<QList<InformationInfo>> InformationModel::loadData(int pageNum) {
    QList<InformationInfo> page = co_await service_.getInformationList(pageNum, pageSize, informationSearchType(type_));
    co_return page;
}

void InformationModel::open(const InformationInfo &article) {
    const bool alreadyOpen = current_ && current_->id == article.id;
    if (!alreadyOpen) {
        setCurrent(article);
    }
    if (!counted_.contains(article.id)) {
        counted_.insert(article.id);
        readInformation();
    }
    information();
}

QCoro::Task<> InformationModel::information() {
    auto keepAlive = shared_from_this();
    if (!current_) {
        co_return;
    }
    const int generation = currentGeneration_;
    try {
        const InformationInfo article = co_await service_.information(current_->id);
        if (generation == currentGeneration_ && !disposed()) {
            current_ = article;
            notifyListeners();
        }
    } catch (...) {
        qDebug().noquote() << ErrorClassifier::describe(std::current_exception());
    }
}

void InformationModel::readInformation() {
    if (current_) {
        sendRead(current_->id);
    }
}

QCoro::Task<> InformationModel::sendRead(QString id) {
    auto keepAlive = shared_from_this();
    try {
        co_await service_.readInformation(id);
    } catch (...) {
        qDebug().noquote() << ErrorClassifier::describe(std::current_exception());
    }
}

QCoro::Task<bool> InformationModel::praise() {
    auto keepAlive = shared_from_this();
    if (praising_ || !current_) {
        co_return false;
    }
    praising_ = true;
    notifyListeners();
    const QString id = current_->id;
    const bool like = !current_->isLike;
    QCoro::Task<QJsonValue> request = service_.praiseInformation(id, like);
    QCoro::Task<bool> action = runAction(std::move(request));
    const bool done = co_await std::move(action);
    if (done) {
        applyLike(id, like);
        co_await information();
    }
    praising_ = false;
    notifyListeners();
    co_return done;
}

void InformationModel::applyLike(const QString &id, bool like) {
    if (!current_ || current_->id != id || current_->isLike == like) {
        return;
    }
    current_->isLike = like;
    current_->likes = qMax(0, current_->likes + (like ? 1 : -1));
}
