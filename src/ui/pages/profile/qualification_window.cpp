/*
 * Maps a qualification entry to its start page name and opens a panel with that name in the side
 * window "资质认证".
 */
#include "ui/pages/profile/qualification_window.h"

#include "ui/dialog/dialog_helper.h"
#include "ui/components/coming_soon_panel.h"

namespace QualificationWindow {

// statusPage breaks out to the shared return, which also covers any value outside the enum.
QString startPageName(QualificationEntry entry) {
    switch (entry) {
    case QualificationEntry::qualificationForm:
        return QStringLiteral("qualificationForm");
    case QualificationEntry::idCardStep:
        return QStringLiteral("qualificationIdCard");
    case QualificationEntry::statusPage:
        break;
    }
    return QStringLiteral("qualificationStatus");
}

// The certification pages come with the certification area; until then each step is a plain panel.
OverlayDialog *open(QWidget *context, QualificationEntry entry, std::function<void()> closed) {
    auto *start = new ComingSoonPanel();
    start->setObjectName(startPageName(entry));
    return DialogHelper::showRightWindow(start, context, QStringLiteral("资质认证"), 2.6,
                                         [closed = std::move(closed)](const QVariant &) {
                                             if (closed) {
                                                 closed();
                                             }
                                         });
}

}  // namespace QualificationWindow
