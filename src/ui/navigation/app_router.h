#pragma once

#include "ui/navigation/page_stack.h"

#include <QHash>
#include <QString>
#include <QVariant>

#include <functional>

// The named routes. Each name has its transition and the kind of argument its page takes; each
// area registers the builders of its pages (its routes file, gathered by registerPageRoutes), so
// navigation never includes a page. Unknown names, and names whose page does not
// exist, give the "No route defined for " page; a wrong argument gives an error page.
class AppRouter {
public:
    using Builder = std::function<QWidget *(const QVariant &argument)>;
    using ArgumentCheck = std::function<bool(const QVariant &argument)>;

    struct Route {
        QWidget *page = nullptr;
        PageStack::Transition transition = PageStack::Transition::slide;
    };

    static Route generateRoute(const QString &name, const QVariant &argument = QVariant());
    // Gives a defined route its builder and, where the page knows its argument best, its check.
    static void registerPage(const QString &name, Builder builder, ArgumentCheck check = {});
    static QStringList routeNames();

    // Argument checks by kind.
    static bool textArgument(const QVariant &argument) { return argument.typeId() == QMetaType::QString; }
    static bool imagePreviewArgument(const QVariant &argument);

private:
    struct Entry {
        PageStack::Transition transition;
        ArgumentCheck check;
        Builder builder;
    };
    static QHash<QString, Entry> &table();
};

// Pushes by name onto the nearest stack enclosing `from`.
namespace Navigator {
void pushNamed(QWidget *from, const QString &name, const QVariant &argument = QVariant(),
               PageStack::ResultHandler onResult = {});
void pushReplacementNamed(QWidget *from, const QString &name, const QVariant &argument = QVariant());
void pushNamedAndRemoveAll(QWidget *from, const QString &name, const QVariant &argument = QVariant());
void pop(QWidget *from, const QVariant &result = QVariant());

// The picture viewer: one picture, or several with the first to show and their kinds.
void startBigImagePreview(QWidget *context, const std::optional<QString> &url);
void startBigImagePage(QWidget *context, const QStringList &urls, int initialPage,
                       const std::optional<QStringList> &fileSuffixes);
}  // namespace Navigator
