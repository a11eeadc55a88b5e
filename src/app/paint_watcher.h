#pragma once

#include <QObject>

#include <functional>

class QWidget;

// Tells when a frame has painted a widget that matches: it watches the paint events of the whole
// application and signals once per watch(), on the next turn of the event loop, so that the frame
// the widget belongs to has been painted and flushed by then.
class PaintWatcher : public QObject {
    Q_OBJECT
public:
    using Match = std::function<bool(QWidget *painted)>;

    explicit PaintWatcher(QObject *parent = nullptr);
    ~PaintWatcher() override;

    // Replaces what is watched for; painted() follows the first matching paint event.
    void watch(Match match);

Q_SIGNALS:
    void painted();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Match match_;
};
