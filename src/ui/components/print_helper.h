#pragma once

#include <QString>

class QPrinter;
class QTextDocument;
class QWidget;

// Printing and PDF output through Qt's print support: a widget is drawn at the page's width,
// continued over as many pages as it needs; a text document is laid out by the printer itself.
namespace PrintHelper {

bool render(QWidget *widget, QPrinter *printer);
bool render(QTextDocument *document, QPrinter *printer);
// Writes the widget to a PDF file at the path; false when the file cannot be written.
bool saveAsPdf(QWidget *widget, const QString &path);
// Opens the platform's print dialog (without waiting for it) and prints the widget when it is accepted.
void print(QWidget *widget);

}  // namespace PrintHelper
