#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QApplication;

// The look of the application, derived from the brand colour: colours, fonts and the
// application-wide style sheet.
namespace Theme {

QColor brand();
QColor brandWithAlpha(int alpha);
inline QColor black() { return QColor(0x33, 0x33, 0x33); }
inline QColor divider() { return QColor(0xED, 0xED, 0xED); }
inline QColor hover() { return QColor(0xEF, 0xEF, 0xEF); }
inline QColor rowHighlight() { return QColor(0xF7, 0xF7, 0xF7); }
inline QColor ripple() { return QColor::fromRgba(0x40CCCCCC); }
// iOS-style label greys: 0x993C3C43 (secondary) and 0x4D3C3C43 (hints).
inline QColor secondaryText() { return QColor::fromRgba(0x993C3C43); }
inline QColor hintText() { return QColor::fromRgba(0x4D3C3C43); }
inline QColor stepInactive() { return QColor(0xD6, 0xD7, 0xDC); }

// A font of the given point size in logical pixels.
QFont font(int pixelSize, bool bold = false);
// "rgba(r,g,b,a)" for style sheets.
QString css(const QColor &color);

// Palette, font, style sheet, Chinese locale and the toolkit's Chinese texts for the whole
// application; the text scale stays 1.0 whatever the system says.
void apply(QApplication &application);

}  // namespace Theme
