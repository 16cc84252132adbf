#include "fonts.h"

#include <QApplication>
#include <algorithm>
#include <cmath>

#include "units.h"

namespace toolkit {

QString familyName(Family family)
{
    switch (family) {
    case Family::MsSansSerif: return QStringLiteral("MS Sans Serif");
    case Family::TimesNewRoman: return QStringLiteral("Times New Roman");
    case Family::SnapItc: return QStringLiteral("Snap ITC");
    case Family::Algerian: return QStringLiteral("Algerian");
    }
    return {};
}

void installFontStandIns()
{
    // Liberation faces share their widths with the designed ones, so captions wrap where designed.
    QFont::insertSubstitutions(familyName(Family::MsSansSerif),
                               {"Liberation Sans", "Arial", "DejaVu Sans"});
    QFont::insertSubstitutions(familyName(Family::TimesNewRoman),
                               {"Liberation Serif", "DejaVu Serif"});
    // Fat, rounded and bubbly, like the designed display face.
    QFont::insertSubstitutions(familyName(Family::SnapItc), {"Cherry Bomb", "DejaVu Sans"});
    // A decorative serif in capitals: the designed face has no lower case either.
    QFont::insertSubstitutions(familyName(Family::Algerian),
                               {"Romande ADF Style Std", "Liberation Serif"});
    // The toolkit's default window font, which the note window prints in.
    QApplication::setFont(designFont({Family::MsSansSerif, 8.25}));
}

QFont designFont(const FontSpec& spec, double scale)
{
    QFont font(familyName(spec.family));
    font.setPixelSize(std::max(1, int(std::lround(pixelSizeForPoints(spec.points) * scale))));
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    font.setUnderline(false);
    return font;
}

}  // namespace toolkit
