// The first painted page of the application against an empty Qt window of the same size.
#include "manager/memory_credential_store.h"
#include "manager/storage_manager.h"
#include "ui/navigation/root_window.h"
#include "ui/style/theme.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include <qcoro/qcorotask.h>

class BenchStartup : public QObject {
    Q_OBJECT

private:
    QTemporaryDir settings_;

private Q_SLOTS:
    // Storage gets a temporary settings file and an in-memory credential store once, before any
    // RootWindow is built.
    void initTestCase() {
        Theme::apply(*qApp);
        QCoro::waitFor(StorageManager::init(StorageManager::Options{
            settings_.filePath(QStringLiteral("settings.ini")), std::make_shared<MemoryCredentialStore>()}));
    }

    void emptyWindow() {
        // Each iteration builds, shows, paints and destroys a 1200x760 window. grab() forces the
        // paint, so the first frame is counted.
        QBENCHMARK {
            QWidget window;
            window.resize(1200, 760);
            window.show();
            window.grab();
        }
    }

    void firstPage() {
        // No resize here: the window opens at whatever size it sets for itself.
        QBENCHMARK {
            RootWindow window;
            window.show();
            window.grab();
        }
    }
};

QTEST_MAIN(BenchStartup)
#include "bench_startup.moc"
