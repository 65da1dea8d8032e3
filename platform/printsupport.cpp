#include "platform/printsupport.h"

#include <QCoreApplication>
#include <QLibrary>

namespace {

using Entry = PrintSupport *(*)();

PrintSupport *load()
{
    // Beside the program first, then where the build put it.
    const QString fileName = QStringLiteral(TARVIK_PRINT_MODULE_NAME);
    const QStringList places = {QCoreApplication::applicationDirPath() + QLatin1Char('/') + fileName,
                                QStringLiteral(TARVIK_PRINT_MODULE_PATH)};
    for (const QString &place : places) {
        QLibrary module(place);
        if (!module.load())
            continue;
        if (auto entry = reinterpret_cast<Entry>(module.resolve("tarvikPrintSupport")))
            return entry();
        module.unload();
    }
    return nullptr;
}

} // namespace

PrintSupport *printSupport()
{
    // Loaded once and kept for the life of the process.
    static PrintSupport *const support = load();
    return support;
}

void PrinterDeleter::operator()(QPrinter *printer) const
{
    if (printer && printSupport())
        printSupport()->deletePrinter(printer);
}
