/*
 * Holds the named-route table and the Navigator functions that push by name. A route name maps to
 * a transition, an argument check and a builder, which each area fills in with registerPage.
 * generateRoute runs the check and the builder and falls back to a message page. Navigator finds
 * the stack to push onto from any widget; when the widget lies in an overlay dialog, it uses the
 * window's own stack and hides the dialog until the pushed page closes.
 */
#include "ui/navigation/app_router.h"

#include "ui/dialog/overlay_dialog.h"
#include "ui/navigation/plain_text_page.h"

#include <QDebug>
#include <QPointer>

namespace {

using Transition = PageStack::Transition;

// Used only for the log line: an invalid argument prints as null, and one with no string form
// prints as its type name.
QString describe(const QVariant &argument) {
    if (!argument.isValid()) {
        return QStringLiteral("null");
    }
    return argument.toString().isEmpty() ? QString::fromLatin1(argument.typeName()) : argument.toString();
}

}  // namespace

// Accepts a map whose urls convert to a string list and whose initialPage holds an int.
// fileSuffixes may be missing or null; otherwise it must convert to a string list too. The maps
// built by startBigImagePreview and startBigImagePage pass.
bool AppRouter::imagePreviewArgument(const QVariant &argument) {
    if (argument.typeId() != QMetaType::QVariantMap) {
        return false;
    }
    const QVariantMap map = argument.toMap();
    const QVariant suffixes = map.value(QStringLiteral("fileSuffixes"));
    return map.value(QStringLiteral("urls")).canConvert<QStringList>() &&
           map.value(QStringLiteral("initialPage")).typeId() == QMetaType::Int &&
           (!suffixes.isValid() || suffixes.isNull() || suffixes.canConvert<QStringList>());
}

QHash<QString, AppRouter::Entry> &AppRouter::table() {
    // Built once, on first use, as a function-local static. Every entry starts with no builder, so
    // until an area registers its page the name gives the no-route page.
    static QHash<QString, Entry> routes = [] {
        // The record arguments are checked by their pages' builders when those pages exist.
        const ArgumentCheck anyRecord = [](const QVariant &argument) { return argument.isValid(); };
        // A page without an argument ignores one it is given.
        const ArgumentCheck noArgument = [](const QVariant &) { return true; };
        QHash<QString, Entry> table;
        table.insert(QStringLiteral("splash"), {Transition::none, noArgument, {}});
        table.insert(QStringLiteral("/"), {Transition::none, noArgument, {}});
        table.insert(QStringLiteral("login"), {Transition::dialog, noArgument, {}});
        table.insert(QStringLiteral("register"), {Transition::slide, noArgument, {}});
        table.insert(QStringLiteral("externalMediationDetail"), {Transition::slide, anyRecord, {}});
        table.insert(QStringLiteral("addressList"), {Transition::slide, noArgument, {}});
        table.insert(QStringLiteral("organization"), {Transition::slide, noArgument, {}});
        table.insert(QStringLiteral("addressListSelect"), {Transition::slide, noArgument, {}});
        table.insert(QStringLiteral("personInfo"), {Transition::slide, noArgument, {}});
        table.insert(QStringLiteral("bankCardDetail"), {Transition::slide, anyRecord, {}});
        table.insert(QStringLiteral("bankCardAddVerifyPhone"), {Transition::slide, textArgument, {}});
        table.insert(QStringLiteral("accountCancellation"), {Transition::slide, noArgument, {}});
        table.insert(QStringLiteral("newsList"), {Transition::slide, noArgument, {}});
        table.insert(QStringLiteral("bigImagePreview"), {Transition::slide, imagePreviewArgument, {}});
        return table;
    }();
    return routes;
}

// Only names already in the table are filled in; any other name is ignored. An empty check keeps
// the table's own.
void AppRouter::registerPage(const QString &name, Builder builder, ArgumentCheck check) {
    auto found = table().find(name);
    if (found != table().end()) {
        found->builder = std::move(builder);
        if (check) {
            found->check = std::move(check);
        }
    }
}

QStringList AppRouter::routeNames() { return table().keys(); }

// Falls back in order: an unknown name gives the no-route page with a slide, a failed check gives
// the wrong-argument page, a missing builder gives the no-route page, and a builder that returns
// null gives the wrong-argument page. The last three keep the route's transition.
AppRouter::Route AppRouter::generateRoute(const QString &name, const QVariant &argument) {
    qDebug().noquote() << QStringLiteral("arguments：") + describe(argument);
    const auto found = table().constFind(name);
    if (found == table().constEnd()) {
        return Route{PlainTextPage::noRoute(name), Transition::slide};
    }
    if (found->check && !found->check(argument)) {
        return Route{PlainTextPage::wrongArgument(name, argument), found->transition};
    }
    if (!found->builder) {
        return Route{PlainTextPage::noRoute(name), found->transition};
    }
    QWidget *page = found->builder(argument);
    if (!page) {
        return Route{PlainTextPage::wrongArgument(name, argument), found->transition};
    }
    return Route{page, found->transition};
}

namespace Navigator {

namespace {

// from may be a stack itself; otherwise the nearest stack among its ancestors is used.
PageStack *stackFor(QWidget *from) {
    if (auto *stack = qobject_cast<PageStack *>(from)) {
        return stack;
    }
    return PageStack::of(from);
}

OverlayDialog *enclosingLayer(QWidget *from) {
    // The search starts at from itself, so a dialog widget finds itself.
    for (QWidget *current = from; current; current = current->parentWidget()) {
        if (auto *layer = qobject_cast<OverlayDialog *>(current)) {
            return layer;
        }
    }
    return nullptr;
}

// The stack that fills the window a layer lies over.
PageStack *windowStack(OverlayDialog *layer) {
    QWidget *window = layer->parentWidget();
    return window ? window->findChild<PageStack *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

// An area's own stack answers "/" with the area's own page instead of a second frame.
bool showTabPage(PageStack *stack, const QString &name) {
    // Only a stack inside another stack counts as an area's own. On the window's top-level stack,
    // "/" is pushed as a normal route.
    const bool nested = PageStack::of(stack) != nullptr;
    if (nested && name == QStringLiteral("/")) {
        stack->popToFirst();
        return true;
    }
    return false;
}

}  // namespace

void pushNamed(QWidget *from, const QString &name, const QVariant &argument, PageStack::ResultHandler onResult) {
    if (PageStack *stack = stackFor(from)) {
        if (showTabPage(stack, name)) {
            return;
        }
        const AppRouter::Route route = AppRouter::generateRoute(name, argument);
        stack->push(route.page, route.transition, std::move(onResult));
        return;
    }
    // A side window or dialog is a layer over the window, not a page of a stack: what it opens goes
    // onto the window's own stack, and the layer steps aside until that page closes.
    OverlayDialog *layer = enclosingLayer(from);
    // With no enclosing layer, or a window with no direct-child stack, nothing is pushed and
    // onResult is never called.
    PageStack *stack = layer ? windowStack(layer) : nullptr;
    if (!stack) {
        return;
    }
    // Guarded because the layer may be deleted while the page is open. The layer is shown again
    // before the caller's handler runs.
    QPointer<OverlayDialog> hidden(layer);
    layer->hide();
    const AppRouter::Route route = AppRouter::generateRoute(name, argument);
    stack->push(route.page, route.transition, [hidden, onResult = std::move(onResult)](const QVariant &result) {
        if (hidden) {
            hidden->show();
        }
        if (onResult) {
            onResult(result);
        }
    });
}

void pushReplacementNamed(QWidget *from, const QString &name, const QVariant &argument) {
    // Unlike pushNamed, there is no layer fallback: with no enclosing stack, nothing happens.
    if (PageStack *stack = stackFor(from)) {
        if (showTabPage(stack, name)) {
            return;
        }
        const AppRouter::Route route = AppRouter::generateRoute(name, argument);
        stack->pushReplacement(route.page, route.transition);
    }
}

void pushNamedAndRemoveAll(QWidget *from, const QString &name, const QVariant &argument) {
    if (PageStack *stack = stackFor(from)) {
        if (showTabPage(stack, name)) {
            return;
        }
        const AppRouter::Route route = AppRouter::generateRoute(name, argument);
        stack->pushAndRemoveAll(route.page, route.transition);
    }
}

void pop(QWidget *from, const QVariant &result) {
    if (PageStack *stack = stackFor(from)) {
        stack->pop(result);
    }
}

void startBigImagePreview(QWidget *context, const std::optional<QString> &url) {
    if (!url) {
        return;
    }
    pushNamed(context, QStringLiteral("bigImagePreview"),
              QVariantMap{{QStringLiteral("urls"), QStringList{*url}}, {QStringLiteral("initialPage"), 0}});
}

void startBigImagePage(QWidget *context, const QStringList &urls, int initialPage,
                       const std::optional<QStringList> &fileSuffixes) {
    QVariantMap argument{{QStringLiteral("urls"), urls}, {QStringLiteral("initialPage"), initialPage}};
    // Left out when absent, which imagePreviewArgument accepts.
    if (fileSuffixes) {
        argument.insert(QStringLiteral("fileSuffixes"), *fileSuffixes);
    }
    pushNamed(context, QStringLiteral("bigImagePreview"), argument);
}

}  // namespace Navigator
