#pragma once

#include <QtGlobal>

#include <map>

// The application's theme, derived from the brand colour. Colours are 0xAARRGGBB values,
// so that models need no graphics library.
class ThemeModel {
public:
    static constexpr quint32 brandColor = 0xFFF51B1B;
    static constexpr quint32 hoverColor = 0xFFEFEFEF;

    // Tints and shades of a colour under the keys 50, 100, 200, ..., 900.
    static std::map<int, quint32> createColorSwatch(quint32 color);
    static std::map<int, quint32> primarySwatch() { return createColorSwatch(brandColor); }
    static quint32 withAlpha(quint32 color, int alpha);
};
