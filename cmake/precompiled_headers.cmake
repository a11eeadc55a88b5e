# Precompiled headers: the Qt and standard headers that most files of a layer include. Each
# library precompiles its own set once; the test executables all reuse the one of
# chenglan_test_pch, which is why every test links the same libraries (a precompiled header is
# only valid for files compiled with the same definitions).
#
# ccache caches files compiled with a precompiled header only when told that the header's
# definitions and time macros may be trusted; the launcher passes that on.

set(CHENGLAN_PCH_STANDARD <algorithm> <functional> <memory> <optional> <utility> <vector>)

set(CHENGLAN_PCH_CORE
  ${CHENGLAN_PCH_STANDARD}
  <QByteArray> <QDateTime> <QDebug> <QHash> <QJsonArray> <QJsonDocument> <QJsonObject> <QJsonValue>
  <QList> <QObject> <QPointer> <QString> <QStringList> <QTimer> <QUrl> <QVariant>
  <qcoro/qcorotask.h>)

set(CHENGLAN_PCH_UI
  ${CHENGLAN_PCH_CORE}
  <QHBoxLayout> <QKeyEvent> <QLabel> <QLineEdit> <QPainter> <QPainterPath> <QPushButton>
  <QScrollArea> <QVBoxLayout> <QWidget>)

set(CHENGLAN_PCH_DEVSERVER
  ${CHENGLAN_PCH_STANDARD}
  <QByteArray> <QDateTime> <QHash> <QHttpServerRequest> <QHttpServerResponse> <QJsonArray>
  <QJsonDocument> <QJsonObject> <QJsonValue> <QList> <QObject> <QSqlQuery> <QString> <QStringList>
  <QVariant>)

set(CHENGLAN_PCH_TEST ${CHENGLAN_PCH_UI} <QSignalSpy> <QTemporaryDir> <QTest>)

# chenglan_precompile(<target> <list variable>)
function(chenglan_precompile target headers)
  target_precompile_headers(${target} PRIVATE ${${headers}})
endfunction()
