#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QApplication;
class QWidget;

// The look of the application, derived from the brand colour: colours, fonts, the
// application-wide style sheet and the style-sheet pieces that widgets share.
namespace Theme {

QColor brand();
QColor brandWithAlpha(int alpha);
// Black at the given opacity (0 to 255): outlines, dimming, the toast's background.
inline QColor shade(int alpha) { return QColor(0, 0, 0, alpha); }
inline QColor black() { return QColor(0x33, 0x33, 0x33); }
inline QColor divider() { return QColor(0xED, 0xED, 0xED); }
inline QColor hover() { return QColor(0xEF, 0xEF, 0xEF); }
inline QColor rowHighlight() { return QColor(0xF7, 0xF7, 0xF7); }
inline QColor pressedFill() { return QColor(0xF2, 0xF2, 0xF2); }
// The side bar's selected entry.
inline QColor selectedEntry() { return QColor(0xF8, 0xF8, 0xF8); }
// Behind the white cards of an area (the message centre's grey).
inline QColor areaBackground() { return divider(); }
// Behind the pages and galleries of the screenshot tool.
inline QColor backdrop() { return QColor(0xF2, 0xF2, 0xF2); }
inline QColor ripple() { return QColor::fromRgba(0x40CCCCCC); }
// iOS-style label greys: 0x993C3C43 (secondary) and 0x4D3C3C43 (hints).
inline QColor secondaryText() { return QColor::fromRgba(0x993C3C43); }
inline QColor hintText() { return QColor::fromRgba(0x4D3C3C43); }
inline QColor tertiaryText() { return QColor(0x8B, 0x8B, 0x8D); }
inline QColor stateText() { return QColor(0x80, 0x80, 0x80); }
inline QColor mutedText() { return QColor(0x99, 0x99, 0x99); }
inline QColor faintText() { return QColor(0xBB, 0xBB, 0xBB); }
inline QColor pictureCodeText() { return QColor(0x66, 0x66, 0x66); }
inline QColor stepInactive() { return QColor(0xD6, 0xD7, 0xDC); }
inline QColor symbolGrey() { return QColor(0xC8, 0xC8, 0xC8); }
inline QColor boxBorder() { return QColor(0xCC, 0xCC, 0xCC); }
inline QColor outline() { return QColor(0xE5, 0xE5, 0xE5); }
inline QColor buttonOutline() { return QColor(0xD6, 0xD6, 0xD6); }
inline QColor disabledButtonText() { return QColor(0xD4, 0xE2, 0xFA); }
// Behind overlays and dialogs, and behind toasts and tooltips.
inline QColor dim() { return shade(138); }
inline QColor toastBackground() { return shade(222); }

// A font of the given point size in logical pixels.
QFont font(int pixelSize, bool bold = false);
// "rgba(r,g,b,a)" for style sheets.
QString css(const QColor &color);

// A text of the given size and colour on a label or another text widget.
void styleText(QWidget *widget, int pixelSize, const QColor &color, bool bold = false);
// The same for a text over a background that its parent paints (a highlighted row, a dark box): the
// text widget stays transparent whatever background rules style sheets above it give.
void styleTextOverPaint(QWidget *widget, int pixelSize, const QColor &color);
// The colour of a field's hint.
void setHintColor(QWidget *field, const QColor &color);
// Fills the widget (found by its object name) with `color`; `more` adds declarations such as a radius.
void fillBackground(QWidget *widget, const QColor &color, const QString &more = QString());

// Push-button style sheets; `more` adds declarations to the button's rule.
// White text on the brand colour, darker while pressed.
QString filledButtonStyle(int radius, const QString &more = QString());
// On white with a 1-point outline, grey while pressed.
QString outlinedButtonStyle(const QColor &text, const QColor &border, int radius, const QString &more = QString());
// Text only, as in the button rows of alerts; the grey ripple while pressed.
QString flatButtonStyle(const QColor &text, const QString &more = QString());

// Palette, font, style sheet, Chinese locale and the toolkit's Chinese texts for the whole
// application; the text scale stays 1.0 whatever the system says.
void apply(QApplication &application);

}  // namespace Theme
