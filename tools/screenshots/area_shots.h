#pragma once

#include <QString>

#include <functional>

class QWidget;

// The area selector in both forms and the three-wheel chooser, with the devserver's real area tree.
namespace AreaShots {

// Opens a scene over a fresh window and saves its picture under the name.
using Shoot = std::function<void(const QString &name, const std::function<void(QWidget *)> &open)>;

void shootAll(const Shoot &shoot);

}  // namespace AreaShots
