/*
 * Builds a ten-step tint and shade swatch around a colour and swaps a colour's alpha byte. Both
 * work on packed 0xAARRGGBB values channel by channel.
 */
#include "view_model/theme_model.h"

#include <cmath>

namespace {

int channel(quint32 color, int shift) { return int((color >> shift) & 0xFF); }

// Moves a channel towards white (d > 0) or black (d < 0).
int shift(int c, double d) { return c + int(std::round((d < 0 ? c : 255 - c) * d)); }

}  // namespace

std::map<int, quint32> ThemeModel::createColorSwatch(quint32 color) {
    static const double strengths[] = {0.05, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9};
    std::map<int, quint32> swatch;
    for (const double strength : strengths) {
        // Strength 0.5 gives d = 0, the colour itself. Lower strengths are lighter and higher ones
        // darker.
        const double d = 0.5 - strength;
        const quint32 red = quint32(shift(channel(color, 16), d));
        const quint32 green = quint32(shift(channel(color, 8), d));
        const quint32 blue = quint32(shift(channel(color, 0), d));
        // The key is the strength times 1000, so 0.05 gives 50. The input alpha is dropped and
        // every entry is opaque.
        swatch[int(std::round(strength * 1000))] = 0xFF000000u | (red << 16) | (green << 8) | blue;
    }
    return swatch;
}

// Only the low byte of alpha is used, so 256 gives a fully transparent colour.
quint32 ThemeModel::withAlpha(quint32 color, int alpha) { return (quint32(alpha & 0xFF) << 24) | (color & 0x00FFFFFF); }
