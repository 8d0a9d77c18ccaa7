/*
 * Maps window font names to installed look-alikes for the whole process and builds QFonts from the
 * board's label font descriptions.
 */
#include "board/BoardFonts.h"

namespace korvi {

void installFontSubstitutions()
{
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"));
}

QFont labelFont(const LabelFont& font)
{
    QFont f(font.family);
    // Fractional point sizes are kept as given.
    f.setPointSizeF(font.pointSize);
    f.setBold(font.bold);
    f.setItalic(font.italic);
    return f;
}

} // namespace korvi
