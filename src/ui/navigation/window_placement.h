#pragma once

#include <QSize>

class QWidget;

// Where the main window opens: where the user left it (size, position, maximised), moved onto
// a screen that still exists; the first time centred on the screen with the default size.
namespace WindowPlacement {

void restore(QWidget *window, QSize defaultSize);
void save(const QWidget *window);

}  // namespace WindowPlacement
