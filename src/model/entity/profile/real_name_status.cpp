/*
 * Reads a real-name status code. Only "1" passes, and "2" gives recognised, which still does not
 * pass.
 */
#include "model/entity/profile/real_name_status.h"

RealNameStatus realNameStatusOf(const QString &code) {
    if (code == QLatin1String("1")) {
        return RealNameStatus::passed;
    }
    return code == QLatin1String("2") ? RealNameStatus::recognised : RealNameStatus::none;
}
