#include "windows/referencewindow.h"

QIcon referenceWindowIcon()
{
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/reference.png"), QSize(32, 32));
    icon.addFile(QStringLiteral(":/icons/reference_48.png"), QSize(48, 48));
    return icon;
}
