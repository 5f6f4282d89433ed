/*
 * Builds the help box's text, either from numbered items and free notes or from plain lines,
 * always with CR LF breaks.
 */
#include "exercises/common/niveau.h"

namespace tallimo {

QString hulpTekst(const HulpItems& items, const QStringList& noten)
{
    QStringList blokken;
    int n = 0;
    for (const HulpItem& item : items) {
        // Two items, the first with sub-line "x", give "1. A\r\n     -> x\r\n\r\n2. B".
        QString blok = QStringLiteral("%1. %2").arg(++n).arg(item.tekst);
        for (const QString& regel : item.onderregels)
            blok += QStringLiteral("\r\n     -> ") + regel;
        blokken << blok;
    }
    blokken << noten;
    return blokken.join(QStringLiteral("\r\n\r\n"));
}

QString hulpRegels(const QStringList& regels) { return regels.join(QStringLiteral("\r\n")); }

} // namespace tallimo
