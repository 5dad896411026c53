// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Printer.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>

namespace platform {
namespace {

bool paintPages(QPrinter& printer, const QString& text) {
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    QTextDocument doc;
    doc.setDefaultFont(QFont("Arial", 12));
    doc.setDocumentMargin(0);
    // Laid out for the printer's resolution, so points on paper are real points.
    doc.documentLayout()->setPaintDevice(&printer);
    doc.setPlainText(text);
    const QRectF page = printer.pageRect(QPrinter::DevicePixel);
    doc.setPageSize(page.size());
    for (int n = 0; n < doc.pageCount(); ++n) {
        // The first page already exists once begin succeeds, so newPage is called only before each
        // later page.
        if (n > 0 && !printer.newPage())
            return false;
        // Page n is the document slice from n page heights down; with a height of 1000 device
        // pixels, n = 1 shows 1000 to 2000, and the translate moves it to the top of the sheet.
        const QRectF shown(0, n * page.height(), page.width(), page.height());
        painter.save();
        painter.translate(0, -shown.top());
        doc.drawContents(&painter, shown);
        painter.restore();
    }
    // Both end() and the printer state are checked, since a failure may only show once the output
    // is finished.
    return painter.end() && printer.printerState() != QPrinter::Error;
}

} // namespace

bool Printer::available() const {
    return !pdfFile_.isEmpty() || !QPrinterInfo::defaultPrinter().isNull();
}

// Rejects the line when there is nowhere to print, so nothing piles up in lines_ that endDoc could
// never send.
bool Printer::printLine(const QString& text) {
    if (!available())
        return false;
    QString line = text;
    // "\r\n" becomes "\n" and any "\r" left is dropped, so "a\r\nb\rc" is stored as "a\nbc".
    line.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    line.remove(QLatin1Char('\r'));
    lines_ << line;
    return true;
}

bool Printer::endDoc() {
    // The lines are taken and cleared before the availability check, so even a failed endDoc
    // starts the next document empty.
    const QString text = lines_.join(QLatin1Char('\n'));
    lines_.clear();
    if (!available())
        return false;
    QPrinter printer(QPrinter::HighResolution);
    // An empty pdfFile_ selects the default printer as it is looked up now, not when the Printer
    // was made.
    if (pdfFile_.isEmpty()) {
        printer.setPrinterName(QPrinterInfo::defaultPrinter().printerName());
    } else {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfFile_);
    }
    printer.setDocName(QStringLiteral("Pipkin's Classroom letter"));
    if (!printer.isValid())
        return false;
    return paintPages(printer, text);
}

} // namespace platform
