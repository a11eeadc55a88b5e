/*
 * Builds the spacing table. Desktop gets fixed values; on mobile each value comes from
 * ScreenUtil's h or w, matching the letter in the field name.
 */
#include "util/dimens.h"

#include "util/device.h"
#include "util/screen_util.h"

Dimens Dimens::forPlatform(bool mobile) {
    if (!mobile) {
        return Dimens{7, 7, 10, 12, 14, 15, 19, 22, 30, 36, 44, 64};
    }
    using S = ScreenUtil;
    return Dimens{S::h(5),  S::w(5),  S::h(8),  S::h(10), S::h(12), S::h(15),
                  S::w(15), S::h(20), S::h(30), S::w(30), S::h(40), S::w(60)};
}

const Dimens &Dimens::get() {
    // A function-local static is built once, on the first call, and C++ makes that initialisation
    // thread-safe.
    static const Dimens dimens = forPlatform(Device::isMobile());
    return dimens;
}
