/*
 * Holds the header and footer states of a pull-to-refresh list; every call sets one of them and
 * emits changed(), so a view redraws from header() and footer() alone.
 */
#pragma once

#include <QObject>

// Drives the header and footer of a pull-to-refresh list.
class RefreshController : public QObject {
    Q_OBJECT
public:
    enum class Header { idle, refreshing, completed, failed };
    // Only idle lets a further page be asked for; BaseRefreshListModel sets noMore after a page
    // shorter than its full-page threshold.
    enum class Footer { idle, loading, noMore, failed };

    Header header() const { return header_; }
    Footer footer() const { return footer_; }

    void beginRefresh() { setHeader(Header::refreshing); }
    void refreshCompleted(bool resetFooter = false);
    void refreshFailed() { setHeader(Header::failed); }
    void beginLoading() { setFooter(Footer::loading); }
    // loadComplete and resetNoData both set the footer to idle.
    void loadComplete() { setFooter(Footer::idle); }
    void loadNoData() { setFooter(Footer::noMore); }
    void loadFailed() { setFooter(Footer::failed); }
    void resetNoData() { setFooter(Footer::idle); }

Q_SIGNALS:
    void changed();

private:
    void setHeader(Header header);
    void setFooter(Footer footer);

    Header header_ = Header::idle;
    Footer footer_ = Footer::idle;
};
