#pragma once

#include "model/entity/session/app_remote_version_info.h"
#include "ui/dialog/overlay_dialog.h"

// "系统升级": the release notes, "取消" (unless the update is forced) and "立即更新", which
// opens the download address and leaves the dialog open. A click outside never closes it;
// Esc closes it only when the update is not forced.
class UpdateDialog : public OverlayDialog {
    Q_OBJECT
public:
    static UpdateDialog *show(QWidget *context, const AppRemoteVersionInfo &info);

protected:
    QRect cardGeometry() const override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    UpdateDialog(QWidget *context, const AppRemoteVersionInfo &info);
    bool isForce_;
};
