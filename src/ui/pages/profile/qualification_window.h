#pragma once

#include "view_model/profile/qualification_entry.h"

#include <functional>

class OverlayDialog;
class QWidget;

// The qualification flow in the side window "资质认证", starting where the entry rule says.
namespace QualificationWindow {

// The start page's object name: "qualificationForm", "qualificationIdCard" or "qualificationStatus".
QString startPageName(QualificationEntry entry);
// `closed` runs when the window closes.
OverlayDialog *open(QWidget *context, QualificationEntry entry, std::function<void()> closed = {});

}  // namespace QualificationWindow
