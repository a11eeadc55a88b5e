#pragma once

#include "model/entity/home/information_info.h"
#include "model/entity/home/information_type.h"
#include "view_model/base/base_refresh_list_model.h"

#include <QSet>
#include <QString>

#include <optional>

class InformationService;

// The articles of one kind, 20 a page, and the article open in the reading pane (the current one).
class InformationModel : public BaseRefreshListModel<InformationInfo> {
    Q_OBJECT
public:
    static constexpr int pageSize = 20;

    explicit InformationModel(InformationService &service, InformationType type = InformationType::recommend);

    InformationType type() const { return type_; }
    const std::optional<InformationInfo> &current() const { return current_; }
    // Makes `article` the current one.
    void setCurrent(const InformationInfo &article);

    QCoro::Task<QList<InformationInfo>> loadData(int pageNum) override;

    // Shows `article` in the pane: it becomes the current one and is loaded again. Each article is
    // counted as read the first time this model opens it, not when it is opened again.
    void open(const InformationInfo &article);
    // Loads the current article again by its id. A failure, or an answer for an article that is no
    // longer the current one, changes nothing.
    QCoro::Task<> information();
    // Counts a reading of the current article; nothing waits for the answer.
    void readInformation();
    // Likes the current article or takes the like back, then loads it again. A press while one is
    // running does nothing (false); a failure is shown as a toast and keeps the article.
    QCoro::Task<bool> praise();
    bool praising() const { return praising_; }

private:
    QCoro::Task<> sendRead(QString id);
    // The like held: the article shows it even when the reload that follows fails.
    void applyLike(const QString &id, bool like);

    InformationService &service_;
    InformationType type_;
    std::optional<InformationInfo> current_;
    // Counts the changes of the current article, so that a late answer for another one is dropped.
    int currentGeneration_ = 0;
    bool praising_ = false;
    // The articles counted as read by this model.
    QSet<QString> counted_;
};
